/*
 * Walks two rings, of roles and of ids, in step and slides the card in with each new page. A
 * subclass adds the card and both buttons before touches arrive, since the slide and the touch
 * test use all three.
 */
#include "battle/panels/PlayerPager.h"

#include "foundation/touch/LabelledButtons.h"

namespace grumbleton {

// The heads are taken from the members, as the parameters have been moved from by then; this
// relies on the rings being declared before role_ and id_.
PlayerPager::PlayerPager(int priority, RoleRing roles, IdRing ids)
    : DialogLayer(priority),
      roles_(std::move(roles)),
      ids_(std::move(ids)),
      role_(roles_.getHead()),
      id_(ids_.getHead()) {}

bool PlayerPager::init() {
    return role_ != nullptr && id_ != nullptr && DialogLayer::init();
}

void PlayerPager::addCard(Node* card) {
    cardRest_ = {winWidth() / 2, kCardBottom + card->getHeight() / 2};
    card_ = addChildAt(card, cardRest_);
    showPage(role_->value, id_->value);
}

void PlayerPager::addPageButtons(ZoomInOutPlusLabelButtonSprite* left, float leftX,
                                 ZoomInOutPlusLabelButtonSprite* right, float rightX) {
    left_ = addChildAt(left, {leftX, winHeight() / 2});
    left->registSubButtonClickDelegate({this, &PlayerPager::runMoveRightOneScreen});
    right_ = addChildAt(right, {rightX, winHeight() / 2});
    right->registSubButtonClickDelegate({this, &PlayerPager::runMoveLeftOneScreen});
}

void PlayerPager::runMoveRightOneScreen() {
    // Both rings move together, or the page would pair one seat's role with another's id.
    role_ = role_->next;
    id_ = id_->next;
    slideIn(1, left_, right_);
}

void PlayerPager::runMoveLeftOneScreen() {
    role_ = role_->previous;
    id_ = id_->previous;
    slideIn(-1, right_, left_);
}

void PlayerPager::slideIn(float direction, TouchSprite* pressed, TouchSprite* other) {
    showPage(role_->value, id_->value);
    pressed->setIsCanTouch(false);
    // Pressing the other button during a slide is allowed. stopAllActions then drops the earlier
    // slide with its final call, so the button that call would have freed is freed here.
    other->setIsCanTouch(true);
    card_->stopAllActions();
    // For direction 1 the card starts 150 left of its rest, overshoots it by 10 and settles back.
    card_->setPosition(cardRest_ - Point{150 * direction, 0});
    card_->runAction(
        sequence(spawn(moveTo(0.2F, cardRest_ + Point{10 * direction, 0}), scaleTo(0.2F, 0.95F, 1)),
                 spawn(moveTo(0.15F, cardRest_), scaleTo(0.15F, 1)),
                 call(pressed, [pressed] { pressed->setIsCanTouch(true); })));
}

bool PlayerPager::onTouchBegan(const Touch& touch) {
    // A locked button means that the card is still moving, and an outside touch does not close the
    // popup then.
    const bool isSliding = !left_->getIsCanTouch() || !right_->getIsCanTouch();
    if (!isSliding && DialogLayer::onTouchBegan(touch) && takeOutsideTouch(touch, cardArea())) {
        close();
    }
    return true;
}

} // namespace grumbleton
