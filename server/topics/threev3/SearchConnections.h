#pragma once

#include <set>

#include "server/Services.h"
#include "server/store/Account.h"

namespace grumbleton::server {

/// The logged-in players whose found fight was answered on the connection that they are on now.
/// The client awaits one request at a time on a connection, so a later request on it means that
/// the answer came; an answer whose connection has closed, or whose server has stopped, may have
/// been lost on the way.
class SearchConnections {
public:
    explicit SearchConnections(ServerThread& /*thread*/) {}

    void answered(PlayerId player) { players_.insert(player); }
    bool isAnsweredHere(PlayerId player) const { return players_.contains(player); }
    void forget(PlayerId player) { players_.erase(player); }

private:
    std::set<PlayerId> players_;
};

} // namespace grumbleton::server
