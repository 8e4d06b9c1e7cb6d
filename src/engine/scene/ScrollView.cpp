/*
 * Scrolls a container inside a fixed view by changing the container's position. Drags, the wheel,
 * tweens and flings all end in moveContainer, which also tells the delegate. While a touch is
 * held, trackVelocity samples its speed each frame; after a drag, coast carries the content on
 * with that speed until it is slow or too far out, and springBack then returns it within its ends.
 * A new offset stops the running tween and fling first, so that two motions don't compete.
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"

namespace grumbleton::engine {
namespace {

constexpr int kScrollActionTag = 0x5C401;
/// A touch that stays this close to its start is a tap on the content.
constexpr float kDragThreshold = 7;
/// The share of its speed that a fling has left after a second.
constexpr float kSpeedKeptPerSecond = 0.046f;
// In points per second.
constexpr float kRestingSpeed = 60;
/// How far, as a share of the view, a fling may carry the content beyond its ends.
constexpr float kBounceShare = 0.2f;
constexpr float kPointsPerNotch = 60;

} // namespace

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    return make<ScrollView>(viewSize, container);
}

ScrollView::ScrollView(Size viewSize, Node* container, int priority)
    : container_(container != nullptr ? container : Layer::create()) {
    setViewSize(viewSize);
    enableTouch(priority, false);
}

bool ScrollView::init() {
    container_->setIgnoreAnchorPointForPosition(false);
    container_->setAnchorPoint(kAnchorBottomLeft);
    container_->setPosition(Point{});
    // Calls the base directly, since this class's own attachChild would add the container to
    // itself.
    Layer::attachChild(container_, container_->getZOrder(), container_->getTag());
    return true;
}

void ScrollView::attachChild(Node* child, int z, int tag) {
    container_->addChild(child, z, tag);
}

void ScrollView::setTouchEnabled(bool enabled) {
    if (!enabled) {
        disableTouch();
        endDrag();
    } else if (!isTouchEnabled()) {
        enableTouch(getTouchPriority(), false);
    }
}

// The offset at which the content's right and top edges meet the view's: a view 300 high over
// content 800 high gives -500. It is positive when the content is smaller than the view.
Point ScrollView::minContainerOffset() const {
    return {getViewSize().width - container_->getWidth() * container_->getScaleX(),
            getViewSize().height - container_->getHeight() * container_->getScaleY()};
}

Point ScrollView::alongDirection(Point vector) const {
    return {direction_ != ScrollDirection::Vertical ? vector.x : 0,
            direction_ != ScrollDirection::Horizontal ? vector.y : 0};
}

// Content smaller than the view rests at the left and at the top: with a height of 200 in a view
// of 300, least.y is 100 and both vertical limits are 100. An axis that doesn't scroll passes
// unchanged.
Point ScrollView::withinBounds(Point offset, Size slack) const {
    const Point least = minContainerOffset();
    if (direction_ != ScrollDirection::Vertical) {
        offset.x = std::clamp(offset.x, std::min(least.x, 0.0f) - slack.width, slack.width);
    }
    if (direction_ != ScrollDirection::Horizontal) {
        offset.y =
            std::clamp(offset.y, least.y - slack.height, std::max(least.y, 0.0f) + slack.height);
    }
    return offset;
}

void ScrollView::moveContainer(Point offset) {
    // With bounces on, the offset is not limited here, so callers that need limits apply
    // withinBounds themselves.
    container_->setPosition(bounces_ ? offset : withinBounds(offset));
    if (delegate_) {
        delegate_->scrollViewDidScroll(this);
    }
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kScrollSeconds);
    } else {
        stopScrolling();
        moveContainer(offset);
    }
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
    stopScrolling();
    const Point start = getContentOffset();
    const auto move = [this, start, offset](float progress) {
        moveContainer(start * (1 - progress) + offset * progress);
    };
    runAction(tween(seconds, 0, 1, {this, move}), kScrollActionTag);
}

void ScrollView::stopScrolling() {
    stopActionByTag(kScrollActionTag);
    unschedule(&ScrollView::coast);
}

bool ScrollView::showsWorldPoint(Point world) const {
    return Rect(Point{}, getViewSize()).contains(convertToNodeSpace(world));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree() || !showsWorldPoint(touch.getLocation())) {
        return false;
    }
    // Catches a fling but leaves a tween running: a tap lets it finish, and the first real drag
    // step stops it through setContentOffset.
    unschedule(&ScrollView::coast);
    dragging_ = true;
    touchMoved_ = false;
    draggedThisFrame_ = {};
    velocity_ = {};
    schedule(&ScrollView::trackVelocity);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    // The first step counts from the start of the touch, so the way to the threshold isn't lost:
    // after drifting 3 and then 8 points from the start, the content moves by 8.
    const Point from = touchMoved_ ? touch.getPreviousLocation() : touch.getStartLocation();
    const Point step =
        alongDirection(convertToNodeSpace(touch.getLocation()) - convertToNodeSpace(from));
    if (!dragging_ || (!touchMoved_ && step.length() < kDragThreshold)) {
        return;
    }
    touchMoved_ = true;
    draggedThisFrame_ += step;
    setContentOffset(getContentOffset() + step);
}

// Sampled by frame rather than by event, so that a finger that rests before it lifts flings
// nothing.
void ScrollView::trackVelocity(float seconds) {
    // Each frame weighs half: at a steady 600 points per second the velocity reads 300, then 450,
    // then 525.
    velocity_ = (velocity_ + draggedThisFrame_ / seconds) / 2;
    draggedThisFrame_ = {};
}

void ScrollView::onTouchEnded(const Touch&) {
    // Read before endDrag clears it; velocity_ survives for coast.
    const bool flung = touchMoved_;
    endDrag();
    if (flung) {
        schedule(&ScrollView::coast);
    } else if (!hasAction(kScrollActionTag)) {
        springBack();
    }
}

void ScrollView::onTouchCancelled(const Touch&) {
    endDrag();
    springBack();
}

void ScrollView::endDrag() {
    dragging_ = false;
    touchMoved_ = false;
    unschedule(&ScrollView::trackVelocity);
}

void ScrollView::coast(float seconds) {
    const Size slack = getViewSize() * (bounces_ ? kBounceShare : 0);
    const Point wanted = getContentOffset() + velocity_ * seconds;
    // The exponent makes the decay independent of the frame rate. A fling at 1000 has 46 left
    // after a second, so it falls below the resting speed just before that.
    velocity_ = velocity_ * std::pow(kSpeedKeptPerSecond, seconds);
    // The limits leave an offset unchanged only when it lies inside them, so equality means that
    // the fling hasn't gone too far.
    const bool goesOn = velocity_.length() > kRestingSpeed && withinBounds(wanted, slack) == wanted;
    if (goesOn) {
        // Not setContentOffset, which would unschedule this very timer.
        moveContainer(wanted);
    }
    // The delegate may have stopped the fling by setting an offset of its own.
    if (!goesOn || !isScheduled(&ScrollView::coast)) {
        springBack();
    }
}

void ScrollView::springBack() {
    unschedule(&ScrollView::coast);
    const Point rest = withinBounds(getContentOffset());
    if (rest != getContentOffset()) {
        setContentOffset(rest, true);
    }
}

bool ScrollView::onWheel(Point location, Point notches) {
    if (!wheelEnabled_ || dragging_ || !isVisibleInTree() || !showsWorldPoint(location)) {
        return false;
    }
    // Most mice have one wheel, so it also drives a view that moves sideways.
    const Point step = direction_ == ScrollDirection::Horizontal ? Point{notches.y - notches.x, 0}
                                                                 : alongDirection(-notches);
    // Limited without slack, so the wheel never overshoots even with bounces on. In a vertical
    // view one notch up lowers the content by 60 points.
    setContentOffset(withinBounds(getContentOffset() + step * kPointsPerNotch));
    return true;
}

void ScrollView::drawTree(Renderer& renderer, const Transform& toWorld) {
    if (clips_) {
        renderer.pushScissor(toWorld.bounds({Point{}, getViewSize()}));
    }
    Layer::drawTree(renderer, toWorld);
    if (clips_) {
        renderer.popScissor();
    }
}

} // namespace grumbleton::engine
