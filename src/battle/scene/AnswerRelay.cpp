/*
 * Passes answers to the owned host and calls onAnswerRefused() only when a host exists and
 * refuses.
 */
#include "battle/scene/AnswerRelay.h"

#include "rules/hosts/GameServer.h"

namespace grumbleton {

AnswerRelay::AnswerRelay(std::unique_ptr<GameServer> server) : server_(std::move(server)) {}

// Defined here, where GameServer is a complete type, as unique_ptr needs to delete it.
AnswerRelay::~AnswerRelay() = default;

void AnswerRelay::setGameServer(std::unique_ptr<GameServer> server) {
    server_ = std::move(server);
}

void AnswerRelay::answer(const PlayerAnswer& answer) {
    if (server_ && !server_->answer(answer)) {
        onAnswerRefused();
    }
}

} // namespace grumbleton
