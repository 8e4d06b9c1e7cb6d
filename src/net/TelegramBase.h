#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "net/TelegramType.h"

namespace grumbleton {

class HeroRecordSource;
class Wire;

using Bytes = std::vector<std::uint8_t>;

/// Base of every message: the header's fields, and the two directions of the body's layout.
///
/// By itself it is a message without a body, which is all that a failure reply needs.
class TelegramBase {
public:
    static constexpr std::size_t LENGTH_LENGTH = 2;
    static constexpr std::size_t TELETYPE_LENGTH = 2;
    static constexpr std::size_t TELEERROR_LENGTH = 1;
    static constexpr std::size_t HEADER_LENGTH = LENGTH_LENGTH + TELETYPE_LENGTH + TELEERROR_LENGTH;
    static constexpr std::size_t kMaxBodyLength = 65535 - HEADER_LENGTH;

    using Header = std::array<std::uint8_t, HEADER_LENGTH>;

    explicit TelegramBase(TELE_DETAIL_TYPE type) : type_(type) {}
    virtual ~TelegramBase();

    TelegramBase(const TelegramBase&) = default;
    TelegramBase& operator=(const TelegramBase&) = default;

    TELE_DETAIL_TYPE getTeleType() const { return type_; }
    /// 1 when the server reports that the request failed, else 0.
    int getErrorType() const { return failed_ ? 1 : 0; }
    /// The server's reason, from 0 to 127. Each reply gives the codes its own meaning.
    int getErrorCode() const { return errorCode_; }
    /// Whether the error flag is set. Test it before using a reply's fields.
    bool failed() const { return failed_; }
    /// Sets the error flag with a code from 0 to 127.
    void setError(int code);

    /// The body length that the received header announced; 0 for a message built here.
    std::size_t get_data_length() const { return bodyLength_; }

    /// The header for a body of at most kMaxBodyLength bytes.
    Header make_header_stream_tosend(std::size_t bodyLength) const;
    /// Takes over the header's fields. False when its length field is impossible.
    bool read_header_from_recvstream(const Header& header);

    /// The body; nothing when a value, a text, a list or the whole is too large for its place.
    std::optional<Bytes> make_data_stream_tosend() const;
    /// The body in place of what `body` held, keeping its room, so that a caller writing many
    /// messages need not allocate for each. False, with `body` undefined, where the above is
    /// nothing.
    bool write_data_stream_to(Bytes& body) const;
    /// Fills a new message's fields. False when the body ends before the layout does; bytes after
    /// the layout are ignored. A failure reply may come without its body.
    bool read_data_from_recvstream(std::span<const std::uint8_t> body);

    /// Fills the fields that come from the player's hero records and not from the wire.
    virtual void completeFromHeroRecords(const HeroRecordSource& /*heroes*/) {}

    /// This message as its own class, or null when it is of another.
    template <class Message>
    const Message* as() const {
        return dynamic_cast<const Message*>(this);
    }

protected:
    /// Names the body's fields in wire order, for both directions.
    virtual void layout(Wire& /*wire*/) {}

private:
    TELE_DETAIL_TYPE type_;
    std::uint16_t bodyLength_ = 0;
    std::uint8_t errorCode_ = 0;
    bool failed_ = false;
};

/// Base of the message class of one type.
template <TELE_DETAIL_TYPE Type>
struct Telegram : TelegramBase {
    static constexpr TELE_DETAIL_TYPE kType = Type;

    Telegram() : TelegramBase(Type) {}
};

} // namespace grumbleton
