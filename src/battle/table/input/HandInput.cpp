/*
 * Turns touches on cards into a drag, and the drag into a drop on the table or a return to the
 * hand. A touch picks the focus card, a drag marks it Dragged and starts a timer that moves it,
 * and a release passes it to the temporary cards and the sender or lets it go. The focus in
 * CardZones and the card's temp state (Hand, Dragged, Temporary) decide what each callback may do.
 * Whatever ends a drag has to go through endDrag, which stops the timer and clears tips and halos.
 */
#include "battle/table/input/HandInput.h"

#include "battle/table/cards/CardRows.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/AnswerSender.h"
#include "battle/table/input/AnswerState.h"
#include "battle/table/input/DropHalos.h"
#include "battle/table/input/Playability.h"
#include "battle/table/show/TableTips.h"
#include "battle/table/show/TableTutorial.h"
#include "widgets/CardSprite.h"

namespace grumbleton {
namespace {

constexpr const char* kFollowTimer = "follow the finger";
constexpr int kFannedZ = 500;
constexpr int kDescribedZ = 999;

/// The touchable card that is drawn on top at the point, or null.
CardSprite* findTopCard(const CardSprites& cards, Point location) {
    CardSprite* top = nullptr;
    for (CardSprite* card : cards) {
        // Only a strictly higher card replaces the one found, so of two cards with equal z the
        // earlier in the list wins.
        if (card->getIsCanTouch() && card->getBoundingBox().contains(location) &&
            (top == nullptr || card->getZOrder() > top->getZOrder())) {
            top = card;
        }
    }
    return top;
}

} // namespace

void HandInput::adopt(CardSprite* card) {
    card->registTouchEventListener(
        {this, &HandInput::funcHandCardTouch}, {this, &HandInput::funcHandCardDrag},
        {this, &HandInput::funcHandCardRelease}, {this, &HandInput::funcDoubleClickHandCard});
    card->setIsEventLongPress(true);
    // A card from a popup would otherwise go on swallowing the table's touches.
    card->enableTouch(table_priority::kCard, false);
}

void HandInput::setCardTouchEnableFunc() {
    for (CardSprite* card : zones().hand()) {
        card->setIsCanTouch(true);
    }
}

bool HandInput::isDragging() const {
    const CardSprite* focus = zones().getFocus();
    return focus != nullptr && focus->getTempState() == HandCardOrOther::Dragged;
}

bool HandInput::isDraggingOver(const Rect& box) const {
    return isDragging() && zones().getFocus()->getWorldBoundingBox().intersects(box);
}

void HandInput::funcHandCardTouch(Node* card) {
    // While a card is in the air, a touch on another card must not take the focus from it.
    if (!isDragging()) {
        updateHandCardDrag(static_cast<CardSprite*>(card)->getTouchLocation());
    }
}

void HandInput::updateHandCardDrag(Point location) {
    // The hand is searched first, so a lifted card is found only where no touchable hand card lies
    // under the finger.
    CardSprite* const inHand = findTopCard(zones().hand(), location);
    CardSprite* const touched = inHand ? inHand : findTopCard(zones().temporary(), location);
    if (touched == nullptr) {
        return;
    }
    // Compared before setFocus, since afterwards the two would always be equal and the hand would
    // never fan out.
    const bool changed = touched != zones().getFocus();
    zones().setFocus(touched);
    if (inHand != nullptr && changed) {
        cardTouched(inHand);
    }
    if (changed && tips().isDescribingCard()) {
        tips().funcCardDescirbWindow(touched);
    }
}

// The touched card gets the highest z and the others fall off with distance. With five cards and
// index 2 touched, it gets 505, indexes 1 and 3 get 504, and 0 and 4 get 503. A card that is not
// in the hand changes nothing.
void HandInput::cardTouched(CardSprite* card) {
    const CardSprites& hand = zones().hand();
    const int touched = hand.indexOf(card);
    if (touched < 0) {
        return;
    }
    std::vector<RowCard> fanned;
    for (int index = 0; index < hand.count(); ++index) {
        const int distance = std::abs(touched - index);
        const Point place =
            cardPlace(ListTypeHand, index, hand.count(), card->getWidth(), winSize());
        fanned.push_back(
            {place.x, fannedScale(distance), kFannedZ + hand.count() - distance, distance == 0});
    }
    // The names are set first: how low each reaches decides how far its card rises.
    zones().showHandNames(fanned);
    for (int index = 0; index < hand.count(); ++index) {
        const RowCard& fan = fanned[static_cast<std::size_t>(index)];
        CardSprite* const each = hand[index];
        // Stops the moves of an earlier fan, which would otherwise compete with the new ones when
        // the finger slides quickly from card to card.
        each->stopAllActions();
        each->setZOrder(fan.z);
        each->runAction(spawn(rotateTo(0.1F, 0), scaleTo(0.03F, fan.scale),
                              moveTo(0.1F, {fan.x, fannedY(fan.scale, each->nameDepth())})));
    }
    zones().keepId();
}

void HandInput::funcDoubleClickHandCard(Node* card) {
    CardSprite* const focus = zones().getFocus();
    if (card == focus && focus->getTempState() == HandCardOrOther::Hand) {
        focus->setZOrder(kDescribedZ);
        tips().funcCardDescirbWindow(focus);
    }
}

void HandInput::funcHandCardDrag(Node* card) {
    tips().delCardDescirbWindow();
    CardSprite* const focus = zones().getFocus();
    // Only a card still in the hand starts a drag. Repeated drag callbacks find it Dragged already
    // and stop here, so the halos and the timer are set up once.
    if (card != focus || focus->getTempState() != HandCardOrOther::Hand) {
        return;
    }
    focus->stopAllActions();
    focus->setTempState(HandCardOrOther::Dragged);
    focus->showWholeName();
    // An unplayable card can be dragged too, but it gets a tip with the reason in place of the
    // halos.
    if (mayDrop(*focus)) {
        halos().displayHalo(*focus);
    } else {
        tips().showCantPlayTip(static_cast<int>(whyNot(*focus)));
    }
    layer().schedule(kFollowTimer, {this, &HandInput::updateHandCardMove});
    // Called once directly so that the card's position and the lit zone are right at once, without
    // waiting for the timer.
    updateHandCardMove();
}

void HandInput::updateHandCardMove() {
    // The focus can be taken away or change its state between two ticks; the timer then ends
    // itself here.
    if (!isDragging()) {
        endDrag();
        return;
    }
    CardSprite* const card = zones().getFocus();
    const Point location = card->getTouchLocation();
    // A finger that leaves the window counts as a release, so the card cannot stay stuck in the
    // air.
    if (!Rect({}, winSize()).contains(location)) {
        funcHandCardRelease(card);
        return;
    }
    card->setPosition(location);
    card->setScale(draggedScale(location.y));
    if (!mayDrop(*card)) {
        return;
    }
    if (!halos().isShowing()) {
        // The prompt came while the card was already in the air.
        tips().delCantPlayTip();
        halos().displayHalo(*card);
    }
    halos().highLight(halos().checkCardDropInTable(location), *card);
}

void HandInput::funcHandCardRelease(Node* node) {
    auto* const card = static_cast<CardSprite*>(node);
    const bool lifted = card->getTempState() == HandCardOrOther::Temporary;
    // During the tutorial a lifted focus card stays on the table and cannot be taken back by
    // touching it.
    if (lifted && state().guide.isGuiding() && card == zones().getFocus()) {
        return;
    }
    if (lifted) {
        tutorial().notify(GuideEvent::CardTakenBack, detailTypeById(card->getCardId()));
    }
    tips().delCardDescirbWindow();
    // A card that was touched but not dragged ends here and keeps the focus, so the hand stays
    // fanned round it.
    if (card != zones().getFocus() || card->getTempState() == HandCardOrOther::Hand) {
        return;
    }
    if (lifted) {
        releaseTempCard(card);
    } else {
        releaseHandCard(*card);
    }
    zones().setFocus(nullptr);
    zones().updateHandCard(0.1F);
}

void HandInput::releaseTempCard(CardSprite* card) {
    // Once the answer has been sent its cards are fixed. The caller still clears the focus and
    // lays the hand out again.
    if (!answer().sent) {
        sender().outOfTemp(card);
    }
}

void HandInput::releaseHandCard(CardSprite& card) {
    const DropZone zone =
        mayDrop(card) ? halos().checkCardDropInTable(card.getTouchLocation()) : DropZone::None;
    const GuideState& guide = state().guide;
    // A guide that wants a raised drop refuses the normal zone, and the card is let go as if it
    // had missed the table.
    if (zone == DropZone::None ||
        (zone == DropZone::Normal && guide.isGuiding() && guide.raisedDrop)) {
        card.setCardPositionForHand(-1);
        letGo();
        return;
    }
    // The zone was worked out before endDrag, which normally removes the halos that
    // checkCardDropInTable depends on. Lighting it once more sets the card's own glow to match the
    // drop; the reset dims the zones but leaves that glow.
    halos().highLight(zone, card);
    endDrag();
    // Stored before the card joins the temporary cards, because from then on checkCardDropInTable
    // holds further cards to this choice.
    answer().strengthened = zone == DropZone::Rage;
    zones().inToTemp();
    sender().onCardDropped();
}

void HandInput::letGo() {
    if (isDragging()) {
        // The glow hangs on the card, out of reach of endDrag, and has to go while the focus still
        // names the card.
        zones().getFocus()->removeChildByTag(card_tag::kStrongGlow);
        endDrag();
    }
    zones().setFocus(nullptr);
}

void HandInput::endDrag() {
    layer().unschedule(kFollowTimer);
    tips().delCantPlayTip();
    if (!state().guide.demandsStrengthening()) {
        halos().removeAllHaloAndReset();
    }
}

// Asked again on every move, as a prompt may arrive or end while the card is in the air.
bool HandInput::mayDrop(const CardSprite& card) const {
    return answer().canPlay && !answer().sent && !state().autoPlay &&
           isLocalSeat(state().currentSeat) && card.getIsCanPlay();
}

// The first reason that fits wins, so the general ones come before the card's own: a card held out
// of turn reports NotYourTurn whatever tip it carries.
CantPlayTip HandInput::whyNot(const CardSprite& card) const {
    if (!state().inPlay || !isLocalSeat(state().currentSeat)) {
        return CantPlayTip::NotYourTurn;
    }
    if (answer().hasSkill()) {
        return CantPlayTip::SkillInUse;
    }
    if (state().currentPhase == GamePhaseInactive) {
        return state().choicePopup && state().choicePopup->isRunning()
                   ? CantPlayTip::PopupOpen
                   : tipForAskedKind(answer().askedKind.value_or(ANYCARD));
    }
    if (!answer().canPlay) {
        return CantPlayTip::NotNow;
    }
    const int own = card.getCantPlayTipId();
    // Ids below 1 carry no reason of the card's own. They become Other, so the cast sees only ids
    // from 1 up.
    return own < 1 ? CantPlayTip::Other : static_cast<CantPlayTip>(own);
}

} // namespace grumbleton
