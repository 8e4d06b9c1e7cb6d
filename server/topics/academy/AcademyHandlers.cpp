// The hero academy: practice on the server's clock, speed-up items, finishing at once, collecting
// the experience, and opening and upgrading slots. Replies carry no balance, except the price of
// finishing at once, so every sum here is one that the client makes too.

#include <limits>

#include "data/AcademyTable.h"
#include "data/Economy.h"
#include "data/GameTables.h"
#include "data/HeroExperience.h"
#include "data/ModePrices.h"
#include "data/ModeTable.h"
#include "data/ShopTable.h"
#include "data/StandingTable.h"
#include "net/AcademyMessages.h"
#include "net/ProgressionMessages.h"
#include "server/Profile.h"
#include "server/Rewards.h"
#include "server/topics/Topics.h"
#include "server/topics/academy/AcademyAccount.h"
#include "server/topics/academy/AcademyPurchase.h"
#include "server/topics/academy/PracticeWatch.h"
#include "server/topics/achievements/Progress.h"
#include "server/topics/shop/BoostSales.h"

namespace grumbleton::server {
namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;

const ArrayList<GameAcademyHeroSlotDetailInfo>& slotDetails(const Exchange& exchange) {
    return exchange.tables().modes().getGameAcademyHeroSlotDetailInfoArrayList();
}

// A slot's id is its place in the table plus one: entry 0 is slot 1. Id 0 is turned away first,
// since it would give an index of -1.
bool isSlot(const Exchange& exchange, std::uint16_t slotID) {
    return slotID >= 1 && slotDetails(exchange).hasIndex(slotID - 1);
}

// A slot without an entry reads as the shared `kLocked`, at level 0. Looking a slot up therefore
// adds nothing to the account, and callers may ask before they have checked the id with `isSlot`.
const AcademySlot& slotOf(const Exchange& exchange, std::uint8_t slotID) {
    static const AcademySlot kLocked;
    const auto& slots = exchange.account().part<AcademyAccount>().slots;
    const auto found = slots.find(slotID);
    return found == slots.end() ? kLocked : found->second;
}

// Creates the entry when it is missing, so the id must have passed `isSlot` or come from the
// table's own index; otherwise the account would keep a slot that the table does not have.
AcademySlot& editSlot(Exchange& exchange, std::uint8_t slotID) {
    return exchange.edit().part<AcademyAccount>().slots[slotID];
}

// A practice whose `endsAt` equals `now` has ended, in step with the `<=` tests in `catchUp` and
// `announceEndedPractices`. A finished practice keeps its hero in the slot until `collect` empties
// it.
bool isPractising(const Exchange& exchange, const AcademySlot& slot) {
    return slot.heroID != 0 && slot.endsAt > exchange.now();
}

/// False, and no change, when the balance does not cover the price.
bool pay(Exchange& exchange, GameRewardType currency, std::uint32_t price) {
    // Free and zero prices succeed without reaching `charge`. The handlers call this as the last
    // term of their refusal tests, so nothing is taken for a request that fails another check.
    return currency == GameRewardType::Free || price == 0 || charge(exchange, currency, price);
}

/// Opens the slots that the player's lordship has reached, each told once; a slot that is open from
/// the start is not news. With `from`, only those whose mark lies above it: the ones just reached.
void openSlotsByLordship(Exchange& exchange, std::int64_t from = -1) {
    // With `from` at 100 and lordship now 250, a mark of 200 opens its slot, a mark of 300 is
    // still too high, and a mark of 100 is left out as passed before. The default of -1 lies below
    // a mark of 0, so a full catch-up opens those slots as well.
    const ArrayList<GameAcademyHeroSlotDetailInfo>& details = slotDetails(exchange);
    for (std::size_t index = 0; index < details.size(); ++index) {
        const GameAcademyHeroSlotDetailInfo& detail = details.at(index);
        const auto slotID = static_cast<std::uint8_t>(index + 1);
        if (detail.AcademyHeroSlotType != GameAcademyHeroSlotDetailInfo::kOpenedByLordship ||
            slotOf(exchange, slotID).level != 0 ||
            static_cast<float>(exchange.account().lordshipPoints) <
                detail.AcademyHeroSlotUnlockCurrencyValue ||
            static_cast<float>(from) >= detail.AcademyHeroSlotUnlockCurrencyValue) {
            continue;
        }
        // Level 1 is what makes the push happen once: the next pass finds a level other than 0 and
        // skips the slot.
        editSlot(exchange, slotID).level = 1;
        if (detail.AcademyHeroSlotUnlockCurrencyValue > 0) {
            exchange.push(ServerSendClientBookRoomUpgradedResponse(slotID, 0));
        }
    }
}

/// Opens the slots that lordship has reached, and tells of practices that have ended, each once.
/// Every request that needs an open slot catches up first.
void catchUp(Exchange& exchange) {
    openSlotsByLordship(exchange);
    // The pushes go out while `isAnnounced` still has its old value; the second loop then sets it.
    // Marking first would leave this loop nothing to tell.
    for (const auto& [slotID, slot] : exchange.account().part<AcademyAccount>().slots) {
        if (slot.heroID != 0 && !slot.isAnnounced && slot.endsAt <= exchange.now()) {
            exchange.push(ServerSendClientHeroFinishedReadBookResponse(slot.heroID));
        }
    }
    for (auto& [slotID, slot] : exchange.edit().part<AcademyAccount>().slots) {
        if (slot.heroID != 0 && slot.endsAt <= exchange.now()) {
            slot.isAnnounced = true;
        }
    }
}

/// From now on the player hears of the end of a practice when it comes.
void watchPractices(const Exchange& exchange) {
    exchange.service<PracticeWatch>().watch(exchange);
}

void sendAcademy(Exchange& exchange, const ClientGotServerAcademyInfoRequest& /*request*/) {
    // Catching up comes before the list is built, so that a slot opened by lordship is already
    // shown as open.
    catchUp(exchange);
    ClientGotServerAcademyInfoResponse reply;
    // Goes by the table and not by the account's map, so that locked slots without an entry are
    // listed too, at level 0.
    for (std::size_t index = 0; index < slotDetails(exchange).size(); ++index) {
        const auto slotID = static_cast<std::uint8_t>(index + 1);
        reply.slots.add(slotInfo(slotID, slotOf(exchange, slotID), exchange.now()));
    }
    for (const auto& [minutes, count] : exchange.account().part<AcademyAccount>().speedUpItems) {
        if (count > 0) {
            // The count is capped at what 16 bits hold: 70000 items are shown as 65535, while the
            // account keeps the full number.
            reply.speedUpItems.add({.AccelerationPropsTimeInfo = minutes,
                                    .count = std::min<std::uint32_t>(
                                        count, std::numeric_limits<std::uint16_t>::max())});
        }
    }
    exchange.reply(reply);
    // Asking for the academy also starts the watch, which picks up practices begun in an earlier
    // connection.
    watchPractices(exchange);
}

void upgradeSlot(Exchange& exchange, const ClientSendServerBookRoomUpgradeInfoRequest& request) {
    catchUp(exchange);
    const std::uint8_t level = slotOf(exchange, request.slotID).level;
    // The price of leaving level L is entry L of the list, which the table gives as that of
    // reaching level L + 1.
    const SingleRewardInfo price =
        exchange.tables().modes().getGameAcademyHeroSlotUpgradeCurrencyTypeAndValueBySpecifiedLevel(
            level + 1);
    // The price is looked up before the id is checked, which does no harm to the outcome: an
    // unknown slot reads as level 0 and is refused here. A price in `Free` is refused as well,
    // because `pay` would let it through as an upgrade for nothing.
    if (!isSlot(exchange, request.slotID) || level == 0 || level >= kTopSlotLevel ||
        price.currencyType == GameRewardType::Free ||
        !pay(exchange, price.currencyType, price.currencyValue)) {
        exchange.refuse();
        return;
    }
    // `pay` has already taken the price by now, so nothing between it and this line may refuse.
    ++editSlot(exchange, request.slotID).level;
    exchange.reply(ClientSendServerBookRoomUpgradeInfoResponse());
}

// Counts a hero whose practice has ended but has not been collected, so one hero can't hold two
// slots at once.
bool isAtTheAcademy(const Exchange& exchange, std::uint16_t heroID) {
    for (const auto& [slotID, slot] : exchange.account().part<AcademyAccount>().slots) {
        if (slot.heroID == heroID) {
            return true;
        }
    }
    return false;
}

/// Each level of a slot opens one more practice length, in the table's order.
bool slotOffers(const Exchange& exchange, std::uint8_t level, std::uint8_t hours) {
    const ArrayList<std::uint8_t>& lengths =
        exchange.tables().academy().getGameAcademyHeroPracticeDurationTimeArrayList();
    // With lengths of 2, 4 and 8 hours in the table, a slot at level 2 offers 2 and 4 and turns 8
    // down. Level 0 offers none, and a level beyond the end of the list offers them all.
    for (std::size_t index = 0; index < lengths.size() && index < level; ++index) {
        if (lengths.at(index) == hours) {
            return true;
        }
    }
    return false;
}

void startPractice(Exchange& exchange,
                   const ClientSendServerHeroStartReadBookInfoRequest& request) {
    // A slot whose lordship mark has been reached must be open before its level is read below.
    catchUp(exchange);
    const AcademySlot& slot = slotOf(exchange, request.slotID);
    const auto hero = exchange.account().heroes.find(request.heroID);
    // The row is looked up by both length and currency. The test further down that its currency is
    // the requested one turns away a lookup that gave some other row.
    const GameAcademySpecifiedLevelGotExpDataInfo cost =
        exchange.tables().academy().getExpendCurrencyTypeAndValueBySpecifiedHeroPracticeTime(
            request.practiceHours, request.currency);
    const bool isPayable =
        request.currency == GameRewardType::Gold || request.currency == GameRewardType::Diamonds;
    // `slot.heroID != 0` also refuses a slot whose practice is over but uncollected, since
    // starting anew would overwrite the experience still owed. A hero at the top level is refused
    // before anything is paid.
    if (!isSlot(exchange, request.slotID) || slot.level == 0 || slot.heroID != 0 ||
        hero == exchange.account().heroes.end() || hero->second.level >= kMaxHeroLevel ||
        isAtTheAcademy(exchange, request.heroID) ||
        !slotOffers(exchange, slot.level, request.practiceHours) || !isPayable ||
        cost.CurrencyType != request.currency ||
        !pay(exchange, cost.CurrencyType, cost.CurrencyValue)) {
        exchange.refuse();
        return;
    }
    AcademySlot& practice = editSlot(exchange, request.slotID);
    practice.heroID = request.heroID;
    practice.hours = request.practiceHours;
    practice.currency = request.currency;
    // Stored as a moment and not as a length: 8 hours started at 1000 end at 1000 + 8 * 3600 =
    // 29800.
    practice.endsAt = exchange.now() + request.practiceHours * kSecondsPerHour;
    // The mark has to be cleared, or `catchUp` and the watch would pass over the end of this
    // practice.
    practice.isAnnounced = false;
    exchange.reply(ClientSendServerHeroStartReadBookInfoResponse());
    // Comes after the edit, because `watch` reads the slots as they stand and waits for the
    // earliest end.
    watchPractices(exchange);
}

void finishNow(Exchange& exchange,
               const ClientSendServerHeroInstantlyFinishReadBookInfoRequest& request) {
    const AcademySlot& slot = slotOf(exchange, request.slotID);
    // The server works out the time left itself and prices that; the request names only the slot
    // and the currency.
    const std::uint32_t secondsLeft = slotInfo(request.slotID, slot, exchange.now()).secondsLeft;
    const SingleRewardInfo price =
        getQuickCompleteNeedCurrencyTypeAndValueBySurplusTime(secondsLeft);
    if (!isSlot(exchange, request.slotID) || slot.heroID == 0 ||
        request.currency != GameRewardType::Diamonds ||
        !pay(exchange, price.currencyType, price.currencyValue)) {
        exchange.refuse();
        return;
    }
    AcademySlot& practice = editSlot(exchange, request.slotID);
    // The smaller of the two leaves the end of a practice that was already over where it was, and
    // pulls a later one back to now.
    practice.endsAt = std::min(practice.endsAt, exchange.now());
    // The player knows of this end from paying for it, so no push follows. A wait that was armed
    // for the old end may still fire, but it skips announced slots and goes on to the next
    // practice.
    practice.isAnnounced = true;
    exchange.reply(ClientSendServerHeroInstantlyFinishReadBookInfoResponse(GameRewardType::Diamonds,
                                                                           price.currencyValue));
}

/// The academy's offer while it runs, as the screens count it: its price taken as a percentage.
float activityRatioOf(const Exchange& exchange) {
    const GameFirstChargeLocalDetailInfo* offer =
        openOffer(exchange, FirstChargeCommodityEnum::Academy);
    // Without an open offer the ratio is 0, which goes into `practiceGain` like any other value.
    return offer == nullptr ? 0 : offer->FirstChargeCommodityPrice / 100;
}

float vipBonusOf(const Exchange& exchange) {
    // The grade is derived from the VIP value at the moment of collecting, so a grade gained
    // during the practice counts for the whole of it.
    const std::uint8_t grade = vipStandingOf(exchange.tables(), exchange.account().vipValue).grade;
    return exchange.tables()
        .standing()
        .getSingleGamePlayerVIPLevelPrivilegeDescriptionInfoBySpecifiedVIPlevelValue(grade)
        .getGameAcademyExpRewardAdditionPercentage();
}

void collect(Exchange& exchange,
             const ClientSendServerGetFinishedReadBookHeroInfoRequest& request) {
    // A copy, since the slot is emptied further down while its level is still needed to refill it.
    const AcademySlot slot = slotOf(exchange, request.slotID);
    // The row of what was paid at the start, found again from the slot's stored hours and
    // currency.
    const GameAcademySpecifiedLevelGotExpDataInfo practice =
        exchange.tables().academy().getExpendCurrencyTypeAndValueBySpecifiedHeroPracticeTime(
            slot.hours, slot.currency);
    // The requested currency selects the kind of collection: gold is the normal one and costs
    // nothing here, and the row's own extra currency buys the larger one. Gold is tested first, so
    // a row whose extra currency were gold would still be collected as normal.
    const bool isNormal = request.currency == GameRewardType::Gold;
    const bool isExtra = !isNormal && practice.RetainExtraExpcurrencyType == request.currency &&
                         request.currency != GameRewardType::Free;
    // The check that the account holds the hero matters for more than the refusal: the result of
    // `addHeroExperience` is read below without a test of its own.
    if (!isSlot(exchange, request.slotID) || slot.heroID == 0 || isPractising(exchange, slot) ||
        practice.CurrencyType != slot.currency ||
        !exchange.account().heroes.contains(slot.heroID) || (!isNormal && !isExtra) ||
        (isExtra && !pay(exchange, practice.RetainExtraExpcurrencyType,
                         practice.RetainExtraExpcurrencyValue))) {
        exchange.refuse();
        return;
    }
    const std::uint32_t gain =
        practiceGain(practice, isExtra ? PracticeCollection::Extra : PracticeCollection::Normal,
                     vipBonusOf(exchange), activityRatioOf(exchange));
    Rewards rewards(exchange);
    const std::optional<GameSingleHeroGotExpInfo> hero =
        rewards.addHeroExperience(slot.heroID, gain);
    // Lordship follows from the gain after the bonuses, so an extra collection can change it too.
    rewards.addLordship(lordshipForPractice(gain));
    // Keeps the level and resets the rest. The empty hero frees the slot for the next practice and
    // the hero for any slot.
    editSlot(exchange, request.slotID) = {.level = slot.level};
    exchange.reply(ClientSendServerGetFinishedReadBookHeroInfoResponse(
        rewards.lordship(), hero->levelAfter, hero->experienceAfter, hero->maxExperienceAfter));
    if (hero->levelledUpFlag != 0) {
        exchange.push(ServerSendClientHeroLevelUpInfoResponse(ArrayList{*hero}));
    }
    rewards.announce();
    recordProgress(exchange, {{ProgressCounter::AcademyLessons}});
    // Runs last, when the lordship just earned may have opened a slot. The collected slot is empty
    // by now, so its end is not announced after the fact.
    catchUp(exchange);
}

void speedUp(Exchange& exchange, const ClientSendAccelerationPropsConsumeInfoRequest& request) {
    // A practice that has just ended is told of here and then fails `isPractising`, so no item is
    // spent on it.
    catchUp(exchange);
    const AcademySlot& slot = slotOf(exchange, request.slotID);
    const auto& items = exchange.account().part<AcademyAccount>().speedUpItems;
    const auto held = items.find(request.itemMinutes);
    // The item must exist in the tables, where a time of 0 stands for no such item, and the player
    // must hold one.
    if (!isSlot(exchange, request.slotID) || !isPractising(exchange, slot) ||
        exchange.tables()
                .academy()
                .getSingleAccelerationPropsBaseInfoByAccelerationPropsTimeInfo(request.itemMinutes)
                .AccelerationPropsTimeInfo == 0 ||
        held == items.end() || held->second == 0) {
        exchange.refuse();
        return;
    }
    AcademyAccount& academy = exchange.edit().part<AcademyAccount>();
    // A length whose last item is used leaves the map, so that spent lengths don't pile up in the
    // account.
    if (--academy.speedUpItems[request.itemMinutes] == 0) {
        academy.speedUpItems.erase(request.itemMinutes);
    }
    AcademySlot& practice = academy.slots[request.slotID];
    // The end may move into the past. With 1800 seconds left, a 60-minute item sets it to 1800
    // seconds ago; the reply then says 0, and the `catchUp` below announces the end.
    practice.endsAt -= request.itemMinutes * kSecondsPerMinute;
    exchange.reply(ClientSendAccelerationPropsConsumeInfoResponse(
        slotInfo(request.slotID, practice, exchange.now()).secondsLeft));
    catchUp(exchange);
    // The old wait was set for the later end, so it has to be replaced by one for the new end.
    watchPractices(exchange);
}

} // namespace

bool isAcademySlot(const Exchange& exchange, std::uint16_t productID) {
    return isSlot(exchange, productID);
}

bool buyAcademySlot(Exchange& exchange, std::uint16_t slotID) {
    // Must stay ahead of the table access, which would otherwise read outside the list for an
    // unknown id.
    if (!isSlot(exchange, slotID)) {
        return false;
    }
    const GameAcademyHeroSlotDetailInfo& detail = slotDetails(exchange).at(slotID - 1);
    const float price = detail.AcademyHeroSlotUnlockCurrencyValue;
    Account& account = exchange.edit();
    // The client tests the whole diamonds of the price and takes off the price itself.
    if (detail.AcademyHeroSlotType != GameAcademyHeroSlotDetailInfo::kOpenedByDiamonds ||
        slotOf(exchange, static_cast<std::uint8_t>(slotID)).level != 0 ||
        static_cast<float>(account.diamonds) <
            static_cast<float>(static_cast<std::uint32_t>(price))) {
        return false;
    }
    // With a price of 99.5, the test asks for 99 diamonds. A player with 150 keeps 50.5, cut to
    // 50; one with 99 comes to -0.5, which the cast cuts to 0.
    account.diamonds =
        std::max(0, static_cast<std::int32_t>(static_cast<float>(account.diamonds) - price));
    editSlot(exchange, static_cast<std::uint8_t>(slotID)) = {
        .level = boughtSlotLevel(static_cast<std::uint8_t>(slotID))};
    return true;
}

void addAcademyTopic(Topics& topics) {
    topics.keeps<AcademyAccount>("academy");
    topics.handles(sendAcademy);
    topics.handles(upgradeSlot);
    topics.handles(startPractice);
    topics.handles(finishNow);
    topics.handles(collect);
    topics.handles(speedUp);
    // Lordship comes from every mode; a slot whose mark it has just passed is told of at once.
    // One passed before waits for the academy's next request, as it always has.
    topics.afterEachChange([](Exchange& exchange, const Account& before) {
        // Only a rise matters: spending or losing lordship closes no slot. The old total goes
        // along as `from`, so marks passed earlier are left alone.
        if (exchange.account().lordshipPoints > before.lordshipPoints) {
            openSlotsByLordship(exchange, before.lordshipPoints);
        }
    });
    topics.whenPlayerLeaves([](Exchange& exchange, PlayerId player) {
        // Drops the player's wait number, so a timer that is still pending finds nothing and ends
        // without arming another.
        exchange.service<PracticeWatch>().forget(player);
    });
    topics.describesProfile([](const Exchange& exchange, AccountInfo& profile) {
        for (const auto& [slotID, slot] : exchange.account().part<AcademyAccount>().slots) {
            // Heroes without a slot keep the status that the profile already gave them. `Finished`
            // lasts until the practice is collected, whether or not its end was announced.
            const auto hero = profile.heroes.find(slot.heroID);
            if (slot.heroID == 0 || hero == profile.heroes.end()) {
                continue;
            }
            hero->second.practiceStatus = isPractising(exchange, slot)
                                              ? HeroPracticeStatusInfo::Practising
                                              : HeroPracticeStatusInfo::Finished;
        }
    });
}

} // namespace grumbleton::server
