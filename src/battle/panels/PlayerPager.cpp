#include "battle/panels/PlayerPager.h"

#include "foundation/touch/LabelledButtons.h"

namespace grumbleton {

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
    left->registSubButtonClickDelegate({this, [this] { turnPage(true); }});
    right_ = addChildAt(right, {rightX, winHeight() / 2});
    right->registSubButtonClickDelegate({this, [this] { turnPage(false); }});
}

void PlayerPager::turnPage(bool toNext) {
    role_ = toNext ? role_->next : role_->previous;
    id_ = toNext ? id_->next : id_->previous;
    showPage(role_->value, id_->value);

    TouchSprite* pressed = toNext ? left_ : right_;
    left_->setIsCanTouch(!toNext);
    right_->setIsCanTouch(toNext);
    const float direction = toNext ? 1 : -1;
    card_->stopAllActions();
    card_->setPosition(cardRest_ - Point{150 * direction, 0});
    card_->runAction(
        sequence(spawn(moveTo(0.2F, cardRest_ + Point{10 * direction, 0}), scaleTo(0.2F, 0.95F, 1)),
                 spawn(moveTo(0.15F, cardRest_), scaleTo(0.15F, 1)),
                 call(pressed, [pressed] { pressed->setIsCanTouch(true); })));
}

bool PlayerPager::onTouchBegan(const Touch& touch) {
    const bool isSliding = !left_->getIsCanTouch() || !right_->getIsCanTouch();
    if (!isSliding && DialogLayer::onTouchBegan(touch) && takeOutsideTouch(touch, cardArea())) {
        close();
    }
    return true;
}

} // namespace grumbleton
