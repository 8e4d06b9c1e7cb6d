#include "foundation/scroll/ScrollFoot.h"

#include <algorithm>
#include <cmath>

namespace grumbleton {

ScrollFoot* ScrollFoot::attach(ScrollView* view, std::string_view picture) {
    Node* parent = view->getParent();
    if (parent == nullptr) {
        return nullptr;
    }
    auto* foot = make<ScrollFoot>(view, picture);
    if (foot == nullptr) {
        return nullptr;
    }
    parent->addChildAt(foot, view->getPosition(), view->getZOrder() + 1);
    view->setDelegate(foot);
    foot->scrollViewDidScroll(view);
    return foot;
}

ScrollFoot::ScrollFoot(ScrollView* view, std::string_view picture)
    : view_(view), picture_(picture) {}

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
    setScale(view->getScaleX(), view->getScaleY());
    return true;
}

void ScrollFoot::scrollViewDidScroll(ScrollView* view) {
    Sprite* sprite = sprite_.get();
    if (sprite == nullptr) {
        return;
    }
    // The offset is 0 when the content's end stands at the window's foot.
    const float below = -view->getContentOffset().y;
    const float shown = std::clamp(below / std::max(sprite->getHeight(), 1.0F), 0.0F, 1.0F);
    sprite->setOpacity(static_cast<std::uint8_t>(std::lround(shown * 255)));
}

} // namespace grumbleton
