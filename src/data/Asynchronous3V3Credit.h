#pragma once

#include <cstdint>

// What a 3v3 fight is worth. The mode screen shows these figures before the fight and the server
// pays them after it, so both take them from here.

namespace grumbleton {

/// The most gold that one fight pays, and the most that the screen shows.
constexpr std::uint32_t kMostAsynchronous3V3WinGold = 500;

/// The gold for beating a team of `opponentCredit` with `ownCredit`: the own credit and a share of
/// the opponent's that grows as the two credits come closer. Two credits of 0 are worth nothing.
std::uint32_t asynchronous3V3WinGold(std::uint32_t ownCredit, std::uint32_t opponentCredit);

/// The gold shown after the player's team was attacked, for beating that opponent now.
std::uint32_t asynchronous3V3WinGoldAfterDefence(std::uint32_t ownCredit,
                                                 std::uint32_t opponentCredit);

/// The credit that the winner of a fight takes from the loser: more for beating a stronger team.
/// The loser loses as much, down to 0.
std::uint16_t asynchronous3V3CreditStake(std::uint16_t winnerCredit, std::uint16_t loserCredit);

} // namespace grumbleton
