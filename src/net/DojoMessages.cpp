/*
 * Passes the fields of the practice dojo messages to Wire in the fixed order that both ends must
 * share.
 */
#include "net/DojoMessages.h"

#include "net/HeroRecordSource.h"
#include "net/RecordLayouts.h"
#include "net/Wire.h"

namespace grumbleton {

void ClientJoinPVCPracticeDojoModeGameInfoResponse::layout(Wire& wire) {
    wire(energy);
}

void ClientReceivePVCPracticeDojoModeGameWinInfoRequest::layout(Wire& wire) {
    wire(playerCount, role, heroIDs, result, consumedCards);
}

void ClientReceivePVCPracticeDojoModeGameWinInfoResponse::layout(Wire& wire) {
    wire(heroResults);
    // The three rewards have the same type, so swapping these lines would still compile but mix up
    // the amounts.
    rewardWithoutEventBonus(wire, experience);
    rewardWithoutEventBonus(wire, gold);
    rewardWithoutEventBonus(wire, diamonds);
    wire(lordship);
}

void ClientReceivePVCPracticeDojoModeGameWinInfoResponse::completeFromHeroRecords(
    const HeroRecordSource& heroes) {
    // Works on the list held in this message, so heroResults has to be filled beforehand.
    heroes.fillStatesBeforeGain(heroResults);
}

void ClientSendStartPVEGameInfoResponse::layout(Wire& wire) {
    wire(energy);
}

} // namespace grumbleton
