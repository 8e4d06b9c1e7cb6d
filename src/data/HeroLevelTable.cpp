/*
 * Answers what a hero gains at which level, from rows that the two read methods take from plist
 * files. The unlock rows are grouped by hero, and the lookups reach them through unlocksOf, which
 * gives none for a tower boss. Questions about a player combine the rows with bought talents or
 * owned rage skills, while those about a computer hero depend on its level alone. Before the files
 * are read, the lookups find no rows, so hit points fall back to the hero's base value and
 * starting rage to 0.
 */
#include "data/HeroLevelTable.h"

#include <algorithm>

#include "base/Format.h"
#include "data/CardTable.h"
#include "data/DataSource.h"
#include "data/HeroExperience.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"

namespace grumbleton {
namespace {

using Unlock = HeroLevelTable::Unlock;

// In rows of both kinds unlockValue is a rage skill id, so callers may compare or list it without
// telling the kinds apart.
bool namesRageSkill(const Unlock& unlock) {
    return unlock.unlockKind == HERO_LEVEL_UNLOCK_RAGE_SKILL ||
           unlock.unlockKind == HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE;
}

// Copies the matching rows in their existing order, so the result stays valid when the table is
// read again.
template <typename Predicate>
ArrayList<Unlock> select(std::span<const Unlock> unlocks, Predicate predicate) {
    ArrayList<Unlock> selected;
    std::ranges::copy_if(unlocks, std::back_inserter(selected.elements()), predicate);
    return selected;
}

} // namespace

void HeroLevelTable::readGameHeroLevelUnlockInfoByPlist(const DataSource& source) {
    // Clearing first keeps a second read from doubling the rows. It also ends the life of every
    // span from unlocksOf and every pointer from findUnlock.
    unlocksByHero_.clear();
    for (const DataRow& row : source.rows("GameHeroLevelUnlockInfo.plist")) {
        const Unlock unlock{
            .heroId = row.integer<std::uint16_t>("HeroCardID"),
            .level = row.integer<std::uint16_t>("GameHeroLevelInfo"),
            .priceType = row.integer<GameRewardType>("GameHeroLevelUnlockItemPriceType"),
            .priceValue = row.integer<std::uint32_t>("GameHeroLevelUnlockItemPriceValue"),
            .unlockValue = row.integer<std::uint32_t>("GameHeroLevelUnlockValueInfo"),
            .unlockKind =
                row.integer<GameHeroLevelUnlockEnumInfo>("GameHeroLevelUnlockEnumValueInfo"),
        };
        // Rows of one hero keep the order of the file. The lookups that stop at the first match,
        // and the spending of rage steps, depend on it.
        unlocksByHero_[unlock.heroId].push_back(unlock);
    }
}

void HeroLevelTable::readGameHeroGrooveUnlockInfoByPlist(const DataSource& source) {
    slotUnlocks_ = source.dictionary("GameHeroGrooveUnlockInfo.plist");
}

// The span views the stored rows and copies nothing, so it must not be kept across a read. A tower
// boss gets an empty span even if the file has rows for it.
std::span<const Unlock> HeroLevelTable::unlocksOf(std::uint16_t hero) const {
    const auto found = unlocksByHero_.find(hero);
    if (found == unlocksByHero_.end() || heroes_.isTowerBoss(hero)) {
        return {};
    }
    return found->second;
}

ArrayList<Unlock> HeroLevelTable::getSpecifiedHeroSpecifiedUnlockEnumValueInfoDetailInfo(
    std::uint16_t hero, GameHeroLevelUnlockEnumInfo kind) const {
    return select(unlocksOf(hero),
                  [kind](const Unlock& unlock) { return unlock.unlockKind == kind; });
}

ArrayList<Unlock> HeroLevelTable::getGameSingleHeroGeneralCardUnlockInfo(std::uint16_t hero) const {
    return getSpecifiedHeroSpecifiedUnlockEnumValueInfoDetailInfo(
        hero, HERO_LEVEL_UNLOCK_GENERAL_CARD_INFO);
}

ArrayList<Unlock> HeroLevelTable::getGameSingleHeroSpecifiedLevelUnlockInfo(
    std::uint16_t hero, std::uint8_t level) const {
    return select(unlocksOf(hero), [level](const Unlock& unlock) { return unlock.level == level; });
}

// Lists what a climb brings, level by level. The starting level is left out and the final one
// included: from 3 to 5 gives the unlocks of 4 and 5, and equal levels give none.
ArrayList<Unlock> HeroLevelTable::getSpecifiedHeroSingleLevelUnlockInfo(
    std::uint16_t hero, std::uint8_t fromLevel, std::uint8_t toLevel) const {
    const HeroCardInfo* record = heroes_.getSingleHeroDetailInfo(hero);
    const ArrayList<HeroSkinInfo*> skins =
        record ? record->getCurrentHeroSkinInfo() : ArrayList<HeroSkinInfo*>();
    ArrayList<Unlock> unlocks;
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never pass a
    // toLevel of 255.
    for (int step = fromLevel + 1; step <= toLevel; ++step) {
        const auto level = static_cast<std::uint8_t>(step);
        unlocks.addAll(getGameSingleHeroSpecifiedLevelUnlockInfo(hero, level));
        for (const HeroSkinInfo* skin : skins) {
            // Skins do not come from the unlock rows but from the hero's record. One that is
            // already owned is not announced again.
            if (!skin->getHeroSkinBoughtStatus() && skin->getHeroSkinBuyNeedHeroLevel() == level) {
                unlocks.add({hero, level, GameRewardType::Free, skin->getHeroSkinID(), level,
                             HERO_LEVEL_UNLOCK_SKIN});
            }
        }
    }
    return unlocks;
}

// Returns the level of the first row that names the skill, be it the skill itself or its
// enhancement. A result of 0 means that no row names it, as for every tower boss.
std::uint16_t HeroLevelTable::getRageSkillUnlockLevelByRageSkillID(std::uint16_t rageSkillID,
                                                                   std::uint16_t hero) const {
    for (const Unlock& unlock : unlocksOf(hero)) {
        if (namesRageSkill(unlock) && unlock.unlockValue == rageSkillID) {
            return unlock.level;
        }
    }
    return 0;
}

std::uint16_t HeroLevelTable::getGeneralCardUnlockLevelByGeneralCardIDAndHeroID(
    std::uint16_t kind, std::uint16_t hero) const {
    const Unlock* unlock = findUnlock(hero, HERO_LEVEL_UNLOCK_GENERAL_CARD_INFO, kind);
    return unlock ? unlock->level : 0;
}

// The order of the checks matters: an unknown card, BASH and RAGEBASH count as Enhanced before the
// card's own status is looked at, and Impossible wins over any level.
GeneralCardEnhanceStatusNeum
HeroLevelTable::getGeneralCardEnhanceStatusNeumByGeneralCardIDAndHeroID(std::uint16_t kind,
                                                                        std::uint16_t hero,
                                                                        std::uint8_t level) const {
    using enum GeneralCardEnhanceStatusNeum;
    const GeneralCardInfo* card = cards_.getSingleGeneralCardInfo(kind);
    if (!card || kind == BASH || kind == RAGEBASH) {
        return Enhanced;
    }
    if (card->getGeneralCardEnhanceStatusInfoNeum() == Impossible) {
        return Impossible;
    }
    // With an unlock at level 5, level 4 is Locked and level 5 Enhanced. A card without a row has
    // unlock level 0, which no level is below, so it is Enhanced from the start.
    return level < getGeneralCardUnlockLevelByGeneralCardIDAndHeroID(kind, hero) ? Locked
                                                                                 : Enhanced;
}

// Adds the first hit point row to the base value once at least one step is bought; further steps
// add nothing more. The sum has to fit in 8 bits.
std::uint8_t HeroLevelTable::maxHpWithTalents(std::uint16_t hero, std::uint8_t baseProperty) const {
    std::uint32_t hp = baseHp(hero);
    const auto unlocks = unlocksOf(hero);
    const auto step = std::ranges::find(unlocks, HERO_LEVEL_UNLOCK_MAX_HP, &Unlock::unlockKind);
    if (step != unlocks.end() && HeroTalents::unpack(baseProperty).hpSteps > 0) {
        hp += step->unlockValue;
    }
    return static_cast<std::uint8_t>(hp);
}

// Each bought step pays for one rage row, in file order. With 2 steps and rows worth 1, 1 and 2,
// the result is 2; steps beyond the last row add nothing.
std::uint8_t HeroLevelTable::startRageWithTalents(std::uint16_t hero,
                                                  std::uint8_t baseProperty) const {
    int stepsLeft = HeroTalents::unpack(baseProperty).rageSteps;
    std::uint32_t rage = 0;
    for (const Unlock& unlock : unlocksOf(hero)) {
        if (unlock.unlockKind == HERO_LEVEL_UNLOCK_RAGE_VALUE && stepsLeft > 0) {
            rage += unlock.unlockValue;
            --stepsLeft;
        }
    }
    return static_cast<std::uint8_t>(rage);
}

HeroLevelTable::RageSkillOptions HeroLevelTable::rageSkillOptions(
    std::uint16_t hero, std::uint8_t level, const ArrayList<SingelRageSkillInfo>& owned) const {
    // Bosses must branch off here, because unlocksOf gives them no rows and the list below would
    // be empty.
    if (heroes_.isTowerBoss(hero)) {
        return bossRageSkills(hero);
    }
    RageSkillOptions options = listRageSkills(hero, level);
    for (PlayerPossibleSelectRageAbilityInfo& option : options) {
        const auto skill =
            std::ranges::find(owned, option.rageSkillID, &SingelRageSkillInfo::rageSkillID);
        // Being unlocked depends on the level and being bought on the owned list, so either can be
        // true without the other. The test of bought also guards the next line, which may not
        // dereference the end iterator.
        option.bought = skill != owned.end();
        option.enhanced = option.bought && skill->enhanced;
    }
    return options;
}

// Uses the talents stored in the local player's record of the hero. A hero without a record has
// talents 0 and base value 0, so the result is 0.
std::uint8_t HeroLevelTable::getSpecifiedHeroAlreadyUnlockMaxLimitBloodValue(
    std::uint16_t hero) const {
    return maxHpWithTalents(hero, localTalents(hero));
}

std::uint8_t HeroLevelTable::getSpecifiedHeroAlreadyUnlockMaxRageInitValue(
    std::uint16_t hero) const {
    return startRageWithTalents(hero, localTalents(hero));
}

HeroLevelTable::RageSkillOptions HeroLevelTable::getSpecifiedHeroAllPossibleSelectRageAbilityInfo(
    std::uint16_t hero, std::uint8_t level) const {
    const HeroCardInfo* record = heroes_.getSingleHeroDetailInfo(hero);
    return record ? rageSkillOptions(hero, level, record->getCurrentHeroRageSkillArrayList())
                  : RageSkillOptions();
}

// A computer hero buys no talents, so reaching the row's level takes the place of the bought step.
// The first row within reach is the only one added.
std::uint8_t HeroLevelTable::getSpecifiedAIHeroAlreadyUnlockMaxLimitBloodValue(
    std::uint16_t hero, std::uint8_t level) const {
    for (const Unlock& unlock : unlocksOf(hero)) {
        if (unlock.unlockKind == HERO_LEVEL_UNLOCK_MAX_HP && unlock.level <= level) {
            return static_cast<std::uint8_t>(baseHp(hero) + unlock.unlockValue);
        }
    }
    return static_cast<std::uint8_t>(baseHp(hero));
}

// Every row within reach counts, with no limit by steps. Rows worth 1 at levels 5 and 10 give 1 at
// level 7 and 2 at level 10.
std::uint8_t HeroLevelTable::getSpecifiedAIHeroAlreadyUnlockMaxRageInitValue(
    std::uint16_t hero, std::uint8_t level) const {
    std::uint32_t rage = 0;
    for (const Unlock& unlock : unlocksOf(hero)) {
        if (unlock.unlockKind == HERO_LEVEL_UNLOCK_RAGE_VALUE && unlock.level <= level) {
            rage += unlock.unlockValue;
        }
    }
    return static_cast<std::uint8_t>(rage);
}

HeroLevelTable::RageSkillOptions
HeroLevelTable::getSpecifiedGameAIHeroAllPossibleSelectRageAbilityInfo(std::uint16_t hero,
                                                                       std::uint8_t level) const {
    if (heroes_.isTowerBoss(hero)) {
        return bossRageSkills(hero);
    }
    RageSkillOptions options = listRageSkills(hero, level);
    for (PlayerPossibleSelectRageAbilityInfo& option : options) {
        const Unlock* enhancement =
            findUnlock(hero, HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE, option.rageSkillID);
        // A computer hero owns whatever its level has unlocked, and has a skill enhanced as soon
        // as it reaches the level of the enhancement row. Without such a row the skill stays
        // plain.
        option.bought = option.unlocked;
        option.enhanced = enhancement && level >= enhancement->level;
    }
    return options;
}

// The result is the level the hero would reach, not the number of levels gained: a hero at level 3
// that gains too little gives 3. The record itself is not changed. An unknown hero gives 0.
std::uint8_t HeroLevelTable::getHeroCanLevelUpNumberBySpecifiedHeroIDAndGotExpValue(
    std::uint16_t hero, std::uint32_t gainedExperience) const {
    const HeroCardInfo* record = heroes_.getSingleHeroDetailInfo(hero);
    if (!record) {
        return 0;
    }
    const HeroExperience now{record->getCurrentHeroPracticeLevel(),
                             record->getCurrentHeroPracticeExperience(),
                             record->getCurrentHeroPracticeMaxExperience()};
    return addHeroExperience(now, gainedExperience, modes_.getGameHeroExpInfoArrayList()).level;
}

// The key is put together from both numbers: 5 seats and a role of value 2 look up
// "Game_5_PeopleMode_2_Role_HeroGrooveUnlockInfo".
ArrayList<int> HeroLevelTable::heroSlotRequirements(int seatCount, GameRole role) const {
    return slotUnlocks_.integers<int>(
        formatText("Game_%d_PeopleMode_%d_Role_HeroGrooveUnlockInfo", seatCount, role));
}

ArrayList<int> HeroLevelTable::towerSlotRequirements() const {
    return slotUnlocks_.integers<int>("GameVarezoModeHeroGrooveUnlockInfo");
}

// Returns a pointer into the stored rows, valid until the next read, or null when no row has both
// the kind and the value.
const Unlock* HeroLevelTable::findUnlock(std::uint16_t hero, GameHeroLevelUnlockEnumInfo kind,
                                         std::uint32_t value) const {
    for (const Unlock& unlock : unlocksOf(hero)) {
        if (unlock.unlockKind == kind && unlock.unlockValue == value) {
            return &unlock;
        }
    }
    return nullptr;
}

// Lists each rage skill once, although a skill and its enhancement have separate rows. The first
// row decides: with id 7 at level 5 and its enhancement at level 15, in that order, there is one
// option, unlocked from level 5.
HeroLevelTable::RageSkillOptions HeroLevelTable::listRageSkills(std::uint16_t hero,
                                                                std::uint8_t level) const {
    RageSkillOptions options;
    ArrayList<std::uint16_t> listed;
    for (const Unlock& unlock : unlocksOf(hero)) {
        const auto id = static_cast<std::uint16_t>(unlock.unlockValue);
        if (namesRageSkill(unlock) && !listed.contains(id)) {
            listed.add(id);
            options.add({.unlocked = level >= unlock.level, .rageSkillID = id});
        }
    }
    return options;
}

// A boss has its single rage skill unlocked and enhanced at any level. An id without a hero record
// gives an empty list instead of an option.
HeroLevelTable::RageSkillOptions HeroLevelTable::bossRageSkills(std::uint16_t boss) const {
    if (!heroes_.getSingleHeroDetailInfo(boss)) {
        return {};
    }
    return {{.unlocked = true, .rageSkillID = heroes_.bossRageSkill(boss), .enhanced = true}};
}

std::uint32_t HeroLevelTable::baseHp(std::uint16_t hero) const {
    const HeroCardInfo* record = heroes_.getSingleHeroDetailInfo(hero);
    return record ? record->getHeroMaxHp() : 0;
}

// Zero unpacks to no steps at all, so a missing record acts like a hero without talents.
std::uint8_t HeroLevelTable::localTalents(std::uint16_t hero) const {
    const HeroCardInfo* record = heroes_.getSingleHeroDetailInfo(hero);
    return record ? record->getCurrentHeroBasePropertyInfo() : 0;
}

} // namespace grumbleton
