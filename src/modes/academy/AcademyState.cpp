/*
 * Keeps the client's copy of the academy's slots and speed-up items, prices the actions on them
 * and applies the server's news. replace() fills both lists from a reply; after that each news
 * method finds its slot by id, changes it in place and returns whether the slot was there. The
 * price functions are static and read only the game tables and their arguments. countDown() moves
 * the displayed seconds but leaves the last one to finished() or a new reply. The two free
 * functions at the end choose the heroes to list and the next level worth naming.
 */
#include "modes/academy/AcademyState.h"

#include <algorithm>
#include <set>

#include "base/Log.h"
#include "data/AcademyTable.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroExperience.h"
#include "data/HeroLevelTable.h"
#include "data/ModeTable.h"
#include "net/AcademyMessages.h"

namespace grumbleton {
namespace {

/// A hero that the shop never sells, and the academy never lists.
constexpr std::uint16_t kNeverSold = 999;
constexpr std::uint32_t kSecondsPerHour = 3600;
constexpr std::uint32_t kSecondsPerMinute = 60;

void logUnknownSlot(std::uint8_t slotID) {
    logWarning("The academy has no slot {}; the news is skipped", slotID);
}

} // namespace

void AcademyState::replace(const ClientGotServerAcademyInfoResponse& reply) {
    slots_.clear();
    std::set<std::uint8_t> seen;
    for (const Slot& slot : reply.slots) {
        // The lookups return the first match, so a second slot with the same id could never be
        // reached. Ids 1, 2, 2, 0 leave slots 1 and 2, the latter from its first entry.
        if (slot.slotID == 0 || !seen.insert(slot.slotID).second) {
            logWarning("The academy's reply repeats slot {} or has none; it is skipped",
                       slot.slotID);
            continue;
        }
        slots_.push_back(slot);
    }
    if (slots_.empty()) {
        logWarning("The academy's reply holds no slot");
    }
    items_.clear();
    // The reply's minutes and count are all that is used of its item; the other fields come from
    // the table's entry for those minutes.
    for (const AccelerationPropsBaseInfo& item : reply.speedUpItems) {
        AccelerationPropsBaseInfo pictured =
            gameData().academy().getSingleAccelerationPropsBaseInfoByAccelerationPropsTimeInfo(
                item.AccelerationPropsTimeInfo);
        // Dropping zero counts keeps every listed item at one or more, which the decrement in
        // usedSpeedUpItem() relies on.
        if (pictured.AccelerationPropsTimeInfo == 0 || item.count == 0) {
            continue; // An item that this version does not know cannot be shown or used.
        }
        pictured.count = item.count;
        items_.add(std::move(pictured));
    }
}

// The pointer leads into the slot list, so it must not be kept across a replace().
const AcademyState::Slot* AcademyState::slot(std::uint8_t slotID) const {
    const auto found = std::ranges::find(slots_, slotID, &Slot::slotID);
    return found == slots_.end() ? nullptr : &*found;
}

AcademyState::Slot* AcademyState::find(std::uint8_t slotID) {
    const auto found = std::ranges::find(slots_, slotID, &Slot::slotID);
    if (found == slots_.end()) {
        logUnknownSlot(slotID);
        return nullptr;
    }
    return &*found;
}

const AcademyState::Slot* AcademyState::slotOfHero(std::uint16_t heroID) const {
    // Hero 0 marks an empty slot; without this test a search for it would return the first empty
    // slot as if it were occupied.
    if (heroID == 0) {
        return nullptr;
    }
    const auto found = std::ranges::find(slots_, heroID, &Slot::heroID);
    return found == slots_.end() ? nullptr : &*found;
}

SingleRewardInfo AcademyState::upgradePrice(const Slot& slot) {
    if (slot.slotLevel == 0 || slot.slotLevel >= kTopSlotLevel) {
        return {};
    }
    // The table gives entry L as the price of reaching level L + 1.
    return gameData().modes().getGameAcademyHeroSlotUpgradeCurrencyTypeAndValueBySpecifiedLevel(
        slot.slotLevel + 1);
}

SingleRewardInfo AcademyState::unlockPrice(std::uint8_t slotID) {
    const ArrayList<GameAcademyHeroSlotDetailInfo>& details =
        gameData().modes().getGameAcademyHeroSlotDetailInfoArrayList();
    // The order matters: id 0 has no entry before it, and the index must exist before the entry is
    // read. Slot 4 reads entry 3.
    if (slotID == 0 || !details.hasIndex(slotID - 1) ||
        details.at(slotID - 1).AcademyHeroSlotType !=
            GameAcademyHeroSlotDetailInfo::kOpenedByDiamonds) {
        return {};
    }
    return {GameRewardType::Diamonds,
            static_cast<std::uint16_t>(details.at(slotID - 1).AcademyHeroSlotUnlockCurrencyValue)};
}

SingleRewardInfo AcademyState::practicePrice(std::uint8_t hours, GameRewardType currency) {
    const GameAcademySpecifiedLevelGotExpDataInfo cost =
        gameData().academy().getExpendCurrencyTypeAndValueBySpecifiedHeroPracticeTime(hours,
                                                                                      currency);
    return {cost.CurrencyType, static_cast<std::uint16_t>(cost.CurrencyValue)};
}

// The price follows the seconds that countDown() has left, so ask again instead of keeping an old
// answer.
SingleRewardInfo AcademyState::finishPrice(const Slot& slot) {
    return getQuickCompleteNeedCurrencyTypeAndValueBySurplusTime(slot.secondsLeft);
}

SingleRewardInfo AcademyState::collectPrice(const Slot& slot, GameRewardType currency) {
    if (currency == GameRewardType::Gold) {
        return {};
    }
    // The table is searched by what started() stored, the hours and the currency paid then. The
    // `currency` argument only labels the result and does not choose the entry.
    const GameAcademySpecifiedLevelGotExpDataInfo practice =
        gameData().academy().getExpendCurrencyTypeAndValueBySpecifiedHeroPracticeTime(
            slot.practiceHours, slot.currencyPaid);
    return {currency, static_cast<std::uint16_t>(practice.RetainExtraExpcurrencyValue)};
}

bool AcademyState::upgraded(std::uint8_t slotID) {
    Slot* slot = find(slotID);
    // A slot already at the top keeps its level, yet the news still counts as handled and returns
    // true.
    if (slot != nullptr && slot->slotLevel < kTopSlotLevel) {
        ++slot->slotLevel;
    }
    return slot != nullptr;
}

bool AcademyState::opened(std::uint8_t slotID, bool wasBought) {
    Slot* slot = find(slotID);
    // The whole slot is replaced, so every field not named here returns to its default.
    if (slot != nullptr) {
        *slot = {.slotID = slotID,
                 .slotLevel = wasBought ? boughtSlotLevel(slotID) : std::uint8_t{1}};
    }
    return slot != nullptr;
}

bool AcademyState::started(std::uint8_t slotID, std::uint16_t heroID, std::uint8_t hours,
                           GameRewardType currency) {
    Slot* slot = find(slotID);
    // The old level is read before the assignment overwrites the slot. A practice of 8 hours
    // starts with 28800 seconds.
    if (slot != nullptr) {
        *slot = {.slotID = slotID,
                 .slotLevel = slot->slotLevel,
                 .heroID = heroID,
                 .practiceHours = hours,
                 .currencyPaid = currency,
                 .secondsLeft = hours * kSecondsPerHour};
    }
    return slot != nullptr;
}

bool AcademyState::finished(std::uint8_t slotID) {
    Slot* slot = find(slotID);
    if (slot != nullptr) {
        // Only the time is cleared. The hero stays in the slot, so slotOfHero() still finds it
        // until collected() empties the slot.
        slot->secondsLeft = 0;
    }
    return slot != nullptr;
}

bool AcademyState::finishedHero(std::uint16_t heroID) {
    const Slot* slot = slotOfHero(heroID);
    if (slot == nullptr) {
        logWarning("No slot of the academy holds hero {}; the news is skipped", heroID);
        return false;
    }
    return finished(slot->slotID);
}

bool AcademyState::collected(std::uint8_t slotID) {
    Slot* slot = find(slotID);
    if (slot != nullptr) {
        *slot = {.slotID = slotID, .slotLevel = slot->slotLevel};
    }
    return slot != nullptr;
}

bool AcademyState::usedSpeedUpItem(std::uint8_t slotID, std::uint16_t minutes) {
    Slot* slot = find(slotID);
    if (slot == nullptr) {
        return false;
    }
    // An unknown slot has already returned, so no item is spent on it.
    const auto item =
        std::ranges::find(items_, minutes, &AccelerationPropsBaseInfo::AccelerationPropsTimeInfo);
    if (item != items_.end() && --item->count == 0) {
        // The copy keeps the argument from referring to an element of the list that is being
        // changed.
        items_.remove(AccelerationPropsBaseInfo(*item));
    }
    // The strict comparison below keeps the unsigned subtraction from wrapping. An item of 10
    // minutes saves 600 seconds: 900 left become 300, 600 left become 1, and a finished slot stays
    // at 0.
    const std::uint32_t saved = minutes * kSecondsPerMinute;
    // The server says when the practice is over, so the count stops a second short.
    slot->secondsLeft = slot->secondsLeft > saved ? slot->secondsLeft - saved
                                                  : std::min<std::uint32_t>(slot->secondsLeft, 1);
    return true;
}

void AcademyState::countDown(std::int64_t seconds) {
    for (Slot& slot : slots_) {
        // A slot at 0 is finished and must not be lifted back to 1 by the lower bound below.
        if (slot.heroID != 0 && slot.secondsLeft > 1) {
            // Signed 64-bit arithmetic lets a long step go below zero before it is bounded: 30
            // left and a step of 45 give -15, then 1. A negative step counts as 0.
            slot.secondsLeft = static_cast<std::uint32_t>(std::max<std::int64_t>(
                1, std::int64_t{slot.secondsLeft} - std::max<std::int64_t>(seconds, 0)));
        }
    }
}

std::vector<HeroCardInfo*> academyHeroRows(const ArrayList<HeroCardInfo*>& heroes) {
    std::vector<HeroCardInfo*> rows;
    for (HeroCardInfo* hero : heroes) {
        if (hero->getHeroBoughtStatus() && hero->getHeroPurchaseCountRequireValue() != kNeverSold) {
            rows.push_back(hero);
        }
    }
    for (HeroCardInfo* hero : heroes) {
        // Withheld is tested only for heroes the player does not own; an owned one was already
        // listed by the first pass.
        if (!hero->getHeroBoughtStatus() &&
            hero->getHeroPurchaseCountRequireValue() != kNeverSold &&
            hero->getCurrentHeroGotTheWayEnumInfo() != HeroGotTheWayEnumInfo::Withheld) {
            rows.push_back(hero);
        }
    }
    return rows;
}

std::optional<std::uint8_t> nextLevelWithUnlocks(const HeroLevelTable& levels, std::uint16_t heroID,
                                                 std::uint8_t level) {
    // The counter is an int, so stepping past the top of the 8-bit range cannot wrap and start
    // over. At the top level the loop does not run and the result is empty.
    for (int next = level + 1; next <= kMaxHeroLevel; ++next) {
        const auto candidate = static_cast<std::uint8_t>(next);
        if (!levels.getGameSingleHeroSpecifiedLevelUnlockInfo(heroID, candidate).empty()) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace grumbleton
