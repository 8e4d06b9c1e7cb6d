/*
 * Reads heroes, skills and skins into three record lists and answers lookups and collection
 * queries over them. The readers share one pattern: obtain the record by id, refresh its texts,
 * and read the rules only when it is new, so the player's state in the same records survives
 * another read. Lookup by id depends on how many heroes are loaded, since larger ids go to the
 * borrowed tower table; the hero file therefore has to be read, and the tower data set, before a
 * boss can be found. The counting queries scan the hero list alone, so bosses never enter them.
 */
#include "data/HeroTable.h"

#include <algorithm>

#include "data/DataSource.h"
#include "data/HeroExperience.h"
#include "data/TowerTable.h"

namespace grumbleton {
namespace {

// The answer for a skin that no hero lists. A caller cannot tell it from a skin that hero 1 really
// has.
constexpr std::uint16_t kFallbackHero = 1;

// Runs once per hero, when its record is created. The bought flag in the row is only a starting
// value: running this again on an existing record would put the file's value over what the player
// has bought since.
void readHeroRules(const DataRow& row, HeroCardInfo& hero) {
    hero.setHeroCardImageName(row.readStringForPlistKey("HeroCardImageName"));
    hero.setHeroSkillIDList(row.integers<std::uint32_t>("HeroCardSkillInfoIDList"));
    hero.setHeroCardSkinInfoIDList(row.integers<std::uint32_t>("HeroCardSkinInfoIDList"));
    hero.setHeroBoughtStatus(row.flag("HeroBoughtStatus"));
    hero.setHeroDefaultSkinID(row.integer<std::uint32_t>("HeroDefaultSkinID"));
    hero.setHeroMaxHp(row.integer<std::uint32_t>("HeroMaxHp"));
    hero.setHeroCardCoinPrice(row.integer<std::uint32_t>("HeroCardCoinPrice"));
    hero.setHeroCardSoftMoneyPrice(row.integer<std::uint32_t>("HeroCardSoftMoneyPrice"));
    hero.setHeroCardSkillImageName(row.readStringForPlistKey("HeroCardSkillImageName"));
    hero.setHeroPurchaseCountRequireValue(row.integer<std::uint16_t>("HeroPurchaseCountRequire"));
    hero.setHeroStatusAttackValue(row.integer<std::uint16_t>("HeroStatusAttack"));
    hero.setHeroStatusDefenseValue(row.integer<std::uint16_t>("HeroStatusDefense"));
    hero.setHeroStatusDrawCardsValue(row.integer<std::uint16_t>("HeroStatusDrawCards"));
    hero.setHeroStatusDiffcultyValue(row.integer<std::uint16_t>("HeroStatusDiffculty"));
    hero.setHeroGotNeedConditionInfo(row.integer<std::uint32_t>("HeroGotNeedConditionInfo"));
    hero.setCurrentHeroGotTheWayEnumInfo(
        row.integer<HeroGotTheWayEnumInfo>("HeroGotTheWayEnumInfo"));
}

// Like the hero rules, read only for a new skin, because the bought flag would otherwise fall back
// to the file's value. The price and the currency type come from separate keys and have meaning
// only together.
void readSkinRules(const DataRow& row, HeroSkinInfo& skin) {
    skin.setHeroSkinImageName(row.readStringForPlistKey("HeroSkinImageName"));
    skin.setHeroSkinBoughtStatus(row.flag("HeroSkinBoughtStatus"));
    skin.setHeroSkinCoinPrice(row.integer<std::uint32_t>("HeroSkinCurrencyPrice"));
    skin.setHeroCardSkinTachieImageName(row.readStringForPlistKey("HeroSkinTachieImageName"));
    skin.setHeroSkinGameCurrencyType(row.integer<GameRewardType>("HeroSkinCurrencyType"));
    skin.setHeroSkinBuyNeedHeroLevel(row.integer<std::uint16_t>("HeroSkinBuyNeedHeroLevel"));
    skin.setGameHeroSkinGotWayEnumType(
        row.integer<HeroSkinGotWayEnumType>("HeroSkinGotWayEnumType"));
    skin.setIsHeroSkinHasArmatrue(row.flag("IsHeroSkinHasArmatrue"));
}

} // namespace

void HeroTable::readHeroCardInfoByPlist(const DataSource& source) {
    for (const DataRow& row : source.dictionary("HeroCardInfo.plist").rows("HeroCard")) {
        const auto id = row.integer<std::uint32_t>("HeroCardID");
        auto [hero, isNew] = heroes_.obtain(id);
        hero.setHeroCardName(row.readStringForPlistKey("HeroCardName"));
        hero.setHeroShortName(row.readStringForPlistKey("HeroName"));
        hero.setHeroCardBackgroundInfo(row.readStringForPlistKey("HeroCardBackgroundInfo"));
        if (isNew) {
            hero.setTable(this);
            hero.setHeroCardID(id);
            readHeroRules(row, hero);
        }
    }
}

void HeroTable::readHeroSkillInfoByPlist(const DataSource& source) {
    for (const DataRow& row : source.dictionary("HeroCardSkillInfo.plist").rows("HeroSkill")) {
        const auto id = row.integer<std::uint32_t>("HeroSkillID");
        auto [skill, isNew] = skills_.obtain(id);
        skill.setHeroSkillName(row.readStringForPlistKey("HeroSkillName"));
        skill.setHeroSkillType(row.readStringForPlistKey("HeroSkillType"));
        skill.setHeroSkillDescriptionList(row.readStringForPlistKey("HeroSkillDescription"));
        if (isNew) {
            skill.setHeroSkillID(id);
            skill.setHeroSkillUnlockLv(row.integer<std::uint32_t>("HeroSkillUnlockLv"));
            skill.setHeroRageSkillImageName(row.readStringForPlistKey("HeroSkillImageName"));
            skill.setNameIsVisible(row.integer("NameIsVisible"));
        }
    }
}

void HeroTable::readHeroSkinInfoByPlist(const DataSource& source) {
    for (const DataRow& row : source.dictionary("HeroCardSkinInfo.plist").rows("HeroSkin")) {
        const auto id = row.integer<std::uint32_t>("HeroSkinID");
        auto [skin, isNew] = skins_.obtain(id);
        skin.setHeroSkinName(row.readStringForPlistKey("HeroSkinName"));
        // A row without this key leaves the reason as it was, so a reread cannot blank one that is
        // already set.
        if (row.has("HeroSkinNotBuyReason")) {
            skin.setHeroSkinNotBuyReasonInfo(row.readStringForPlistKey("HeroSkinNotBuyReason"));
        }
        if (isNew) {
            skin.setHeroSkinID(id);
            readSkinRules(row, skin);
        }
    }
}

// The split follows the size of the list, not a fixed number: with 40 heroes loaded, id 40 is
// searched among the heroes and id 41 goes to the tower. Before any hero is loaded, every id above
// 0 counts as a boss. Without tower data a boss id gives null.
HeroCardInfo* HeroTable::getSingleHeroDetailInfo(std::uint32_t id) {
    if (isTowerBoss(id)) {
        return tower_ ? tower_->getBossInfoForId(id) : nullptr;
    }
    return heroes_.find(id);
}

// Must split ids in the same way as the overload above, or const and non-const callers would get
// different records for one id.
const HeroCardInfo* HeroTable::getSingleHeroDetailInfo(std::uint32_t id) const {
    if (isTowerBoss(id)) {
        return tower_ ? tower_->getBossInfoForId(id) : nullptr;
    }
    return heroes_.find(id);
}

// Asks the tower table directly, without the isTowerBoss test, so it is that table's null that
// turns other ids into 0. Missing tower data gives 0 as well.
std::uint16_t HeroTable::bossRageSkill(std::uint16_t id) const {
    const PVCPagodaBossInfo* boss = tower_ ? tower_->getBossInfoForId(id) : nullptr;
    return boss ? boss->getBossDefaultRageSkillID() : 0;
}

// The level decides only for a boss. For a hero it is ignored and the talents packed into the
// stored base property decide, so the answer reflects the local player's own hero. An id found in
// neither branch gets the ordinary frame.
GameHeroBottomFrameEnumValue HeroTable::getSpecifiedGameHeroBottomFrameEnumValue(
    std::uint16_t id, std::uint8_t level) const {
    bool isSpecial = false;
    if (isTowerBoss(id)) {
        isSpecial = level >= kMaxHeroLevel;
    } else if (const HeroCardInfo* hero = heroes_.find(id)) {
        isSpecial = HeroTalents::unpack(hero->getCurrentHeroBasePropertyInfo()).specialFrame;
    }
    return isSpecial ? GameHeroBottomFrameEnumValue::Special
                     : GameHeroBottomFrameEnumValue::Ordinary;
}

// If several heroes list the skin, the first in file order wins. Tower bosses are not searched.
std::uint16_t HeroTable::getSingleHeroIDBySpecifiedHeroSkinID(std::uint16_t skin) const {
    for (const HeroCardInfo& hero : heroes_) {
        if (hero.getHeroCardSkinInfoIDList().contains(skin)) {
            return static_cast<std::uint16_t>(hero.getHeroCardID());
        }
    }
    return kFallbackHero;
}

ArrayList<std::uint32_t> HeroTable::getTheSameLevelHeroArrayListBySpecifiedHeroBoughtNumber(
    std::uint16_t count) const {
    ArrayList<std::uint32_t> ids;
    for (const HeroCardInfo& hero : heroes_) {
        // The count must match exactly: for a count of 3, a hero that requires 2 is not listed.
        // Withheld heroes are left out even when their number matches.
        if (hero.getHeroPurchaseCountRequireValue() == count &&
            hero.getCurrentHeroGotTheWayEnumInfo() != HeroGotTheWayEnumInfo::Withheld) {
            ids.add(hero.getHeroCardID());
        }
    }
    return ids;
}

std::uint16_t HeroTable::getGameAsynchronous3V3ModeRewardHeroID() const {
    return firstHeroObtainedBy(HeroGotTheWayEnumInfo::Asynchronous3V3Reward);
}

std::uint16_t HeroTable::getGameVarezoModeRewardHeroID() const {
    return firstHeroObtainedBy(HeroGotTheWayEnumInfo::TowerReward);
}

int HeroTable::getAlreadyPurchaseHeroCountNumber() const {
    return static_cast<int>(std::ranges::count_if(
        heroes_, [](const HeroCardInfo& hero) { return hero.getHeroBoughtStatus(); }));
}

// Sums as integers and divides as floats, so owned heroes at levels 10 and 15 give 12.5 rather
// than 12. With none owned the divisor is raised to 1, which gives 0 instead of dividing by zero.
float HeroTable::getAlreadyPurchaseHeroAverageLevelNumber() const {
    int levels = 0;
    for (const HeroCardInfo& hero : heroes_) {
        if (hero.getHeroBoughtStatus()) {
            levels += hero.getCurrentHeroPracticeLevel();
        }
    }
    return static_cast<float>(levels) /
           static_cast<float>(std::max(1, getAlreadyPurchaseHeroCountNumber()));
}

// A hero counts only if all four conditions hold. One marked kUnobtainable is left out even when
// it is owned.
int HeroTable::getCanPracticeHeroCountNumber() const {
    return static_cast<int>(std::ranges::count_if(heroes_, [](const HeroCardInfo& hero) {
        return hero.getHeroBoughtStatus() &&
               hero.getHeroPurchaseCountRequireValue() != HeroCardInfo::kUnobtainable &&
               hero.getCurrentHeroPracticeLevel() < kMaxHeroLevel &&
               hero.getCurrentHeroWhetherPracticeStatusFlag() == HeroPracticeStatusInfo::Idle;
    }));
}

bool HeroTable::getSpecifiedHeroSepcifiedRageSkillIDWhetherBuy(std::uint16_t hero,
                                                               std::uint16_t rageSkillID) const {
    return findOwnedRageSkill(hero, rageSkillID) != nullptr;
}

// False covers three cases: an unknown hero, a skill that is not owned, and an owned skill without
// the enhancement.
bool HeroTable::getSpecifiedHeroSepcifiedRageSkillIDWhetheEnhance(std::uint16_t hero,
                                                                  std::uint16_t rageSkillID) const {
    const SingelRageSkillInfo* skill = findOwnedRageSkill(hero, rageSkillID);
    return skill && skill->enhanced;
}

// Stops at the first match in file order, so a second hero with the same way of being obtained is
// never reported.
std::uint16_t HeroTable::firstHeroObtainedBy(HeroGotTheWayEnumInfo way) const {
    for (const HeroCardInfo& hero : heroes_) {
        if (hero.getCurrentHeroGotTheWayEnumInfo() == way) {
            return static_cast<std::uint16_t>(hero.getHeroCardID());
        }
    }
    return 0;
}

// Goes through getSingleHeroDetailInfo, so a boss id is looked up in the tower data. The result
// points at an element of the record's skill list and is to be used before that list changes; the
// two callers above read it at once.
const SingelRageSkillInfo* HeroTable::findOwnedRageSkill(std::uint16_t hero,
                                                         std::uint16_t rageSkillID) const {
    const HeroCardInfo* record = getSingleHeroDetailInfo(hero);
    if (!record) {
        return nullptr;
    }
    const auto& owned = record->getCurrentHeroRageSkillArrayList();
    const auto found = std::ranges::find(owned, rageSkillID, &SingelRageSkillInfo::rageSkillID);
    return found == owned.end() ? nullptr : &*found;
}

} // namespace grumbleton
