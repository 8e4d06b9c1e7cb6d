/*
 * Fades a picture in and out over a scroll window's foot, and optionally a second one at its head,
 * by how much content lies beyond each edge. The attach call builds the node beside the view,
 * registers it as the view's delegate and triggers a first pass. From then on each scroll report
 * turns the offset into two distances, and each distance becomes an opacity.
 */
#include "foundation/scroll/ScrollFoot.h"

#include <algorithm>
#include <cmath>

namespace grumbleton {

namespace {

void showFor(Sprite* sprite, float distance) {
    if (sprite != nullptr) {
        // The picture's own height is the fade distance: at height 40, 10 units of hidden content
        // give 0.25, so opacity 64. The floor of 1 avoids dividing by zero.
        const float shown = std::clamp(distance / std::max(sprite->getHeight(), 1.0F), 0.0F, 1.0F);
        sprite->setOpacity(static_cast<std::uint8_t>(std::lround(shown * 255)));
    }
}

} // namespace

ScrollFoot* ScrollFoot::attach(ScrollView* view, std::string_view picture,
                               std::string_view headPicture) {
    Node* parent = view->getParent();
    if (parent == nullptr) {
        return nullptr;
    }
    auto* foot = make<ScrollFoot>(view, picture, headPicture);
    if (foot == nullptr) {
        return nullptr;
    }
    parent->addChildAt(foot, view->getPosition(), view->getZOrder() + 1);
    view->setDelegate(foot);
    // Sets the opacities for the starting offset; without it they would wait for the first scroll.
    foot->scrollViewDidScroll(view);
    return foot;
}

ScrollFoot::ScrollFoot(ScrollView* view, std::string_view picture, std::string_view headPicture)
    : view_(view), picture_(picture), headPicture_(headPicture) {}

bool ScrollFoot::init() {
    if (!Node::init()) {
        return false;
    }
    ScrollView* view = view_.get();
    Sprite* sprite = Sprite::create(picture_);
    if (view == nullptr || sprite == nullptr) {
        return false;
    }
    const float width = view->getViewSize().width;
    sprite->setAnchorPoint({0.5F, 0});
    sprite->setScale(width / std::max(sprite->getWidth(), 1.0F), 1);
    sprite_ = addChildAt(sprite, {width / 2, 0});
    if (!headPicture_.empty()) {
        Sprite* head = Sprite::create(headPicture_);
        if (head == nullptr) {
            return false;
        }
        head->setAnchorPoint({0.5F, 0});
        // The negative scale flips the picture about its bottom anchor, so it hangs down from the
        // window's top edge.
        head->setScale(width / std::max(head->getWidth(), 1.0F), -1);
        head_ = addChildAt(head, {width / 2, view->getViewSize().height});
    }
    setScale(view->getScaleX(), view->getScaleY());
    return true;
}

void ScrollFoot::scrollViewDidScroll(ScrollView* view) {
    // The offset is 0 when the content's end stands at the window's foot, and the window's
    // height less the content's when its start stands at the top.
    const float offset = view->getContentOffset().y;
    showFor(sprite_.get(), -offset);
    // With a window of 300 and content of 1000, offset -700 gives 0 here and 700 at the foot.
    showFor(head_.get(), view->getContentSize().height - view->getViewSize().height + offset);
}

} // namespace grumbleton
