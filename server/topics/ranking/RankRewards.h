#pragma once

#include <string>

#include "server/Exchange.h"
#include "server/topics/ranking/Boards.h"

namespace grumbleton::server {

/// Posts what the player's ranks have earned since the last time: the daily diamonds of the
/// multiplayer board's band once a UTC day, and, once a season has ended, each board's season
/// reward and medal for the rank held now. The first look at the boards starts the season's
/// count and pays no season that went before it.
void postRankRewards(Exchange& exchange);

/// "2026/12/29" for the UTC day of `now`.
std::string medalDateOf(std::int64_t now);

} // namespace grumbleton::server
