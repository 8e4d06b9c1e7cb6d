/*
 * Lays out the bodies of the asynchronous 3v3 messages, where the order of the calls is the format
 * for reading and writing alike. Two replies carry less about the heroes than the game needs, so a
 * second step, completeFromHeroRecords, fills in the rest from the hero records once the body has
 * been read.
 */
#include "net/Asynchronous3V3Messages.h"

#include "net/HeroRecordSource.h"
#include "net/RecordLayouts.h"
#include "net/Wire.h"

namespace grumbleton {

void GotServerAsynchronous3V3ModeInfoResponse::layout(Wire& wire) {
    wire(player.searchCounter, player.royalShield, player.shieldSeconds);
    wire.list(player.lineUp, ownLineUpHero);
    wire(player.seasonHours, player.statistics, player.energy);
}

void GotServerAsynchronous3V3ModeInfoResponse::completeFromHeroRecords(
    const HeroRecordSource& heroes) {
    // Works on the line-up that layout has read, so on a message whose body has not been read
    // there is nothing to complete.
    heroes.fillOwnLineUp(player.lineUp);
}

void SendAsynchronous3V3ReplaceHeroRequest::layout(Wire& wire) {
    // Each entry is the common hero layout plus the rage skill's flag, which the line-up in the
    // mode info does not have.
    wire.list(lineUp, [](Wire& entry, auto& hero) {
        ownLineUpHero(entry, hero);
        entry(hero.rageSkillEnhanced);
    });
}

void ClientAsynchronous3V3SearchOppenentInfoRequest::layout(Wire& wire) {
    wire(revengePlayerID);
}

void ClientAsynchronous3V3SearchOppenentInfoResponse::layout(Wire& wire) {
    wire(opponent.nickName, opponent.portraitID, opponent.lordshipLevel, opponent.lordshipPoints);
    wire.list(opponent.lineUp, opponentLineUpHero);
    wire(opponent.statistics);
}

void SendAsynchronous3V3GameStartInfoResponse::layout(Wire& wire) {
    wire(energy);
}

// Describes one fight record. The reply below passes its two lists without an element function,
// unlike the other lists here, and this overload supplies the layout of their entries.
static void layout(Wire& wire, Game3V3ModeSinglFightRecordInfo& fight) {
    wire(fight.kind, fight.playerID, fight.nickName, fight.portraitID);
    wire.list(fight.lineUp, fightRecordHero);
    wire(fight.creditChange, fight.revengeState, fight.ageSeconds);
}

void ClientSendAsynchronous3V3GotFightRecordInfoResponse::layout(Wire& wire) {
    wire(defenceRecords, attackRecords);
}

void ClientAsynchronous3V3SGameOverInfoRequest::layout(Wire& wire) {
    wire(result, consumedCards);
}

void ClientAsynchronous3V3SGameOverInfoResponse::layout(Wire& wire) {
    wire(result.ownCreditChange, result.ownCredit, result.opponentCreditChange,
         result.opponentCredit, result.heroResults);
    // Experience, gold and diamonds use the reward form without an event bonus. Lordship, after
    // them, is passed as it is.
    rewardWithoutEventBonus(wire, result.experience);
    rewardWithoutEventBonus(wire, result.gold);
    rewardWithoutEventBonus(wire, result.diamonds);
    wire(result.lordship);
}

void ClientAsynchronous3V3SGameOverInfoResponse::completeFromHeroRecords(
    const HeroRecordSource& heroes) {
    // Fills the heroes' states before the gain, which the body itself does not bring.
    heroes.fillStatesBeforeGain(result.heroResults);
}

void ServerNoticeSelfBeAttackedInfoResponse::layout(Wire& wire) {
    wire(credit);
}

} // namespace grumbleton
