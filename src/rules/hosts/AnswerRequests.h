#pragma once

#include <memory>
#include <optional>

#include "rules/game/Answer.h"

namespace grumbleton {

class TelegramBase;

// The player's answers as they travel between a client and the server that hosts its game. Each
// kind of answer has one request, and the two functions undo each other.

/// Null for what a game on the server needs not hear: the buff choice and a closed bubble.
std::unique_ptr<TelegramBase> requestFor(const PlayerAnswer& answer);

/// The answer that a received request carries; nothing when it is no answer.
std::optional<PlayerAnswer> answerFromRequest(const TelegramBase& request);

} // namespace grumbleton
