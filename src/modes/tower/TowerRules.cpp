/*
 * Pure calculations over the tower's progress record, settlement rewards and plain numbers;
 * TowerSlots alone keeps state between calls. The number of floors is taken from the size of
 * floorBossInfo, so the current floor, the climbed test, the panel and the revival offer all
 * depend on that map holding the whole tower. TowerSlots gives each slot its look once, on
 * construction. After that, fill, empty and unlockFor move slots between looks and must keep free_
 * in step with them.
 */
#include "modes/tower/TowerRules.h"

#include <algorithm>
#include <array>

#include "base/Format.h"

namespace grumbleton {
namespace {

/// Supplies 1 to 3 heal; a higher id is a special card.
constexpr std::uint16_t kLastHealingSupply = 3;
/// A run of five floors reveals seven more bosses.
constexpr int kFloorsPerReveal = 5;
constexpr int kBossesRevealed = 7;
/// The counters stand this far apart.
constexpr float kCounterGap = 80;

/// The card picture of each card kind.
constexpr std::array<int, 38> kCardPictureParts{1,  2,  3,  4,  5,  11, 12, 13, 6,  8,  15, 9,  7,
                                                10, 14, 16, 17, 19, 20, 18, 21, 22, 24, 25, 26, 23,
                                                29, 27, 28, 30, 31, 32, 33, 34, 35, 36, 17, 37};

std::uint8_t floorCount(const GameVarezoProgressInfo& progress) {
    return static_cast<std::uint8_t>(progress.floorBossInfo.size());
}

} // namespace

// Two floors passed out of ten gives floor 3; ten out of ten stays at 10. A record without floors
// gives 0.
std::uint8_t currentTowerFloor(const GameVarezoProgressInfo& progress) {
    return progress.passedFloorCount < floorCount(progress)
               ? static_cast<std::uint8_t>(progress.passedFloorCount + 1)
               : floorCount(progress);
}

// A record without floors also counts as climbed, since 0 >= 0.
bool isTowerClimbed(const GameVarezoProgressInfo& progress) {
    return progress.passedFloorCount >= floorCount(progress);
}

TowerPanelView towerPanelViewOf(const GameVarezoProgressInfo& progress) {
    // This test must come first: with no heroes at all, the search for a fighter below would find
    // none and answer Restart.
    if (progress.towerHeroList.empty()) {
        return TowerPanelView::NeedSelect;
    }
    const bool hasFighter = std::ranges::any_of(
        progress.towerHeroList,
        [](const SingleGameVarezoHeroInfo& hero) { return hero.remainingLife > 0; });
    return hasFighter && !isTowerClimbed(progress) ? TowerPanelView::Start
                                                   : TowerPanelView::Restart;
}

bool isTowerRevivalOffered(const GameVarezoProgressInfo& progress) {
    return progress.passedFloorCount > 0 && !isTowerClimbed(progress);
}

TowerSlots::TowerSlots(const GameVarezoProgressInfo& progress, const std::vector<int>& thresholds,
                       int boughtHeroes)
    : looks_(kCount, Look::Free),
      heroes_(kCount, 0),
      required_(kCount, 0),
      isRunUnderWay_(!progress.towerHeroList.empty()) {
    // The thresholds start at the slot after the always open ones. With thresholds {10, 20} and 12
    // heroes bought, slot 3 is open, slot 4 is locked and needs 20, and slot 5 has no threshold
    // and is open. The lock is tested before the hero, so a slot under its threshold looks locked
    // whatever the record holds for it.
    for (int slot = 0; slot < kCount; ++slot) {
        if (progress.towerHeroList.hasIndex(slot)) {
            heroes_[slot] = progress.towerHeroList.at(slot).heroID;
        }
        const int condition = slot - kAlwaysOpen;
        if (condition >= 0 && condition < std::ssize(thresholds) &&
            boughtHeroes < thresholds[condition]) {
            looks_[slot] = Look::Locked;
            required_[slot] = thresholds[condition];
        } else if (heroes_[slot] != 0) {
            looks_[slot] = Look::Hero;
        } else if (isRunUnderWay_) {
            looks_[slot] = Look::NextRun;
        } else {
            free_[slot] = slot;
        }
    }
    // Taken before any hero is placed. Neither fill nor empty changes it, so it stays the number
    // of slots open for choice while free_ shrinks and grows.
    needCount_ = static_cast<int>(free_.size());
}

int TowerSlots::fill(std::uint16_t heroID) {
    if (free_.empty()) {
        return -1;
    }
    // The map is sorted by slot index, so its first entry is the topmost free slot. If slots 0 to
    // 2 are filled and slot 1 is then emptied, the next hero goes to slot 1.
    const int slot = free_.begin()->second;
    free_.erase(free_.begin());
    heroes_[slot] = heroID;
    looks_[slot] = Look::Hero;
    return slot;
}

void TowerSlots::empty(int slot) {
    // Heroes are fixed once a run is under way, so only a hero placed during the choice can be
    // taken out. Any other slot, or an index out of range, is left as it is.
    if (slot < 0 || slot >= kCount || looks_[slot] != Look::Hero || isRunUnderWay_) {
        return;
    }
    heroes_[slot] = 0;
    looks_[slot] = Look::Free;
    free_[slot] = slot;
}

std::vector<int> TowerSlots::unlockFor(int boughtHeroes) {
    std::vector<int> opened;
    for (int slot = 0; slot < kCount; ++slot) {
        // An opened slot is no longer Locked, so a later call with the same count returns nothing
        // for it.
        if (looks_[slot] != Look::Locked || boughtHeroes < required_[slot]) {
            continue;
        }
        required_[slot] = 0;
        opened.push_back(slot);
        if (isRunUnderWay_) {
            looks_[slot] = Look::NextRun;
        } else {
            looks_[slot] = Look::Free;
            free_[slot] = slot;
            // A slot opened before the run also asks for a hero; one opened during a run does not,
            // and stays out of free_.
            ++needCount_;
        }
    }
    return opened;
}

bool isTowerBossKnown(std::uint8_t floorNumber, std::uint8_t passedFloors) {
    // The division drops the remainder. With 3 floors passed, (3 + 1) / 5 + 1 is 1 and bosses up
    // to floor 7 are known; with 4 passed it is 2, and they are known up to floor 14.
    return floorNumber <= kBossesRevealed * ((passedFloors + 1) / kFloorsPerReveal + 1);
}

std::uint8_t nextSupplyFloor(std::uint8_t floorNumber, const GameVarezoProgressInfo& progress) {
    for (const auto& [number, floor] : progress.floorBossInfo) {
        // The first match is returned, so this counts on the floors coming in rising order.
        if (number > floorNumber && number < floorCount(progress) && !floor.supplies.empty()) {
            return number;
        }
    }
    return 0;
}

bool isHealingSupply(std::uint16_t supplyID) {
    return supplyID >= 1 && supplyID <= kLastHealingSupply;
}

std::optional<std::string> supplyCardPicture(std::uint16_t supplyID) {
    if (isHealingSupply(supplyID)) {
        return "cards_supply_01.png";
    }
    // The card kind sits in bits 7 to 12 of the id. Id 640 gives kind 5, whose picture part is 11,
    // hence cards_11_Cheat.png. Six bits reach 63 but the table ends at 37, so higher kinds have
    // no picture.
    const auto kind = static_cast<std::size_t>((supplyID >> 7) & 0x3F);
    if (kind >= kCardPictureParts.size()) {
        return std::nullopt;
    }
    return formatText("cards_%02d_Cheat.png", kCardPictureParts.at(kind));
}

std::optional<std::string> supplyHealIcon(std::uint16_t supplyID) {
    if (!isHealingSupply(supplyID)) {
        return std::nullopt;
    }
    return formatText("u_icon_devilstower_hpadd_%02d.png", supplyID);
}

TowerLifeText towerLifeTextOf(int life, int mostLife) {
    // Tested before the comparison with the most life, so a hero whose most life is 1 reads as
    // nearly dead even when unhurt.
    if (life <= 1) {
        return TowerLifeText::NearlyDead;
    }
    return life < mostLife ? TowerLifeText::Wounded : TowerLifeText::Unhurt;
}

std::vector<TowerBonusRow> towerBonusRows(const GameRewardAssembleInfo& experience,
                                          const GameRewardAssembleInfo& gold,
                                          const GameRewardAssembleInfo& diamonds) {
    using Kind = TowerBonusRow::Kind;
    using Source = TowerBonusRow::Source;
    // Adds in int and narrows at the end, so a total has to fit 16 bits.
    const auto sum = [](std::initializer_list<std::uint16_t> parts) {
        int total = 0;
        for (const std::uint16_t part : parts) {
            total += part;
        }
        return static_cast<std::uint16_t>(total);
    };
    // Each countTo includes the bonuses of the same kind in the rows above it, so the counter only
    // climbs. Gold with base 100, event 20, lordship 30 and boost 50 counts to 120, then 150, then
    // 200. The order of the rows and the parts of the sums must therefore change together.
    const std::array<TowerBonusRow, 8> rows{{
        {Kind::Gold, Source::Event, gold.eventBonus, sum({gold.base, gold.eventBonus}), false},
        {Kind::Diamonds, Source::Event, diamonds.eventBonus,
         sum({diamonds.base, diamonds.eventBonus}), false},
        {Kind::Gold, Source::Lordship, gold.lordshipBonus,
         sum({gold.base, gold.lordshipBonus, gold.eventBonus}), true},
        {Kind::Diamonds, Source::Lordship, diamonds.lordshipBonus,
         sum({diamonds.base, diamonds.lordshipBonus, diamonds.eventBonus}), true},
        {Kind::Experience, Source::Lordship, experience.lordshipBonus,
         sum({experience.base, experience.lordshipBonus}), false},
        {Kind::Gold, Source::Goods, gold.boostBonus,
         sum({gold.base, gold.lordshipBonus, gold.boostBonus, gold.eventBonus}), false},
        {Kind::Diamonds, Source::Goods, diamonds.boostBonus,
         sum({diamonds.base, diamonds.lordshipBonus, diamonds.boostBonus, diamonds.eventBonus}),
         false},
        {Kind::Experience, Source::Goods, experience.boostBonus,
         sum({experience.base, experience.lordshipBonus, experience.boostBonus}), false},
    }};
    std::vector<TowerBonusRow> shown;
    // Dropping an empty row leaves the later totals right, because its bonus added nothing to
    // them.
    std::ranges::copy_if(rows, std::back_inserter(shown),
                         [](const TowerBonusRow& row) { return row.amount != 0; });
    return shown;
}

std::vector<float> towerCounterOffsets(int count) {
    std::vector<float> offsets;
    for (int counter = 0; counter < std::clamp(count, 0, 3); ++counter) {
        // Centres the row on 0: two counters stand at -40 and 40, three at -80, 0 and 80.
        offsets.push_back((static_cast<float>(counter) - static_cast<float>(count - 1) / 2) *
                          kCounterGap);
    }
    return offsets;
}

} // namespace grumbleton
