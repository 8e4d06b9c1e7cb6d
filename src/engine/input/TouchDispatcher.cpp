/*
 * Routes one touch at a time, and wheel turns, to registered nodes. The start of a touch picks its
 * claimants, which then get its moves and its end or cancel; finish clears the state for both
 * endings. Loops run over copies of the lists, but the records in them are shared, so a node
 * removed by a callback reads as null and is skipped.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "base/Singleton.h"
#include "engine/scene/Node.h"

namespace grumbleton::engine {

TouchDispatcher& TouchDispatcher::shared() {
    return *Singleton<TouchDispatcher>::getInstance();
}

TouchDispatcher::Handlers TouchDispatcher::inDispatchOrder() const {
    // Reversing first lets the stable sort put the newest node ahead among equals: A(0), B(0),
    // C(-1), added in that order, are asked as C, B, A.
    Handlers order(handlers_.rbegin(), handlers_.rend());
    std::ranges::stable_sort(order, {},
                             [](const auto& handler) { return handler->node->getTouchPriority(); });
    return order;
}

void TouchDispatcher::touchBegan(Point location) {
    // An unfinished touch is cancelled even while dispatch is off.
    touchCancelled();
    if (!enabled_) {
        return;
    }
    const Touch touch(location);
    touch_ = touch;
    for (const auto& handler : inDispatchOrder()) {
        const Ref<Node> node = handler->node;
        if (node && node->onTouchBegan(touch)) {
            claimants_.push_back(handler);
            if (node->isSwallowingTouches()) {
                return;
            }
        }
    }
}

void TouchDispatcher::touchMoved(Point location) {
    if (!touch_) {
        return;
    }
    touch_->advanceTo(location);
    const Touch touch = *touch_;
    for (const auto& handler : Handlers(claimants_)) {
        if (const Ref<Node> node = handler->node; node && touch_) {
            node->onTouchMoved(touch);
        }
    }
}

void TouchDispatcher::touchEnded(Point location) {
    if (touch_) {
        touch_->advanceTo(location);
    }
    finish(&Node::onTouchEnded);
}

void TouchDispatcher::touchCancelled() {
    finish(&Node::onTouchCancelled);
}

void TouchDispatcher::finish(void (Node::*event)(const Touch&)) {
    // Both members are emptied before any callback runs, so a new touch begun by one is not wiped
    // here.
    const std::optional<Touch> touch = std::exchange(touch_, std::nullopt);
    for (const auto& handler : std::exchange(claimants_, {})) {
        if (const Ref<Node> node = handler->node; node && touch) {
            (*node.*event)(*touch);
        }
    }
}

void TouchDispatcher::wheelTurned(Point location, Point notches) {
    if (!enabled_) {
        return;
    }
    for (const auto& handler : inDispatchOrder()) {
        if (const Ref<Node> node = handler->node; node && node->onWheel(location, notches)) {
            return;
        }
    }
}

std::vector<Node*> TouchDispatcher::getClaimants() const {
    std::vector<Node*> nodes;
    for (const auto& handler : claimants_) {
        if (handler->node != nullptr) {
            nodes.push_back(handler->node);
        }
    }
    return nodes;
}

void TouchDispatcher::add(Node* node) {
    // Adding a node again moves it to the newest place and, with a fresh record, drops its hold on
    // the current touch.
    remove(node);
    handlers_.push_back(std::make_shared<Handler>(Handler{node}));
}

void TouchDispatcher::remove(Node* node) {
    const auto found = std::ranges::find(handlers_, node, &Handler::node);
    if (found != handlers_.end()) {
        (*found)->node = nullptr;
        handlers_.erase(found);
    }
}

// Forgets the touch and its claimants without sending a cancel, and turns dispatch back on.
void TouchDispatcher::reset() {
    *this = {};
}

} // namespace grumbleton::engine
