/*
 * Keeps the tree of things on screen: where each node lies, how it looks, which actions, timers
 * and touches it has, and in what order it is drawn. A parent owns its children through references
 * and keeps them sorted by z, while a child points back with a plain pointer that must be cleared
 * when the two part. Setters record a change, the transform is worked out again when next asked
 * for, and a change climbs to the root so that cached pictures and notes above it are renewed.
 * Entering and leaving pass down the tree through hooks that may themselves alter it, so those
 * walks go over copies and check again before they act.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Changes.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DrawingCache.h"

namespace grumbleton::engine {

Node::Node() = default;

Node::~Node() {
    disableTouch();
    unscheduleAll();
    // Runs and timers are shared with their managers and may outlive the node, so their pointers
    // to it are cleared. Children that something else still holds are left without a parent.
    for (const auto& run : actions_) {
        run->target = nullptr;
    }
    for (Node* child : children_) {
        child->parent_ = nullptr;
    }
}

// Placement

void Node::setPosition(Point position) {
    changePlacement(position_, position);
}

void Node::setAnchorPoint(Point anchor) {
    changePlacement(anchor_, anchor);
}

Point Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    changePlacement(ignoreAnchor_, ignore);
}

void Node::setContentSize(Size size) {
    changePlacement(contentSize_, size);
}

void Node::setScale(float x, float y) {
    changePlacement(scaleX_, x);
    changePlacement(scaleY_, y);
}

void Node::setRotation(float degrees) {
    changePlacement(rotation_, degrees);
}

void Node::setSkewX(float degrees) {
    changePlacement(skewX_, degrees);
}

void Node::setSkewY(float degrees) {
    changePlacement(skewY_, degrees);
}

void Node::setOrbit(float angle, float direction) {
    // The orbit changes the look and not the placement: it is applied in `visit` alone, so
    // bounding boxes, world points and touch tests take no notice of it.
    changeLook(orbitAngle_, angle);
    changeLook(orbitDirection_, direction);
}

// Spaces

const Transform& Node::getNodeToParentTransform() const {
    // The stored transform is used until a change of placement marks it stale; the test clears the
    // mark in the same move. A point is skewed first, then scaled, then rotated, and moved last.
    if (!std::exchange(transformStale_, false)) {
        return transform_;
    }
    Transform shape = Transform::scaling(scaleX_, scaleY_);
    if (rotation_ != 0) {
        shape = Transform::rotation(rotation_) * shape;
    }
    if (skewX_ != 0 || skewY_ != 0) {
        shape =
            shape * Transform{1, std::tan(toRadians(skewY_)), std::tan(toRadians(skewX_)), 1, 0, 0};
    }
    const Point anchor = getAnchorPointInPoints();
    // Puts the anchor at the position, or the unscaled bottom left corner there when the anchor is
    // ignored. With size 100 by 40, a centred anchor, scale 2 and position (10, 10), the origin is
    // (10 - 100, 10 - 40) = (-90, -30); ignoring the anchor adds (50, 20) and gives (-40, -10), so
    // the node still grows about its centre.
    const Point origin = (ignoreAnchor_ ? anchor : Point{}) - shape.apply(anchor) + position_;
    transform_ = {shape.a, shape.b, shape.c, shape.d, origin.x, origin.y};
    return transform_;
}

Transform Node::getNodeToWorldTransform() const {
    const Transform& toParent = getNodeToParentTransform();
    return parent_ != nullptr ? parent_->getNodeToWorldTransform() * toParent : toParent;
}

Point Node::convertToWorldSpace(Point local) const {
    return getNodeToWorldTransform().apply(local);
}

Point Node::convertToNodeSpace(Point world) const {
    return getNodeToWorldTransform().inverse().apply(world);
}

Point Node::convertToWorldSpaceFromAnchor(Point local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Point Node::convertToNodeSpaceFromAnchor(Point world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Point Node::getWorldPosition() const {
    // The position is already in the parent's space, so the parent converts it, not this node.
    return parent_ != nullptr ? parent_->convertToWorldSpace(position_) : position_;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().bounds({Point{}, contentSize_});
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().bounds({Point{}, contentSize_});
}

bool Node::containsWorldPoint(Point world) const {
    // The point is brought into the node's own space, so a rotated or skewed node is tested by its
    // true outline and not by the larger upright box around it.
    return Rect{Point{}, contentSize_}.contains(convertToNodeSpace(world));
}

// Appearance

bool Node::isVisibleInTree() const {
    return visible_ && (parent_ == nullptr || parent_->isVisibleInTree());
}

Color Node::getDisplayedColor() const {
    // The parent's switch decides whether its colour reaches this node, and the climb stops at the
    // first parent that does not pass it on.
    if (parent_ == nullptr || !parent_->cascadeColor_) {
        return color_;
    }
    const Color outer = parent_->getDisplayedColor();
    return {color_.r * outer.r / 255, color_.g * outer.g / 255, color_.b * outer.b / 255};
}

int Node::getDisplayedOpacity() const {
    if (parent_ == nullptr || !parent_->cascadeOpacity_) {
        return opacity_;
    }
    // Whole-number arithmetic rounds down at every level: 128 within a parent shown at 128 gives
    // 64, and 128 within that gives 32.
    return opacity_ * parent_->getDisplayedOpacity() / 255;
}

Rgba Node::getVertexColor() const {
    return Rgba(getDisplayedColor(), getDisplayedOpacity()).premultiplied();
}

// Tree

void Node::attachChild(Node* child, int z, int tag) {
    // A loop in the tree would send the climbs to the root round without end, and its nodes would
    // keep each other alive.
    for (const Node* ancestor = this; ancestor != nullptr; ancestor = ancestor->parent_) {
        if (ancestor == child) {
            logError("A node cannot be added to itself or to one of its descendants");
            return;
        }
    }
    // Leaves the old parent without cleanup, so actions and timers survive the move.
    child->removeFromParent(false);
    child->z_ = z;
    child->tag_ = tag;
    child->parent_ = this;
    insertInOrder(child);
    markChanged();
    // Under a parent that is not running the child waits, and enters with it in `onEnter`.
    if (running_) {
        sendEnter(*child);
        if (transitionFinished_) {
            sendTransitionFinished(*child);
        }
    }
}

void Node::insertInOrder(Ref<Node> child) {
    // A child goes after its siblings of equal z, so the one added later is drawn over them: 0 put
    // into 0, 0, 5 takes the third place.
    const auto place = std::ranges::upper_bound(children_, child->z_, {},
                                                [](const Ref<Node>& other) { return other->z_; });
    children_.insert(place, std::move(child));
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::getTag);
    return found != children_.end() ? found->get() : nullptr;
}

std::vector<Node*> Node::getChildren() const {
    // A copy, so callers may add and remove children while walking it. Those removed meanwhile are
    // kept until the end of the frame, so the pointers hold for that long.
    return {children_.begin(), children_.end()};
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child == nullptr || child->parent_ != this) {
        return;
    }
    // The parent's may be the last reference, and the child may be removed from within its own
    // callback. The exit hook below still finds it attached.
    child->keepUntilEndOfFrame();
    sendExit(*child);
    if (cleanup) {
        child->cleanup();
    }
    // Its hooks may have moved it elsewhere already.
    if (child->parent_ == this) {
        child->parent_ = nullptr;
        std::erase(children_, child);
        markChanged();
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(findChild(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    for (Node* child : getChildren()) {
        removeChild(child, cleanup);
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_ != nullptr) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::setZOrder(int z) {
    z_ = z;
    if (parent_ != nullptr) {
        // The reference keeps the node alive between the erasing and the inserting. Even an
        // unchanged z moves it behind its equals in the list, and so draws it over them.
        Ref<Node> self = this;
        std::erase(parent_->children_, this);
        parent_->insertInOrder(std::move(self));
        parent_->markChanged();
    }
}

// Life cycle

void Node::forEachChild(void (*operation)(Node&)) {
    // A hook may remove siblings that are still to come, so the parent is checked again for each.
    // A child added during the walk is not in the copy; if this node is running, `attachChild`
    // lets it enter.
    for (Node* child : getChildren()) {
        if (child->parent_ == this) {
            operation(*child);
        }
    }
}

void Node::sendEnter(Node& node) {
    // The hook of a parent or sibling may have taken the parent out during the walk, and then the
    // node must not enter. The flag is set before the hook runs, so a second call while it is
    // under way does nothing.
    const bool parentHasLeft = node.parent_ != nullptr && !node.parent_->running_;
    if (!parentHasLeft && !std::exchange(node.entered_, true)) {
        node.onEnter();
    }
}

void Node::sendTransitionFinished(Node& node) {
    if (node.entered_ && !std::exchange(node.transitionFinished_, true)) {
        node.onEnterTransitionDidFinish();
    }
}

void Node::sendExit(Node& node) {
    if (std::exchange(node.entered_, false)) {
        // Cleared so that the node is told again after its next entry.
        node.transitionFinished_ = false;
        node.onExit();
    }
}

void Node::onEnter() {
    // An override may have removed the node before it called this.
    if (!entered_) {
        return;
    }
    // Set before the children are walked, so that one added by a sibling's hook enters at once.
    // Children that an override adds before calling this are met by the walk instead.
    running_ = true;
    actionsPaused_ = false;
    if (touchEnabled_) {
        TouchDispatcher::shared().add(this);
    }
    forEachChild(sendEnter);
}

void Node::onEnterTransitionDidFinish() {
    forEachChild(sendTransitionFinished);
}

void Node::onExit() {
    // Cleared first, so that a child added by an exit hook does not enter. Actions and timers stay
    // in their lists; `cleanup` is what ends them.
    running_ = false;
    if (touchEnabled_) {
        TouchDispatcher::shared().remove(this);
    }
    forEachChild(sendExit);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild([](Node& child) { child.cleanup(); });
}

// Actions

void Node::runAction(Action action, int tag) {
    // A run without a target is over. Such runs may stay in the list until this point, which is
    // why the searches and the count below test the target.
    std::erase_if(actions_, [](const auto& run) { return run->target == nullptr; });
    const auto run = std::make_shared<ActionRun>(ActionRun{this, std::move(action), tag});
    actions_.push_back(run);
    ActionManager::shared().add(run);
    // Started after it has been listed, so that whatever runs on starting can already find or stop
    // it by tag. The local pointer keeps the run alive even if the list is emptied meanwhile.
    run->action->startWithTarget(this);
}

void Node::runAfter(float seconds, NodeCallback callback, int tag) {
    runAction(sequence(delay(seconds), call(std::move(callback))), tag);
}

void Node::stopActionByTag(int tag) {
    // Stops the earliest run with the tag; others that share it go on.
    for (const auto& run : actions_) {
        if (run->target != nullptr && run->tag == tag) {
            run->stop();
            return;
        }
    }
}

void Node::stopAllActions() {
    // The list is emptied before anything is stopped, so an action begun meanwhile goes into the
    // new list and is not stopped by this loop.
    for (const auto& run : std::exchange(actions_, {})) {
        run->stop();
    }
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(
        actions_, [tag](const auto& run) { return run->target != nullptr && run->tag == tag; });
}

int Node::getNumberOfRunningActions() const {
    return static_cast<int>(
        std::ranges::count_if(actions_, [](const auto& run) { return run->target != nullptr; }));
}

// Timers

void Node::schedule(TimerKey key, TimerCallback callback, float interval) {
    scheduleRepeats(std::move(key), std::move(callback), interval, Scheduler::kForever);
}

void Node::scheduleOnce(TimerKey key, TimerCallback callback, float delay) {
    scheduleRepeats(std::move(key), std::move(callback), delay, 0);
}

void Node::scheduleRepeats(TimerKey key, TimerCallback callback, float interval, int repeats,
                           float delay) {
    // One timer per key: scheduling again replaces the old one. The first wait is the delay if
    // that is above zero, else the interval: interval 2 with delay 0 waits 2 seconds, with delay 5
    // it waits 5.
    unschedule(key);
    timers_.push_back(std::make_shared<Scheduler::Timer>(
        Scheduler::Timer{this, std::move(key), std::move(callback), interval,
                         delay > 0 ? delay : interval, repeats}));
    Scheduler::shared().add(timers_.back());
}

void Node::unschedule(const TimerKey& key) {
    // The Scheduler shares the timer, so erasing it here would not end it: the missing owner is
    // what marks it as over.
    for (const auto& timer : timers_) {
        if (timer->key == key) {
            timer->owner = nullptr;
        }
    }
    std::erase_if(timers_, [](const auto& timer) { return timer->owner == nullptr; });
}

void Node::unscheduleAll() {
    for (const auto& timer : std::exchange(timers_, {})) {
        timer->owner = nullptr;
    }
}

bool Node::isScheduled(const TimerKey& key) const {
    return std::ranges::any_of(timers_, [&key](const auto& timer) {
        return timer->owner != nullptr && timer->key == key;
    });
}

void Node::scheduleUpdate() {
    // A second call leaves the present timer as it is, where `schedule` would replace it and start
    // its wait anew.
    if (!isScheduled(&Node::update)) {
        schedule(&Node::update);
    }
}

void Node::unscheduleUpdate() {
    unschedule(&Node::update);
}

// Touch

void Node::enableTouch(int priority, bool swallows) {
    touchPriority_ = priority;
    swallowsTouches_ = swallows;
    // A node that is not running just keeps the flag, and `onEnter` registers it. Calling this
    // again changes priority and swallowing without registering twice.
    if (!std::exchange(touchEnabled_, true) && running_) {
        TouchDispatcher::shared().add(this);
    }
}

void Node::disableTouch() {
    if (std::exchange(touchEnabled_, false)) {
        TouchDispatcher::shared().remove(this);
    }
}

void Node::setTouchPriority(int priority) {
    touchPriority_ = priority;
}

// Drawing

Transform Node::orbitTransform() const {
    const Point anchor = getAnchorPointInPoints();
    // Read from the right: the anchor moves to the origin, the orbit's direction is turned onto
    // the x axis, the width along it shrinks by the cosine, and both moves are undone. An angle of
    // 60 halves the width, 90 shows the node edge on, and 180 mirrors it.
    return Transform::translation(anchor) * Transform::rotation(-orbitDirection_) *
           Transform::scaling(std::cos(toRadians(orbitAngle_)), 1) *
           Transform::rotation(orbitDirection_) * Transform::translation(-anchor);
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!visible_) {
        return;
    }
    const Transform toWorld = parentToWorld * getNodeToParentTransform();
    const Transform placed = orbitAngle_ == 0 ? toWorld : toWorld * orbitTransform();
    // A walk that notes what the window draws keeps notes of each tree, by which later walks may
    // pass over it.
    const bool byNotes = renderer.isWalkingByNotes();
    // Working out the colour climbs the parents, so it is done just for walks that compare or note
    // it.
    const Rgba color = renderer.getWalk() != 0 ? getVertexColor() : Rgba{};
    if (byNotes) {
        if (notes_ && renderer.passOver(*notes_, placed, color, changedSinceNoted_)) {
            return;
        }
        renderer.beginTree();
    }
    const bool apart = drawnApart_ && renderer.beginApart();
    if (cache_) {
        cache_->draw(*this, renderer, placed);
    } else {
        drawTree(renderer, placed);
    }
    if (apart) {
        renderer.endApart();
    }
    if (byNotes && renderer.getWalk() != 0) {
        // The mark is cleared when new notes are taken and not otherwise, so a change stays on
        // record until a walk has noted the tree with it.
        renderer.endTree(notes_, placed, color, !children_.empty());
        changedSinceNoted_ = false;
    }
}

void Node::markChanged() {
    Changes::markNodeChanged();
    // The climb goes to the root because the picture or notes of any ancestor include this node,
    // and more than one of them may be cached.
    for (Node* node = this; node != nullptr; node = node->parent_) {
        node->changedSinceNoted_ = true;
        if (node->cache_) {
            node->cache_->invalidate();
        }
    }
}

void Node::setCachedDrawing(bool cached) {
    if (cached != isCachedDrawing()) {
        cache_ = cached ? std::make_unique<DrawingCache>() : nullptr;
        markChanged();
    }
}

void Node::setDrawnApart(bool apart) {
    changeLook(drawnApart_, apart);
}

int Node::getCacheRedrawCount() const {
    return cache_ ? cache_->getRedrawCount() : 0;
}

void Node::drawTree(Renderer& renderer, const Transform& toWorld) {
    std::size_t index = 0;
    // The list is sorted by z, so children below zero come first and are drawn behind the node,
    // the rest over it: with -2, -1, 0 and 3, two are drawn, then the node, then two.
    for (; index < children_.size() && children_[index]->z_ < 0; ++index) {
        children_[index]->visit(renderer, toWorld);
    }
    // Set after the lower children, whose own visits have named themselves as the source.
    renderer.setSource(this);
    // In a pass that draws another part, only the trees drawn apart need counting.
    if (!renderer.isSkipping()) {
        draw(renderer, toWorld);
    }
    for (; index < children_.size(); ++index) {
        children_[index]->visit(renderer, toWorld);
    }
}

} // namespace grumbleton::engine
