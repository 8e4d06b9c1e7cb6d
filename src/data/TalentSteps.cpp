/*
 * Applies one bought talent step by unpacking the hero's talent byte, changing one part of it or
 * the rage skill list, and packing the byte again.
 */
#include "data/TalentSteps.h"

#include "data/HeroCardInfo.h"

namespace grumbleton {

void recordTalentStep(const GameSingleHeroSingleLevelUnlockInfo& step, std::uint8_t& talents,
                      ArrayList<SingelRageSkillInfo>& rageSkills) {
    HeroTalents bought = HeroTalents::unpack(talents);
    const auto value = static_cast<std::uint16_t>(step.unlockValue);
    switch (step.unlockKind) {
    case HERO_LEVEL_UNLOCK_MAX_HP:
        ++bought.hpSteps;
        break;
    case HERO_LEVEL_UNLOCK_RAGE_VALUE:
        ++bought.rageSteps;
        break;
    case HERO_LEVEL_UNLOCK_RAGE_SKILL:
        // A new skill starts without its enhancement, so its enhancing step must be recorded after
        // it; that step changes nothing if the skill is not in the list.
        rageSkills.add({value, false});
        break;
    case HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE:
        for (SingelRageSkillInfo& skill : rageSkills.elements()) {
            skill.enhanced = skill.enhanced || skill.rageSkillID == value;
        }
        break;
    case HERO_LEVEL_UNLOCK_PORTRAIT:
        bought.portrait = true;
        break;
    case HERO_LEVEL_UNLOCK_BASE_ABILITY:
        bought.specialFrame = true;
        break;
    // Other kinds leave both the byte and the list untouched.
    default:
        return;
    }
    talents = bought.pack();
}

} // namespace grumbleton
