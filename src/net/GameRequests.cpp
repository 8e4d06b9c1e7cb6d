/*
 * Spells out, for each request with content, which fields go to the Wire and in what order. That
 * order is the message format and need not match the order of declaration, so reordering arguments
 * breaks agreement with the server. Requests without fields have no layout here.
 */
#include "net/GameRequests.h"

#include "net/Wire.h"

namespace grumbleton {

void GameSelectHeroRequest::layout(Wire& wire) {
    wire(heroID);
}

void GameSelectRageAbilityRequest::layout(Wire& wire) {
    wire(rageSkillID);
}

void GamePlayCardRepuest::layout(Wire& wire) {
    wire(cardID, strengthened, targets);
}

void GamePlayDiscardCardIDRequest::layout(Wire& wire) {
    wire(cards);
}

void PlayerReleaseAbilityRequest::layout(Wire& wire) {
    wire(skillID, strengthened, targets, cards);
}

// The flag travels inverted: autoPlay true goes out as manualPlay false, and negating that again
// gives true. Working on a local keeps the member's meaning unchanged for the rest of the program.
void PlayerTrusteeshipRequest::layout(Wire& wire) {
    bool manualPlay = !autoPlay;
    wire(manualPlay);
    wire.assign(autoPlay, !manualPlay);
}

void PlayerChatSpecifiedInfoRequest::layout(Wire& wire) {
    wire(target, expressionID, kind);
}

// Each pick is written as its position followed by its card.
void CurrentPlayerSelectOtherPlayerCardRequest::layout(Wire& wire) {
    wire.list(picks, [](Wire& entry, auto& pick) { entry(pick.position, pick.cardID); });
}

void CurrentPlayerSelectedAGCardRequest::layout(Wire& wire) {
    wire(cardID);
}

void GamePlayerPlayCardWithPassivePlayCardPhaseRequest::layout(Wire& wire) {
    wire(cards, strengthened);
}

void GamePlayerReleaseAbilityWithPassivePlayCardPhaseRequest::layout(Wire& wire) {
    wire(skillID, strengthened, cards);
}

// An index of 258 would go out as 2, so indexes must stay within 0 to 255.
void GamePlayerSelectedCardNumberWhenServerAskPlayerRequest::layout(Wire& wire) {
    wire.lowByte(index);
}

void GamePlayerSelectedHeroWhenServerAskPlayerRequest::layout(Wire& wire) {
    wire.list(choices, [](Wire& entry, auto& choice) { entry.lowByte(choice); });
}

void GamePlayerPlaySelectedHandCardNumberWhenDiamondSwapCardRequest::layout(Wire& wire) {
    wire(handCardCount);
}

void GamePlayerReleasePassivePromptAbilityRequest::layout(Wire& wire) {
    wire(strengthened, targets, cards);
}

void GamePlayerSelectPreselectionHeroWhen1V1SelectHeroRequest::layout(Wire& wire) {
    wire(heroIDs);
}

void ClientSendSurpluseHandCardListInfoRequest::layout(Wire& wire) {
    wire(cards);
}

} // namespace grumbleton
