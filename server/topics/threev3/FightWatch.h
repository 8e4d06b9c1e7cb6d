#pragma once

#include <cstdint>
#include <map>

#include "server/Services.h"
#include "server/store/Account.h"

namespace grumbleton::server {

/// Tells a logged-in player whose started fight has run out of time that it has (push 367), at
/// the moment that it does, so that the table gives up the fight even when its own countdown was
/// held back. A fight that is settled first, or a player who leaves, hears nothing.
class FightWatch {
public:
    explicit FightWatch(ServerThread& thread) : thread_(thread) {}

    /// Waits for the time limit of the fight that the player has just started. A later call
    /// replaces the wait.
    void watch(PlayerId player, std::uint32_t fight, std::int64_t endsAt, std::int64_t now);
    void forget(PlayerId player) { waits_.erase(player); }

private:
    struct Wait {
        std::uint32_t fight = 0;
        std::int64_t endsAt = 0;
    };
    void arm(PlayerId player, std::int64_t now);
    void look(PlayerId player, std::uint32_t fight);

    ServerThread& thread_;
    std::map<PlayerId, Wait> waits_;
};

} // namespace grumbleton::server
