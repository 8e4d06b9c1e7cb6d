/*
 * Sets the wire order of the tower messages' bodies. A layout is run by TelegramBase both to send
 * and to receive, so moving a name changes the format in both directions at once and the peer has
 * to change with it. Records without a layout of their own elsewhere get one here as a static
 * overload, which Wire finds by the argument's type.
 */
#include "net/TowerMessages.h"

#include "base/Log.h"
#include "net/HeroRecordSource.h"
#include "net/RecordLayouts.h"
#include "net/Wire.h"

namespace grumbleton {

void ClientGotServerGameVarezoPlayerProgressInfoRequest::layout(Wire& wire) {
    wire(action);
}

static void layout(Wire& wire, SingleGameVarezoHeroInfo& hero) {
    wire(hero.heroID, hero.remainingLife);
}

static void layout(Wire& wire, SingleFloorGameVarezoSupplyInfo& supply) {
    wire(supply.supplyID, supply.amount, supply.taken);
}

void ClientGotServerGameVarezoPlayerProgressInfoResponse::layout(Wire& wire) {
    wire(progress.progressStatus, progress.passedFloorCount);
    // The floor's number travels once, as the map key. On arrival it is also copied into the
    // record, so that floorNumber agrees with the key.
    wire.map<std::uint8_t>(progress.floorBossInfo, [&wire](std::uint8_t& number, auto& floor) {
        wire(number, floor.bossHeroID, floor.supplies);
        wire.assign(floor.floorNumber, number);
        if (wire.reading()) {
            logDebug(
                "[{}]..................................................CurrentVarezoFloor = {}.",
                "read_data_from_recvstream", number);
        }
    });
    wire(progress.towerHeroList, progress.progressTail1, progress.progressTail2,
         progress.progressTail3);
}

void ClientSendServerPlayerSelectedHeroListInfoRequest::layout(Wire& wire) {
    wire(heroes);
}

void ClientSendServerPlayerSelectedHeroIDInfoRequest::layout(Wire& wire) {
    wire(heroID);
}

void ClientSendServerRemoteVarezoGameOverInfoRequest::layout(Wire& wire) {
    wire(heroID, remainingLife, supplyID, result, consumedCards);
}

void ClientSendServerRemoteVarezoGameOverInfoResponse::layout(Wire& wire) {
    wire(towerHeroes, specialCardUses, heroResults);
    rewardWithoutEventBonus(wire, experience);
    wire(gold, diamonds, lordship);
}

void ClientSendServerRemoteVarezoGameOverInfoResponse::completeFromHeroRecords(
    const HeroRecordSource& heroes) {
    // Works on the list that the layout has filled, so it has to run after the body is read.
    heroes.fillStatesBeforeGain(heroResults);
}

void ClientSendGameVarezoHeroReliveInfoRequest::layout(Wire& wire) {
    wire(heroIDs);
}

void ClientSendStartVarezoGameInfoResponse::layout(Wire& wire) {
    wire(remainingEnergy, spareByteA, spareByteB);
}

} // namespace grumbleton
