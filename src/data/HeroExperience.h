#pragma once

#include <cstdint>

#include "base/ArrayList.h"

namespace grumbleton {

constexpr std::uint8_t kMaxHeroLevel = 30;

/// How far a hero has come.
struct HeroExperience {
    std::uint8_t level = 1;
    std::uint32_t experience = 0;    ///< Within the level.
    std::uint32_t maxExperience = 0; ///< What completes the level.

    bool operator==(const HeroExperience&) const = default;
};

/// The hero after a gain. Entry L - 1 of `levelExperience` completes level L. The climb ends, and
/// the rest of the gain is dropped, at the top level or at a level that has no entry.
HeroExperience addHeroExperience(HeroExperience hero, std::uint32_t gained,
                                 const ArrayList<std::uint32_t>& levelExperience);

/// The lordship points for the levels completed between two levels; entry L - 1 is for level L.
std::uint32_t lordshipForHeroLevels(std::uint8_t fromLevel, std::uint8_t toLevel,
                                    const ArrayList<std::uint32_t>& levelLordship);

} // namespace grumbleton
