/*
 * Puts the fields of the game result messages on the wire. A layout hands its fields to the Wire
 * in a fixed order that sender and receiver must share, so moving a field changes the format. The
 * hero results passed there lack their earlier states, which completeFromHeroRecords has filled in
 * from the hero records.
 */
#include "net/SettlementMessages.h"

#include "net/HeroRecordSource.h"
#include "net/RecordLayouts.h"
#include "net/Wire.h"

namespace grumbleton {

void GamePVPStandardModeOverResponse::layout(Wire& wire) {
    if (failed()) {
        return;
    }
    wire.list(players, [](Wire& entry, auto& player) {
        entry(player.playerID, player.result, player.rank, player.score);
        entry(player.goldRewards, player.otherRewards, player.diamondRewards);
    });
    wire(experience, heroResults, lordship);
}

void GamePVPStandardModeOverResponse::completeFromHeroRecords(const HeroRecordSource& heroes) {
    heroes.fillStatesBeforeGain(heroResults);
}

void ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse::layout(Wire& wire) {
    if (failed()) {
        return;
    }
    wire.list(players, [](Wire& entry, auto& player) {
        entry(player.playerID, player.result);
        entry(player.goldRewards, player.otherRewards, player.diamondRewards);
    });
    wire(experience, heroResults, lordship, winningStreak);
}

void ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse::completeFromHeroRecords(
    const HeroRecordSource& heroes) {
    heroes.fillStatesBeforeGain(heroResults);
}

void ServerNoticeClientPVPStandard1V1RankModeGameOverResponse::layout(Wire& wire) {
    if (failed()) {
        return;
    }
    wire(outcome.result, outcome.livesLeft, outcome.spareByteA, outcome.spareByteB);
    // Holds the place of a byte that no field uses; without it spareValues would move forward by
    // one.
    wire.unusedByte();
    wire(outcome.spareValues);
}

void GamePVPCustomModeOverResponse::layout(Wire& wire) {
    if (!failed()) {
        wire(result);
    }
}

void ServerPushPVPMultiPlayModeSetleAccountInfoResponse::layout(Wire& wire) {
    if (failed()) {
        return;
    }
    // Works on a copy, or on a default record when there is none yet, so that the same field list
    // serves an empty settlement. The assign below then hands the completed record back.
    auto result = settlement.value_or(PlayerDeadQuitGameSetleAccountInfo{});
    wire(result.rank, result.score, result.gold, result.diamonds, result.heroResults,
         result.lordship);
    wire.assign(settlement, std::move(result));
}

void ServerPushPVPMultiPlayModeSetleAccountInfoResponse::completeFromHeroRecords(
    const HeroRecordSource& heroes) {
    // After a failed message there is no settlement, and so no hero results to complete.
    if (settlement) {
        heroes.fillStatesBeforeGain(settlement->heroResults);
    }
}

} // namespace grumbleton
