/*
 * Runs a popup's life: content and menu are built in `init`, the delay starts in `onEnter`, and
 * touches are then shared between the menu and the outside tap. Three flags carry the state:
 * whether the menu follows the current touch, whether an outside tap may count, and whether
 * closing has begun.
 */
#include "foundation/dialogs/DialogLayer.h"

#include <utility>

#include "foundation/dialogs/Popups.h"

namespace grumbleton {
namespace {

constexpr float kOutsideTouchDelay = 0.5F;

} // namespace

DialogLayer::DialogLayer(int priority) {
    enableTouch(priority, true);
}

bool DialogLayer::init() {
    // Content comes first, since it may push the items that the menu is made of.
    onInitDialog();
    initMenu();
    return true;
}

void DialogLayer::initMenu() {
    if (!pendingItems_.empty() && !menu_) {
        menu_ = addChild(Menu::create({pendingItems_.begin(), pendingItems_.end()}));
        pendingItems_.clear();
    }
}

void DialogLayer::onEnter() {
    ColorLayer::onEnter();
    scheduleOnce(&DialogLayer::setCanReceiveTouch, kOutsideTouchDelay);
}

void DialogLayer::setOutsideTap(Node* panel, NodeCallback onOutside) {
    outsidePanel_ = panel;
    onOutside_ = std::move(onOutside);
}

bool DialogLayer::takeOutsideTouch(const Touch& touch, const Rect& inside) {
    // The exchange stands last, so a touch inside the panel or during closing does not use up the
    // one reaction.
    return !closing_ && !inside.contains(touch.getLocation()) && std::exchange(mayReact_, false);
}

void DialogLayer::playAnimiateWhenCloseCurrentLayer() {
    closeOnce(sounds::kCloseWindowSmall);
}

void DialogLayer::closeOnce(std::string_view sound) {
    if (!std::exchange(closing_, true)) {
        closePopup(this, {this, &DialogLayer::removeThisLayerWhenClickCloseButtonCallBack}, sound);
    }
}

bool DialogLayer::onTouchBegan(const Touch& touch) {
    // Remembers whether the menu took this touch; later moves and the end go to it only then.
    menuTracking_ = menu_ && menu_->onTouchBegan(touch);
    if (outsidePanel_ && takeOutsideTouch(touch, outsidePanel_->getWorldBoundingBox())) {
        onOutside_(this);
    }
    return true;
}

void DialogLayer::onTouchMoved(const Touch& touch) {
    if (menuTracking_ && menu_) {
        menu_->onTouchMoved(touch);
    }
}

void DialogLayer::onTouchEnded(const Touch& touch) {
    if (std::exchange(menuTracking_, false) && menu_) {
        menu_->onTouchEnded(touch);
    }
}

void DialogLayer::onTouchCancelled(const Touch& touch) {
    if (std::exchange(menuTracking_, false) && menu_) {
        menu_->onTouchCancelled(touch);
    }
}

void EventDialogLayer::onTouchEnded(const Touch& touch) {
    if (!exempt_ || !exempt_->contains(touch.getLocation())) {
        callback_(nullptr);
    }
}

} // namespace grumbleton
