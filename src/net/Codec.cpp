/*
 * Turns messages into frames, header before body, and back. For reading, the type in the header
 * selects a catalogue row, which creates an empty message that takes in the header and then the
 * body. A failed stage yields null, so no half-read message reaches the caller.
 */
#include "net/Codec.h"

#include <algorithm>

namespace grumbleton {

std::optional<Bytes> encodeFrame(const TelegramBase& message) {
    std::optional<Bytes> frame = message.make_data_stream_tosend();
    // The body is built first because the header needs its size.
    if (frame) {
        const TelegramBase::Header header = message.make_header_stream_tosend(frame->size());
        frame->insert(frame->begin(), header.begin(), header.end());
    }
    return frame;
}

TELE_DETAIL_TYPE typeInHeader(const TelegramBase::Header& header) {
    constexpr std::size_t kOffset = TelegramBase::LENGTH_LENGTH;
    // High byte first: 0x01 followed by 0x2C gives 300.
    return static_cast<TELE_DETAIL_TYPE>(header[kOffset] << 8 | header[kOffset + 1]);
}

std::unique_ptr<TelegramBase> createMessage(Sender sender, TELE_DETAIL_TYPE type) {
    const CatalogueEntry* entry = findCatalogueEntry(type);
    if (entry == nullptr || entry->sender != sender || entry->create == nullptr) {
        return nullptr;
    }
    return entry->create();
}

std::unique_ptr<TelegramBase> decodeHeader(Sender sender, const TelegramBase::Header& header) {
    auto message = createMessage(sender, typeInHeader(header));
    if (!message || !message->read_header_from_recvstream(header)) {
        return nullptr;
    }
    return message;
}

std::unique_ptr<TelegramBase> decodeFrame(Sender sender, std::span<const std::uint8_t> frame) {
    TelegramBase::Header header{};
    if (frame.size() < header.size()) {
        return nullptr;
    }
    std::copy_n(frame.begin(), header.size(), header.begin());
    const auto body = frame.subspan(header.size());
    auto message = decodeHeader(sender, header);
    // Lengths must match exactly: if the header announces 8 bytes, a body of 7 or 9 is rejected
    // before it is read.
    if (!message || message->get_data_length() != body.size() ||
        !message->read_data_from_recvstream(body)) {
        return nullptr;
    }
    return message;
}

TelegramBase failureReplyTo(const TelegramBase& request, int errorCode) {
    // Relies on each reply type being numbered one above its request, so 40 is answered by 41.
    const int replyType = static_cast<int>(request.getTeleType()) + 1;
    TelegramBase reply(static_cast<TELE_DETAIL_TYPE>(replyType));
    reply.setError(errorCode);
    return reply;
}

} // namespace grumbleton
