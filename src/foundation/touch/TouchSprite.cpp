/*
 * Turns the touches on a sprite into began, moved, click and long press callbacks. Entering the
 * scene enables touch. A press then records its start and starts the long press timer, moves may
 * drag the sprite, and the release stops the timer and decides whether it was a click. Subclasses
 * change the touch area by overriding getRect() or containsTouchLocation(), which the hit test
 * calls.
 */
#include "foundation/touch/TouchSprite.h"

#include <cmath>

#include "data/GameConfigDataManage.h"

namespace grumbleton {
namespace {

/// A finger that moves no more than this in one step is resting.
constexpr float kDragStep = 1;

// Keeps the concrete type, so that each factory returns its own class and not the base.
template <typename Kind>
Kind* withFrame(Kind* sprite, SpriteFrame* frame) {
    sprite->setDisplayFrame(frame);
    return sprite;
}

} // namespace

TouchSprite* TouchSprite::createWithSpriteFrame(SpriteFrame* frame, int priority, bool swallows) {
    return withFrame(create(priority, swallows), frame);
}

TouchSprite::TouchSprite(int priority, bool swallows) : priority_(priority), swallows_(swallows) {}

TouchSprite::TouchSprite(std::string_view picture, int priority, bool swallows)
    : Sprite(picture), priority_(priority), swallows_(swallows) {}

void TouchSprite::registTouchEventListener(NodeCallback began, NodeCallback moved,
                                           NodeCallback click, NodeCallback longPress) {
    began_ = std::move(began);
    moved_ = std::move(moved);
    click_ = std::move(click);
    longPress_ = std::move(longPress);
}

Rect TouchSprite::contentRect(float scaleX, float scaleY) const {
    const Size size{getWidth() * scaleX, getHeight() * scaleY};
    // The origin is shifted by the anchor's share of the size, so scaling grows the area about the
    // anchor. A 100 by 40 sprite anchored at its centre starts at (-50, -20), and at scale 2 at
    // (-100, -40).
    return {Point{-size.width * getAnchorPoint().x, -size.height * getAnchorPoint().y}, size};
}

Rect TouchSprite::getRect() const {
    return contentRect(touchRectScale_, touchRectScale_);
}

bool TouchSprite::containsTouchLocation(const Touch& touch) const {
    return getRect().contains(convertToNodeSpaceFromAnchor(touch.getLocation()));
}

bool TouchSprite::isHitBy(const Touch& touch) const {
    return gameData().getMarkCurrentGameWhetherResponseClickEventFlag() &&
           containsTouchLocation(touch);
}

bool TouchSprite::isNearStart(const Touch& touch) const {
    return startPoint_.distanceTo(touch.getLocation()) < kClickDistance;
}

void TouchSprite::onEnter() {
    if (priority_ == 0) {
        // A sprite at z order 5 gets -5. The result is kept, so a later entry at another z order
        // still uses -5.
        priority_ = -getZOrder();
    }
    enableTouch(priority_, swallows_);
    Sprite::onEnter();
}

bool TouchSprite::onTouchBegan(const Touch& touch) {
    if (!isHitBy(touch)) {
        return false;
    }
    if (canTouch_) {
        pressed_ = true;
        scheduleOnce(&TouchSprite::checkLongPress, kLongPressSeconds);
        // Stored before the callback runs, so that began_ can read or replace the start point.
        startPoint_ = touch.getLocation();
        began_(this);
    }
    return true;
}

void TouchSprite::onTouchMoved(const Touch& touch) {
    if (!containsTouchLocation(touch)) {
        movedOut_(this);
    }
    const Point step = touch.getDelta();
    // Single steps are compared, not the whole way: a step of (1, 1) is resting and (2, 0) is a
    // drag.
    if (canMove_ && (std::abs(step.x) > kDragStep || std::abs(step.y) > kDragStep)) {
        inMove_ = true;
        // The touch's world point becomes the position in the parent, so the sprite sits under the
        // finger when the two spaces coincide.
        setPosition(touch.getLocation());
        moved_(this);
    }
}

void TouchSprite::onTouchEnded(const Touch& touch) {
    // Stored even when no click follows, and before click_ so that the callback can read it.
    endPoint_ = touch.getLocation();
    // Touchability is checked again because it can be switched off during the press.
    if (pressed_ && canTouch_) {
        cancelLongPress();
        if (!clickNearStartOnly_ || isNearStart(touch)) {
            click_(this);
        }
    }
}

void TouchSprite::onTouchCancelled(const Touch& touch) {
    onTouchEnded(touch);
}

void TouchSprite::checkLongPress() {
    // A long press does not use up the click: releasing near the start afterwards still calls
    // click_.
    if (pressed_ && !inMove_ && longPressEnabled_) {
        longPress_(this);
    }
}

void TouchSprite::cancelLongPress() {
    unschedule(&TouchSprite::checkLongPress);
}

GraySprite* GraySprite::createWithSpriteFrame(SpriteFrame* frame, int priority, bool swallows) {
    return withFrame(create(priority, swallows), frame);
}

void GraySprite::setIsShowGray(bool gray) {
    setShader(gray ? Shader::Gray : Shader::Normal);
}

} // namespace grumbleton
