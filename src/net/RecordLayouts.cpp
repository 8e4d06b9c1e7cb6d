/*
 * Sets down how the records that several messages use are sent and received. Many functions just
 * pass fields on in a fixed order, and some longer forms are built on shorter ones, so a change to
 * the short form reaches both. Where the record and the wire hold a value differently, the code
 * derives a local value from the record, passes it through the wire and puts the result back with
 * assign. That way the same steps serve both directions, and their order matters.
 */
#include "net/RecordLayouts.h"

#include <fmt/core.h>

#include <cstdio>

#include "net/Wire.h"

namespace grumbleton {

namespace {

// The lengths of the record lists whose size is set by the format and not by the data.
constexpr std::size_t kRoleCount = 4;
constexpr std::size_t kOneVersusOneRoleCount = 2;
// For goods whose record counts minutes while the wire counts days: 7 days are 10080 minutes.
constexpr std::uint32_t kMinutesPerDay = 1440;

/// In the list of shown medals: a slot that holds none.
constexpr std::uint8_t kEmptyMedalSlot = 0;

/// The ids of the shown medals in slot order, then all medals, each with `medal` as its layout.
template <class Count, class Medal>
void medalsWithSlots(Wire& wire, ArrayList<ServerSingleMedalInfo>& medals, Medal medal) {
    // On sending, this is built from the medals' positions. On receiving into an empty list the
    // loop does nothing, and the slots come from the wire.
    ArrayList<std::uint8_t> slots;
    for (const ServerSingleMedalInfo& owned : medals) {
        // Grows the list just far enough for this position, whatever order the medals are in. With
        // medal 5 at position 3 and the others not shown, the slots become 0, 0, 5.
        while (slots.count() < owned.displayPosition) {
            slots.add(kEmptyMedalSlot);
        }
        // Position 0 means not shown and has no slot; without the test the index below would be
        // -1. If two medals claim the same position, the later one in the list takes it.
        if (owned.displayPosition > 0) {
            slots.at(owned.displayPosition - 1) = owned.medalID;
        }
    }
    // Goes before the medals, because the positions of the medals are worked out from it.
    wire(slots);
    wire.list<Count>(medals, [&](Wire& entry, ServerSingleMedalInfo& owned) {
        // The id has to be known before the position can be looked up, so the medal's own layout
        // runs first.
        medal(owned);
        dateText(entry, owned.gotDateText);
        // Id 0 is also the mark of an empty slot, so looking it up could find a gap and give the
        // medal a position. For the others the index becomes a position counted from 1: in the
        // slots 0, 0, 5 medal 5 has index 2 and so position 3.
        if (owned.medalID != kEmptyMedalSlot) {
            entry.assign(owned.displayPosition,
                         static_cast<std::uint8_t>(slots.indexOf(owned.medalID) + 1));
        }
    });
}

/// `unit` is how many of the record's amount make one on the wire.
void product(Wire& wire, ShopPurchaseItemInfoOnServer& item, std::uint32_t unit) {
    // On receiving, this first value is replaced by the one from the wire. On sending, the
    // division drops any remainder: 1500 minutes go out as 1 day. The unit must not be 0.
    std::uint32_t units = item.amount / unit;
    wire(item.itemID);
    wire.as<std::uint8_t>(item.itemType);
    wire(units, item.shownPrice);
    // Checked by division, since the product itself would wrap round. With a unit of 1440 the
    // limit is 2982616 days; with a unit of 1 the test cannot be true.
    if (units > std::numeric_limits<std::uint32_t>::max() / unit) {
        wire.fail();
    }
    wire.assign(item.amount, units * unit);
}

} // namespace

void layout(Wire& wire, Asynchronous3V3ModeGamePlayerInfo& record) {
    wire(record.statistics);
    // The heroes go out in their longest form, as the line-up shown for an opponent needs life,
    // rage and frame too.
    wire.list(record.lineUp, opponentLineUpHero);
}

void layout(Wire& wire, Asynchronous3V3PlayerGameInfo& statistics) {
    wire(statistics.bestRank, statistics.bestScore);
    wire(statistics.careerAttacks, statistics.careerAttackWins);
    wire(statistics.careerDefences, statistics.careerDefenceWins);
    wire(statistics.currentRank, statistics.currentScore);
    wire(statistics.seasonAttacks, statistics.seasonAttackWins);
    wire(statistics.seasonDefences, statistics.seasonDefenceWins);
}

void layout(Wire& wire, ClientSpecialConsumeCardInfo& card) {
    wire(card.specialCardID, card.uses);
}

// The usual form is the short one with the event bonus added at the end.
void layout(Wire& wire, GameRewardAssembleInfo& reward) {
    rewardWithoutEventBonus(wire, reward);
    wire(reward.eventBonus);
}

void layout(Wire& wire, GameServerFirstChargeDetailInfo& offer) {
    wire(offer.commodityType, offer.commodityID);
}

void layout(Wire& wire, GameSingleHeroGotExpInfo& gain) {
    // The flag sits between the id and the levels here. The message for hero level changes has an
    // order of its own and does not use this overload.
    wire(gain.heroID, gain.levelledUpFlag, gain.levelAfter, gain.experienceAfter,
         gain.maxExperienceAfter);
}

void layout(Wire& wire, GameWinRataInfo& record) {
    wire(record.wins, record.losses, record.escapes);
}

void layout(Wire& wire, LordshipProgress& lordship) {
    wire(lordship.level, lordship.points, lordship.levelMaxPoints);
}

void layout(Wire& wire, PlayerEnergyInfo& energy) {
    wire(energy.remainingEnergy, energy.maxEnergy, energy.secondsToNextPoint);
}

// The career figures and the season's figures have the same shape: rank and score, then one record
// for each role.
void layout(Wire& wire, PVPMultiModeGamePlayerInfo& record) {
    wire(record.bestRank, record.bestScore);
    recordsByRole(wire, record.careerRecords);
    wire(record.currentRank, record.currentScore);
    recordsByRole(wire, record.seasonRecords);
}

void layout(Wire& wire, RewardAmountInfo& reward) {
    wire(reward.kind, reward.amount);
}

void layout(Wire& wire, ServerSingleTaskInfo& task) {
    wire(task.missionType, task.missionID, task.progress);
    // Two values share one byte, with the status in the upper half, so neither can go above 15. A
    // status of 1 with the flag at 1 makes 0x11.
    wire.packed<std::uint8_t>(Wire::bits(task.completeStatus, 4),
                              Wire::bits(task.submittedFlag, 4));
}

void layout(Wire& wire, ShopAllPurchaseItemInfo& products) {
    const auto plain = [](Wire& entry, auto& item) { product(entry, item, 1); };
    wire.list(products.firstList, plain);
    wire.list(products.secondList, plain);
    // The third list holds timed goods: the amount is converted between minutes and days, and each
    // entry ends with its extra ids. The two lists before it have neither.
    wire.list(products.thirdList, [](Wire& entry, auto& item) {
        product(entry, item, kMinutesPerDay);
        entry(item.extraIDs);
    });
}

void idAndFlag(Wire& wire, std::uint16_t& id, bool& flag) {
    // The id has 15 bits, so it may go up to 32767. Id 300 with the flag set travels as 300 * 2 +
    // 1 = 601.
    wire.packed<std::uint16_t>(Wire::bits(id, 15), Wire::bits(flag, 1));
}

void dateText(Wire& wire, std::string& text) {
    unsigned year = 0;
    unsigned month = 0;
    unsigned day = 0;
    // An empty text is let through as three zeros. That covers a record without a date and also a
    // fresh record about to be read into, for which sscanf would not return 3. Any other text must
    // give all three numbers.
    if (!text.empty() && std::sscanf(text.c_str(), "%5u/%3u/%3u", &year, &month, &day) != 3) {
        wire.fail();
    }
    wire.as<std::uint16_t>(year);
    wire.as<std::uint8_t>(month);
    wire.as<std::uint8_t>(day);
    // Rebuilds the text from the numbers, so 2016, 3 and 9 give "2016/03/09". The year is not
    // padded, so a date received as three zeros becomes "0/00/00" and not an empty text.
    wire.assign(text, fmt::format("{}/{:02}/{:02}", year, month, day));
}

void recordsByRole(Wire& wire, ArrayList<GameWinRataInfo>& records) {
    wire.fixedList(records, kRoleCount);
}

void oneVersusOneRecords(Wire& wire, PVP1V1ModeGamePlayerInfo& records) {
    wire.fixedList(records, kOneVersusOneRoleCount);
}

void rewardWithoutEventBonus(Wire& wire, GameRewardAssembleInfo& reward) {
    wire(reward.base, reward.lordshipBonus, reward.boostBonus);
}

void ownedMedals(Wire& wire, ArrayList<ServerSingleMedalInfo>& medals) {
    medalsWithSlots<std::uint16_t>(wire, medals, [&wire](ServerSingleMedalInfo& medal) {
        // The id has seven bits, so it may go up to 127, and the flag is the lowest bit: medal 5
        // got for the first time travels as 11.
        wire.packed<std::uint8_t>(Wire::bits(medal.medalID, 7), Wire::bits(medal.firstGotFlag, 1));
    });
}

void rankedPlayerMedals(Wire& wire, ArrayList<ServerSingleMedalInfo>& medals) {
    medalsWithSlots<std::uint8_t>(wire, medals,
                                  [&wire](ServerSingleMedalInfo& medal) { wire(medal.medalID); });
}

void ownLineUpHero(Wire& wire, Game3V3ModeSingleHeroInfo& hero) {
    wire(hero.heroID, hero.slot, hero.rageSkillID);
}

void fightRecordHero(Wire& wire, Game3V3ModeSingleHeroInfo& hero) {
    wire(hero.heroID, hero.level, hero.skinID, hero.slot, hero.rageSkillID, hero.rageSkillEnhanced);
}

void opponentLineUpHero(Wire& wire, Game3V3ModeSingleHeroInfo& hero) {
    // The opponent's form starts with the whole fight record form, so a field added there
    // lengthens both.
    fightRecordHero(wire, hero);
    wire(hero.maxLife, hero.initialMaxRage, hero.bottomFrame);
}

} // namespace grumbleton
