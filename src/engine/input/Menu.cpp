/*
 * Runs a menu in which at most one item is selected while a touch is down. Began and moved touches
 * both go through itemAt() and select(), so the selection follows the finger from item to item.
 * Lifting it activates whatever is selected then, which is nothing if the finger has slid off.
 */
#include "engine/input/Menu.h"

#include "engine/actions/Actions.h"

namespace grumbleton::engine {

MenuItem* MenuItem::create(Node* face, NodeCallback callback) {
    return make<MenuItem>(face, std::move(callback));
}

MenuItem::MenuItem(Node* face, NodeCallback callback) : callback_(std::move(callback)) {
    setAnchorPoint(kAnchorCenter);
    if (face != nullptr) {
        setContentSize(face->getBoundingBox().size);
        face->setAnchorPoint(kAnchorCenter);
        addChildAt(face, getContentCenter());
    }
}

void MenuItem::setSelected(bool selected) {
    constexpr int kZoomTag = -7001;
    // A quick press and release would otherwise leave two zooms pulling at the scale. The targets
    // are absolute, 1.2 or 1.0, so interrupted zooms do not add up.
    stopActionByTag(kZoomTag);
    runAction(scaleTo(0.1f, selected ? 1.2f : 1.0f), kZoomTag);
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    Menu* menu = make<Menu>();
    for (MenuItem* item : items) {
        menu->addChild(item);
    }
    return menu;
}

Menu::Menu() {
    enableTouch(kTouchPriority, true);
}

MenuItem* Menu::itemAt(Point location) const {
    // Where items overlap, the first in child order wins.
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item != nullptr && item->isEnabled() && item->isVisibleInTree() &&
            item->containsWorldPoint(location)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selected_) {
        return;
    }
    // Held weakly, so an item destroyed during the touch reads as null and is skipped here.
    if (selected_) {
        selected_->setSelected(false);
    }
    selected_ = item;
    if (item != nullptr) {
        item->setSelected(true);
    }
}

bool Menu::onTouchBegan(const Touch& touch) {
    select(itemAt(touch.getLocation()));
    return selected_ != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    select(itemAt(touch.getLocation()));
}

void Menu::onTouchEnded(const Touch&) {
    MenuItem* item = selected_;
    // Deselecting comes before activate(), so the callback runs with no selection left in the
    // menu.
    select(nullptr);
    if (item != nullptr) {
        item->activate();
    }
}

void Menu::onTouchCancelled(const Touch&) {
    select(nullptr);
}

} // namespace grumbleton::engine
