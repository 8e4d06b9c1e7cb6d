#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/ProgressionRecords.h"

namespace grumbleton {
class HeroTable;
}

namespace grumbleton::server {

class Document;

/// What a player has taken of the sign-in calendar. A day is a day of the calendar (UTC), as for
/// the daily tasks; days that the player misses are not counted and break nothing.
struct SignInState {
    std::uint8_t takenInCycle = 0;     ///< Day rewards of the current cycle already taken.
    std::uint16_t signIns = 0;         ///< Every sign-in ever, towards the sign-in heroes.
    std::int64_t lastDay = -1;         ///< Days since 1970 of the last sign-in; -1 for never.
    std::int64_t lastLookedAtDay = -1; ///< The last day on which the player looked at the calendar.
};

void describe(Document& field, SignInState& state);

/// The rewards of the days of one cycle, in order. Only what an account holds and the client adds
/// by itself: diamonds, gold and special cards.
const std::vector<SingleRegisterRewardInfo>& signInCycle();

/// The sign-in heroes in table order, each with the count of sign-ins that earns it.
struct SignInHero {
    std::uint16_t heroID = 0;
    std::uint32_t signInsNeeded = 0;
};
std::vector<SignInHero> signInHeroes(const HeroTable& heroes);

/// The first sign-in hero that the count has not yet reached; none when it has reached them all.
std::optional<SignInHero> heroAhead(const HeroTable& heroes, std::uint16_t signIns);

} // namespace grumbleton::server
