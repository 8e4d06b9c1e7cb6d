#pragma once

#include <functional>

#include "rules/hosts/GameServer.h"

namespace grumbleton {

class TelegramBase;

/// The host of a game against other people. The rules run on the server, so each of the player's
/// answers is one request on the connection it is given, and nothing is kept here.
class NetGameServer final : public GameServer {
public:
    /// Sends one request; false when there is no connection.
    using Send = std::function<bool(const TelegramBase&)>;

    explicit NetGameServer(Send send) : send_(std::move(send)) {}

    bool startGame() override { return true; }
    void stopGame() override {}

    bool answer(const PlayerAnswer& answer) override;

private:
    Send send_;
};

} // namespace grumbleton
