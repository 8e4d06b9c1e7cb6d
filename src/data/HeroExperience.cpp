/*
 * Turns gained experience into levels, and completed levels into lordship points, using nothing
 * but the arguments.
 */
#include "data/HeroExperience.h"

namespace grumbleton {

HeroExperience addHeroExperience(HeroExperience hero, std::uint32_t gained,
                                 const ArrayList<std::uint32_t>& levelExperience) {
    std::uint64_t total = std::uint64_t{hero.experience} + gained;
    while (hero.level < kMaxHeroLevel) {
        if (total < hero.maxExperience) {
            hero.experience = static_cast<std::uint32_t>(total);
            break;
        }
        // What is left carries over: level 1 with 200 of 250 that gains 100 reaches level 2 with
        // 50.
        total -= hero.maxExperience;
        ++hero.level;
        hero.experience = 0;
        // Without an entry the hero stays at the new level with experience 0 and the previous
        // maximum.
        if (!levelExperience.hasIndex(hero.level - 1)) {
            break;
        }
        hero.maxExperience = levelExperience.at(hero.level - 1);
    }
    return hero;
}

std::uint32_t lordshipForHeroLevels(std::uint8_t fromLevel, std::uint8_t toLevel,
                                    const ArrayList<std::uint32_t>& levelLordship) {
    std::uint32_t points = 0;
    for (int level = fromLevel; level < toLevel; ++level) {
        if (levelLordship.hasIndex(level - 1)) {
            points += levelLordship.at(level - 1);
        }
    }
    return points;
}

} // namespace grumbleton
