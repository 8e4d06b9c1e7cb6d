/*
 * Runs the rules on a background thread while the caller's thread posts the player's answers to
 * the game's mailbox, and ends a game by calling gameOver, leaving the join to the thread member's
 * destructor.
 */
#include "rules/hosts/LocalGameServer.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "rules/game/LocalGame.h"

namespace grumbleton {

LocalGameServer::LocalGameServer(std::unique_ptr<LocalGame> game, int seatCount, GameRole role)
    : game_(std::move(game)), seatCount_(seatCount), role_(role) {}

LocalGameServer::~LocalGameServer() {
    stopGame();
}

bool LocalGameServer::startGame() {
    // A finished thread stays joinable until it is joined, so one server can start its game only
    // once.
    if (!game_ || thread_.joinable()) {
        return false;
    }
    Clock* clock = game_->environment().clock;
    thread_ = (clock != nullptr ? *clock : Clock::system()).startThread([this](auto) { run(); });
    return true;
}

void LocalGameServer::run() {
    // An exception that left the thread function would terminate the program.
    try {
        game_->startGame(seatCount_, role_);
    } catch (const std::exception& error) {
        logError("The game cannot go on: {}", error.what());
        game_->gameOver();
    }
}

void LocalGameServer::stopGame() {
    if (game_) {
        game_->gameOver();
    }
}

bool LocalGameServer::answer(const PlayerAnswer& answer) {
    if (!game_) {
        return true;
    }
    if (std::holds_alternative<answers::OperationOver>(answer)) {
        game_->getMailbox().playerOperationOver();
    } else if (const auto* chat = std::get_if<answers::QuickChat>(&answer)) {
        game_->playerSendCurrentSpecifiedChatInfoEvent(chat->target, chat->item, chat->kind);
    } else if (std::optional<Answer> read = rulesAnswer(answer)) {
        // Reached only when rulesAnswer yields a value; otherwise nothing is posted.
        game_->getMailbox().post(std::move(*read));
    }
    return true;
}

} // namespace grumbleton
