/*
 * Turns a message into a five-byte header and a body, and back again. headerLayout serves the
 * header and the virtual layout serves the body, and the Wire's direction decides whether they
 * write fields or fill them. A sender makes the body first, because the header needs its length. A
 * receiver reads the header first, because its error flag decides whether an empty body is
 * accepted.
 */
#include "net/TelegramBase.h"

#include <algorithm>

#include "net/Wire.h"

namespace grumbleton {

namespace {

/// The length field counts the rest of the header as well as the body.
constexpr std::size_t kCountedHeaderLength =
    TelegramBase::HEADER_LENGTH - TelegramBase::LENGTH_LENGTH;

// The code shares its byte with the flag and has seven bits, so this is the largest that fits.
constexpr int kMaxErrorCode = 127;

struct HeaderFields {
    std::size_t length = 0;
    TELE_DETAIL_TYPE type{};
    std::uint8_t errorCode = 0;
    bool failed = false;
};

// In the last byte the code takes the upper seven bits and the flag the lowest: code 5 with the
// flag set travels as 11.
void headerLayout(Wire& wire, HeaderFields& header) {
    wire.as<std::uint16_t>(header.length);
    wire.as<std::uint16_t>(header.type);
    wire.packed<std::uint8_t>(Wire::bits(header.errorCode, 7), Wire::bits(header.failed, 1));
}

} // namespace

TelegramBase::~TelegramBase() = default;

void TelegramBase::setError(int code) {
    failed_ = true;
    errorCode_ = static_cast<std::uint8_t>(std::clamp(code, 0, kMaxErrorCode));
}

TelegramBase::Header TelegramBase::make_header_stream_tosend(std::size_t bodyLength) const {
    HeaderFields fields{bodyLength + kCountedHeaderLength, type_, errorCode_, failed_};
    Bytes bytes;
    Wire wire(bytes);
    headerLayout(wire, fields);
    Header header{};
    std::copy_n(bytes.begin(), header.size(), header.begin());
    return header;
}

bool TelegramBase::read_header_from_recvstream(const Header& header) {
    HeaderFields fields;
    Wire wire(header);
    headerLayout(wire, fields);
    type_ = fields.type;
    errorCode_ = fields.errorCode;
    failed_ = fields.failed;
    // Accepts 3 to 65533; the lower bound also keeps the subtraction below from wrapping round. On
    // false, bodyLength_ is unchanged but the type, code and flag are already replaced.
    if (fields.length < kCountedHeaderLength ||
        fields.length > kCountedHeaderLength + kMaxBodyLength) {
        return false;
    }
    bodyLength_ = static_cast<std::uint16_t>(fields.length - kCountedHeaderLength);
    return true;
}

std::optional<Bytes> TelegramBase::make_data_stream_tosend() const {
    // Most bodies fit, so the body is seldom moved as it grows.
    constexpr std::size_t kUsualBodyLength = 64;
    Bytes body;
    body.reserve(kUsualBodyLength);
    if (!write_data_stream_to(body)) {
        return std::nullopt;
    }
    return body;
}

bool TelegramBase::write_data_stream_to(Bytes& body) const {
    body.clear();
    Wire wire(body);
    // One layout serves both directions, so it cannot be const; a writing Wire changes nothing.
    const_cast<TelegramBase*>(this)->layout(wire);
    return !wire.failed() && body.size() <= kMaxBodyLength;
}

bool TelegramBase::read_data_from_recvstream(std::span<const std::uint8_t> body) {
    // Only an empty body is excused. A failure reply that brings bytes still goes through the
    // layout.
    if (failed_ && body.empty()) {
        return true;
    }
    Wire wire(body);
    layout(wire);
    return !wire.failed();
}

} // namespace grumbleton
