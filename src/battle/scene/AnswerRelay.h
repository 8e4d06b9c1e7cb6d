#pragma once

#include <memory>

#include "battle/table/TableHost.h"

namespace grumbleton {

class GameServer;

/// The half of TableHost that is the same in every mode: it owns the game host and hands it the
/// local player's answers. Without a host they are dropped.
class AnswerRelay : public TableHost {
public:
    ~AnswerRelay() override;

    /// Hands the answer to the game host.
    void answer(const PlayerAnswer& answer) override;

    /// Null while the mode has made none.
    GameServer* getGameServer() const { return server_.get(); }

protected:
    explicit AnswerRelay(std::unique_ptr<GameServer> server);

    /// For a mode that makes its host after loading.
    void setGameServer(std::unique_ptr<GameServer> server);

    /// The host could not pass an answer on, and the answer is lost.
    virtual void onAnswerRefused() = 0;

private:
    std::unique_ptr<GameServer> server_;
};

} // namespace grumbleton
