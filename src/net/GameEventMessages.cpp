/*
 * Defines the body of each game event message as a list of fields handed to Wire. The order of the
 * arguments is the format, so reordering, adding or removing one breaks the exchange with a peer
 * that still uses the old list. Small values that share a byte go through Wire::packed, where the
 * bit widths have to add up to the size of the packed type.
 */
#include "net/GameEventMessages.h"

#include "net/Wire.h"

namespace grumbleton {

void PlayerEnterCertainStageResponse::layout(Wire& wire) {
    wire(m_SeatNumber, m_GameStageID);
}

void SelfPlayerGotCardIDResponse::layout(Wire& wire) {
    // Carries the cards themselves, whereas the message for the other players below gives just a
    // seat and a count.
    wire(cards);
}

void OtherPlayerGotCardIDResponse::layout(Wire& wire) {
    wire(seat, cardCount);
}

void SpecifiedPlayerJudgeCardGotResponse::layout(Wire& wire) {
    wire(seat, judgedID, judgementCard, forSkill);
}

void SpecifiedPlayerJudgeCardResultGotResponse::layout(Wire& wire) {
    wire(seat, judgeType, judgedID, takesEffect);
}

void GameSpecifiedPlayerDiscardCardIDGotResponse::layout(Wire& wire) {
    wire(seat, cards);
}

void GameSpecifiedPlayerPlayCardResponse::layout(Wire& wire) {
    wire(seat, targets, cards, strengthened);
}

void PlayerLoseBloodResponse::layout(Wire& wire) {
    // Fills the seven bits beside the flag. It is a named variable so that it can be passed to
    // Wire::bits like a field, and its zero keeps those bits defined when the message is written.
    std::uint8_t unusedBits = 0;
    wire(seat, change);
    // 7 + 1 bits make up the whole byte.
    wire.packed<std::uint8_t>(Wire::bits(unusedBits, 7), Wire::bits(bySkill, 1));
}

void PlayerLoseAngerResponse::layout(Wire& wire) {
    wire(m_SeatNumber, m_PlayerLoseAngerNumber);
}

void PlayerEnterCertainStatusResponse::layout(Wire& wire) {
    wire(m_SeatNumber, m_PlayStatusID, otherSeat);
}

void GameSpecifiedPlayerReleaseAbilityGotResponse::layout(Wire& wire) {
    // Same order as a played card, with skillID inserted after the seat.
    wire(seat, skillID, targets, cards, strengthened);
}

void ServerBroadcastCertainPlayerGetNCardFromCertainPlaceResponse::layout(Wire& wire) {
    wire(place, seat, cards);
}

void BroadcardBuffListResponse::layout(Wire& wire) {
    wire(buffIDs);
}

void ServerSendClientSurplusedHandCardListInfoResponse::layout(Wire& wire) {
    wire(seat, cards);
}

void BroadcardAGCanSelectCardListResponse::layout(Wire& wire) {
    wire(cards);
}

void NoticePlayerCanSelectAGCardResponse::layout(Wire& wire) {
    wire(seat);
}

void BroadcardCertainPlayerSelectAGCardResponse::layout(Wire& wire) {
    wire(seat, cardID);
}

void NoticeClientShuffleResponse::layout(Wire& wire) {
    wire(drawPileSize);
}

void BroadcardPlayerGotCardFromDiscardPileResponse::layout(Wire& wire) {
    wire(seat, cards);
}

void BroadcardPlayerGotCardFromOtherPlayerResponse::layout(Wire& wire) {
    // The giver comes before the receiver; swapping them would reverse the direction of the
    // transfer.
    wire(givingSeat, receivingSeat, cards);
}

void ServerNoticeClientCertainContinuePhaseEndResponse::layout(Wire& wire) {
    wire(endType);
}

void NoticeSelfNeedPlayCardDetailTypeResponse::layout(Wire& wire) {
    wire(seat, cardKind, cause, cardCount);
}

void NoticeSelfNeedPlayCardSuitResponse::layout(Wire& wire) {
    wire(seat, suit);
}

void AskSelfWhetherUseSpecifiedAbilityResponse::layout(Wire& wire) {
    wire(seat, skillID);
}

void NoticeSelfDiscardSpecifiedNumCardResponse::layout(Wire& wire) {
    wire(seat, cardCount, reason);
}

void NoticeSelfSelectOtherPlayerCardResponse::layout(Wire& wire) {
    // One byte holds 5 + 1 + 1 + 1 bits. Five bits cover the values 0 to 31, so a targetSeat of 32
    // would not fit. The three flags are independent, so several places can be open to selection
    // at once.
    wire.packed<std::uint8_t>(Wire::bits(targetSeat, 5), Wire::bits(fromHand, 1),
                              Wire::bits(fromEquipment, 1), Wire::bits(fromJudgeZone, 1));
    wire(cardCount, shownCards);
}

void NoticePlayerNeedPlayPeachCardResponse::layout(Wire& wire) {
    wire(seat);
}

void NoticePlayerNeedPlayBluffCardResponse::layout(Wire& wire) {
    wire(seat);
}

void NoticePlayerNeedPlayAGCardResponse::layout(Wire& wire) {
    wire(seat);
}

void OtherPlayerChatSpecifiedInfoGotResponse::layout(Wire& wire) {
    wire(sender, target, expressionID, kind);
}

} // namespace grumbleton
