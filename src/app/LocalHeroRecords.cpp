/*
 * Fills in records of received messages, in place, with what gameData()'s hero tables say about
 * the hero of each record. Heroes are looked up by id, and a record whose id is not found stays as
 * it came.
 */
#include "app/LocalHeroRecords.h"

#include "data/GameConfigDataManage.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"

namespace grumbleton {

void LocalHeroRecords::fillStatesBeforeGain(ArrayList<GameSingleHeroGotExpInfo>& gains) const {
    for (GameSingleHeroGotExpInfo& gain : gains) {
        if (const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(gain.heroID)) {
            // These are the hero's present values, so they are the state before the gain only
            // while the tables have not yet taken the gain in.
            gain.levelBefore = hero->getCurrentHeroPracticeLevel();
            gain.experienceBefore = hero->getCurrentHeroPracticeExperience();
            gain.maxExperienceBefore = hero->getCurrentHeroPracticeMaxExperience();
        }
    }
}

void LocalHeroRecords::fillOwnLineUp(ArrayList<Game3V3ModeSingleHeroInfo>& lineUp) const {
    const HeroTable& heroes = gameData().heroes();
    const HeroLevelTable& levels = gameData().heroLevels();
    for (Game3V3ModeSingleHeroInfo& member : lineUp) {
        const HeroCardInfo* hero = heroes.getSingleHeroDetailInfo(member.heroID);
        if (hero == nullptr) {
            continue;
        }
        member.level = hero->getCurrentHeroPracticeLevel();
        member.skinID = static_cast<std::uint16_t>(hero->getHeroDefaultSkinID());
        // The rage skill id is read from the record, not from the hero, so it must be filled in
        // before this call.
        member.rageSkillEnhanced = heroes.getSpecifiedHeroSepcifiedRageSkillIDWhetheEnhance(
            member.heroID, member.rageSkillID);
        member.maxLife = levels.getSpecifiedHeroAlreadyUnlockMaxLimitBloodValue(member.heroID);
        member.initialMaxRage = levels.getSpecifiedHeroAlreadyUnlockMaxRageInitValue(member.heroID);
        // Reads the level assigned above, so it has to come after that assignment.
        member.bottomFrame =
            heroes.getSpecifiedGameHeroBottomFrameEnumValue(member.heroID, member.level);
    }
}

} // namespace grumbleton
