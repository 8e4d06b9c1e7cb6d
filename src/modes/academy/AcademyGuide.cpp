/*
 * Both tutorial queries read the shared game data afresh on every call and keep nothing here.
 */
#include "modes/academy/AcademyGuide.h"

#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"

namespace grumbleton {

std::uint8_t academyGuideHeroPracticeLevel() {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(kAcademyGuideHero);
    // Without a record for the hero this gives 0, below the 1 of an untaught hero.
    return hero != nullptr ? hero->getCurrentHeroPracticeLevel() : 0;
}

bool isAcademyGuideRunning() {
    return gameData().getMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag();
}

} // namespace grumbleton
