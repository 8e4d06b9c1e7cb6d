#pragma once

#include "server/Exchange.h"

namespace grumbleton::server {

/// How many players the server makes so that every board is full.
inline constexpr int kComputerPlayers = 60;

/// Readies every rank that the server tells or keeps, so that it counts the players whom the boards
/// show. It makes the computer's players, once for the server's file: they are stored as accounts,
/// under login names that no login can give, so that a restart keeps them. Each is stored whole in
/// one write, under a nickname that nobody else has, and a player that is there already is kept as
/// it is. Then the ladder hears every stored score, once in the server's life; from then on the
/// settled games and the logins tell it each change. Whatever tells a rank calls this first: the
/// boards, the settlement, and the login of a player who has played.
void readyLadder(const Exchange& exchange);

} // namespace grumbleton::server
