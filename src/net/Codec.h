#pragma once

#include <memory>
#include <optional>
#include <span>

#include "net/Catalogue.h"
#include "net/TelegramBase.h"

namespace grumbleton {

/// Header and body of a message; nothing when something in it is too large to be sent.
std::optional<Bytes> encodeFrame(const TelegramBase& message);

/// The message type that a header names.
TELE_DETAIL_TYPE typeInHeader(const TelegramBase::Header& header);

/// An empty message of a type, or null when `sender` does not send that type.
std::unique_ptr<TelegramBase> createMessage(Sender sender, TELE_DETAIL_TYPE type);

/// The first step of reading from a stream: the message that a header announces, or null for an
/// unknown type or an impossible length. Pass the next get_data_length() bytes, even if there are
/// none, to its read_data_from_recvstream().
std::unique_ptr<TelegramBase> decodeHeader(Sender sender, const TelegramBase::Header& header);

/// The message in exactly one frame, or null when the frame is malformed.
std::unique_ptr<TelegramBase> decodeFrame(Sender sender, std::span<const std::uint8_t> frame);

/// The reply, without a body, that refuses a request with an error code.
TelegramBase failureReplyTo(const TelegramBase& request, int errorCode);

} // namespace grumbleton
