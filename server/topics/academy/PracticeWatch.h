#pragma once

#include <cstdint>
#include <map>

#include "server/Services.h"
#include "server/store/Account.h"

namespace grumbleton::server {

class Exchange;

/// Tells a logged-in player of a practice that ends while the connection is open, at the moment
/// that it ends, instead of with the next academy request. A player who is away hears of it on
/// the next request, as before.
class PracticeWatch {
public:
    explicit PracticeWatch(ServerThread& thread) : thread_(thread) {}

    /// Looks again at the player's practices, as the exchange leaves them, and waits for the
    /// next one to end. A later call replaces the wait.
    void watch(const Exchange& exchange);
    /// The player is gone: the wait does nothing.
    void forget(PlayerId player) { waits_.erase(player); }

private:
    void arm(PlayerId player, std::int64_t endsAt, std::int64_t now);
    void look(PlayerId player, unsigned wait);

    ServerThread& thread_;
    /// The number of the newest wait of each watched player; an older one does nothing.
    std::map<PlayerId, unsigned> waits_;
    unsigned lastWait_ = 0;
};

/// Pushes the end of each practice of the account that has ended and that the player has not
/// heard of, and marks it heard. The earliest end of those still under way, or 0 for none.
std::int64_t announceEndedPractices(Exchange& exchange, PlayerId player);

} // namespace grumbleton::server
