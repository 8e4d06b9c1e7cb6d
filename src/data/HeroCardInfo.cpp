/*
 * Joins a hero's own data to the skill and skin records of its table. The hero holds only ids, and
 * each getter looks them up again when called, so a change of the table or of the default skin
 * shows at the next call. Without a table the getters return empty results.
 */
#include "data/HeroCardInfo.h"

#include "data/HeroTable.h"

namespace grumbleton {

// Only 999 shuts a hero out here; one at 998 still passes unless its way of being earned is
// Withheld.
bool HeroCardInfo::isObtainable() const {
    return getHeroPurchaseCountRequireValue() != kUnobtainable &&
           getCurrentHeroGotTheWayEnumInfo() != HeroGotTheWayEnumInfo::Withheld;
}

// Overwrites the old values without merging. Skin ownership and the default skin are not part of
// it.
void HeroCardInfo::applyPlayerState(const HeroCardInfoStruct& state) {
    setHeroBoughtStatus(state.boughtStatus);
    setCurrentHeroPracticeLevel(state.practiceLevel);
    setCurrentHeroPracticeExperience(state.practiceExperience);
    setCurrentHeroPracticeMaxExperience(state.practiceMaxExperience);
    setCurrentHeroWhetherPracticeStatusFlag(state.practiceStatus);
    setCurrentHeroGotTheWayEnumInfo(state.gotTheWay);
    setCurrentHeroBasePropertyInfo(state.basePropertyInfo);
    setCurrentHeroRageSkillArrayList(state.rageSkills);
}

std::string HeroCardInfo::getHeroCardTachieImageName() const {
    const HeroSkinInfo* skin =
        table_ ? table_->getHeroSingleSkinInfo(getHeroDefaultSkinID()) : nullptr;
    return skin ? skin->getHeroCardSkinTachieImageName() : std::string();
}

ArrayList<HeroSkillInfo*> HeroCardInfo::getCurrentHeroSkillInfo() const {
    ArrayList<HeroSkillInfo*> skills;
    for (const std::uint32_t id : getHeroSkillIDList()) {
        if (HeroSkillInfo* skill = table_ ? table_->getHeroSingleSkillInfo(id) : nullptr) {
            skills.add(skill);
        }
    }
    return skills;
}

ArrayList<HeroSkinInfo*> HeroCardInfo::getCurrentHeroSkinInfo() const {
    ArrayList<HeroSkinInfo*> skins;
    for (const std::uint32_t id : getHeroCardSkinInfoIDList()) {
        if (HeroSkinInfo* skin = table_ ? table_->getHeroSingleSkinInfo(id) : nullptr) {
            skins.add(skin);
        }
    }
    return skins;
}

} // namespace grumbleton
