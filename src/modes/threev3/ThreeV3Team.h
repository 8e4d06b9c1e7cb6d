#pragma once

#include <cstdint>

#include "base/ArrayList.h"
#include "model/Asynchronous3V3Records.h"

namespace grumbleton {

class HeroLevelTable;
class HeroTable;
class Random48;

/// The figures the 3v3 team and opponent rows show, apart from the screens that show them.
namespace threev3 {

/// Rewards are shown up to this many credits; larger ones read as it.
constexpr std::uint32_t kShownRewardLimit = 500;

/// The credit a win over the opponent shown would leave: the own credit and a share of the
/// opponent's that grows when the two credits are close. Two credits of 0 give 0.
std::uint32_t winReward(std::uint16_t ownCredit, std::uint16_t opponentCredit);
/// The same figure after an attack moved the own credit: the own credit and a quarter of the
/// opponent's.
std::uint32_t winRewardAfterAttack(std::uint16_t ownCredit, std::uint16_t opponentCredit);

/// Three heroes drawn for the rolling opponent cards of a search, from every hero that can be
/// listed, in a shuffled order. Fewer when fewer heroes can be listed.
ArrayList<std::uint16_t> randomHeroIDs(const HeroTable& heroes, Random48& random);

/// A team the server has confirmed, as it is kept: each entry as the card showed it, except a
/// rage skill the hero's practice level has not unlocked yet, which is kept as none.
ArrayList<Game3V3ModeSingleHeroInfo> confirmedTeam(
    const ArrayList<Game3V3ModeSingleHeroInfo>& cards, const HeroTable& heroes,
    const HeroLevelTable& levels);

} // namespace threev3
} // namespace grumbleton
