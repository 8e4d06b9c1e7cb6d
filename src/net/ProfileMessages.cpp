/*
 * Lays out the profile messages field by field, in wire order. The statistics reply is finished in
 * two steps: layout reads what the server sent, and completeFromHeroRecords later adds what the
 * device knows about the line-up.
 */
#include "net/ProfileMessages.h"

#include "net/HeroRecordSource.h"
#include "net/RecordLayouts.h"
#include "net/Wire.h"

namespace grumbleton {

void GetAchievementRewardTeleRequest::layout(Wire& wire) {
    wire(subAchievementID);
}

void GetAchievementInfoTeleResponse::layout(Wire& wire) {
    wire.list<std::uint16_t>(achievements, [](Wire& entry, auto& state) {
        entry(state.subAchievementID, state.progress, state.gained, state.rewarded);
    });
}

void GetPlayerStatusTeleResponse::layout(Wire& wire) {
    wire(status);
}

void GetplayerPortaintsResponse::layout(Wire& wire) {
    wire.list<std::uint16_t>(portraitIDs);
}

void SetPlayerPortaintRequest::layout(Wire& wire) {
    wire(portraitID);
}

void SetHeroSkinRequest::layout(Wire& wire) {
    wire(heroID, skinID);
}

void AchievementGotResponse::layout(Wire& wire) {
    wire(subAchievementID);
}

void LevelUpdateGotResponse::layout(Wire& wire) {
    wire(level, currentExperience, levelExperience);
}

void ClientSendGotGamePlayerInfoResponse::layout(Wire& wire) {
    wire(multiPlayerRecord, asynchronous3V3Record.statistics);
    // An entry here is incomplete after reading; its id, slot and rage skill are what the hero
    // records will not supply.
    wire.list(asynchronous3V3Record.lineUp, ownLineUpHero);
    oneVersusOneRecords(wire, oneVersusOneRecord);
}

// Must run after layout, because it fills in the heroes already in the line-up. The other two
// records are left as they were read.
void ClientSendGotGamePlayerInfoResponse::completeFromHeroRecords(const HeroRecordSource& heroes) {
    heroes.fillOwnLineUp(asynchronous3V3Record.lineUp);
}

void ServerAsynchronousUpdateClientPlayerCurrencyInfo::layout(Wire& wire) {
    wire(diamonds);
}

void ClientSendSynchronizeCurrentPlayerOperatingInfoRequest::layout(Wire& wire) {
    wire(operationCode, report);
}

} // namespace grumbleton
