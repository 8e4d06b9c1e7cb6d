/*
 * Spells out which fields of each message travel, and in what order, for sending and receiving
 * alike. Each layout hands its fields to the Wire, which finds the layout of a nested record by
 * itself; a value that does not travel is set with assign. The order of the arguments is the
 * format, so moving a field here changes what the other end reads.
 */
#include "net/ProgressionMessages.h"

#include "net/RecordLayouts.h"
#include "net/Wire.h"

namespace grumbleton {

void SendGotDailyTaskInfoResponse::layout(Wire& wire) {
    wire(tasks, refreshesLeft);
}

// The task key that three of the messages below share. It can stay local to this file, as Wire
// finds the overload through the argument's type.
static void layout(Wire& wire, GameSingleMissionMarkInfo& mission) {
    wire(mission.MissionType, mission.MissionID);
}

void SendTaskCompleteInfoRepuest::layout(Wire& wire) {
    wire(mission);
}

void ServerNoticeClientDailyTaskProgressInfoResponse::layout(Wire& wire) {
    wire(mission, progress, completeStatus);
}

void ClientUpdateSpecifiedTaskInfoRequest::layout(Wire& wire) {
    wire(mission);
}

// The key fields are named one by one because the usual layout of the record would also send
// progress and both status fields.
void ClientUpdateSpecifiedTaskInfoResponse::layout(Wire& wire) {
    wire(newTask.missionType, newTask.missionID);
    wire.assign(newTask.completeStatus, 1);
    wire.assign(newTask.submittedFlag, 1);
}

void GotServerPlayerVIPLevelUpdateInfoResponse::layout(Wire& wire) {
    wire(vipGrade, rechargeValue, nextGradeRechargeValue);
}

void ServerSendClientLordShipLevelUpInfoResponse::layout(Wire& wire) {
    wire(lordship);
}

void ServerSendClientHeroLevelUpInfoResponse::layout(Wire& wire) {
    // Written out because the usual layout of this record lacks the earlier state and sends
    // levelledUpFlag, which is a constant 1 here. The state after the gain comes first, then the
    // state before it.
    wire.list(heroResults, [](Wire& entry, auto& gain) {
        entry(gain.heroID, gain.levelAfter, gain.experienceAfter, gain.maxExperienceAfter);
        entry(gain.levelBefore, gain.experienceBefore, gain.maxExperienceBefore);
        entry.assign(gain.levelledUpFlag, 1);
    });
}

void ClientSendGotGameRegisterInfoResponse::layout(Wire& wire) {
    wire(signIn.registeredDays, signIn.cumulativeRegisterTimes, signIn.spareByteA,
         signIn.targetHeroId, signIn.spareByteB);
    wire.list(signIn.registerRewards, [](Wire& entry, auto& reward) {
        entry(reward.rewardType, reward.rewardID, reward.rewardNumber);
    });
    // These two come after the reward list, apart from the other plain fields of the record.
    wire(signIn.todayRegistered, signIn.runCloseCallback);
}

void ClientSendGotGameRedeemCodeRewardInfoRequest::layout(Wire& wire) {
    wire(code);
}

void ClientSendPraiseInfoRequest::layout(Wire& wire) {
    wire(place);
}

} // namespace grumbleton
