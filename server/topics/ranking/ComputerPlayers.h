#pragma once

#include "server/Exchange.h"

namespace grumbleton::server {

/// How many players the server makes so that every board is full.
inline constexpr int kComputerPlayers = 60;

/// Makes the computer's players, once for the server's file: they are stored as accounts, under
/// login names that no login can give, so that a restart keeps them. Each is stored whole in one
/// write, under a nickname that nobody else has. A player that is there already is kept as it is.
void seedComputerPlayers(Exchange& exchange);

} // namespace grumbleton::server
