/*
 * Turns raw touches on a seat's small pictures into callbacks. Each touch starts in
 * onTouchBegan(), which resets the flags that the later moves and the release read, so one touch
 * leaves nothing behind for the next. The callbacks are stored in the shared button base or set
 * through the classes' own setters, and the conditions for calling them are decided here.
 */
#include "battle/panels/seat/SeatWidgets.h"

#include <cmath>

#include "foundation/Effects.h"

namespace grumbleton {
namespace {

/// The chat gesture ends farther down than this, and strays less than this sideways.
constexpr float kSwipeDistance = 50;
/// Only a step at least this far down is checked for straying.
constexpr float kSwipeStep = 30;
constexpr float kSkillHoldSeconds = 0.2F;

} // namespace

bool HeroImage::onTouchBegan(const Touch& touch) {
    touched_ = false;
    movedOutDone_ = false;
    strayed_ = false;
    if (!containsTouchLocation(touch)) {
        return false;
    }
    startPoint_ = touch.getLocation();
    if (canTouch_ && began_) {
        touched_ = true;
        began_(this);
    }
    // The touch is claimed even if no press was reported, so a swipe that starts on the portrait
    // can still count as the chat gesture.
    return true;
}

void HeroImage::onTouchMoved(const Touch& touch) {
    if (touched_ && !movedOutDone_ && !containsTouchLocation(touch)) {
        movedOutDone_ = true;
        movedOut_(this);
    }
    // y grows upwards, so a downward step has a negative delta. A step of 35 down at 60 to the
    // side marks the touch as strayed for good, even if the finger comes back.
    if (-touch.getDelta().y >= kSwipeStep &&
        std::abs(touch.getLocation().x - startPoint_.x) > kSwipeDistance) {
        strayed_ = true;
    }
}

void HeroImage::onTouchEnded(const Touch& touch) {
    endPoint_ = touch.getLocation();
    if (!canTouch_) {
        return;
    }
    const Point swipe = endPoint_ - startPoint_;
    if (touched_ && !movedOutDone_) {
        click_(this);
    } else if (-swipe.y > kSwipeDistance && std::abs(swipe.x) < kSwipeDistance && !strayed_) {
        // From (100, 300) to (120, 230) the swipe is (20, -70): 70 is more than 50 and 20 is less,
        // so it is chat, unless the touch strayed or was a click.
        chat_(this);
    }
}

bool AbillityBtn::onTouchBegan(const Touch& touch) {
    if (!containsTouchLocation(touch)) {
        return false;
    }
    startPoint_ = touch.getLocation();
    if (!canTouch_) {
        return true;
    }
    inMove_ = false;
    if (getIsActived()) {
        began_(this);
        // The hold is only scheduled here; onTouchEnded() cancels it if the finger lifts before
        // the time is up.
        scheduleOnce("hold", {this, [this] { checkLongPress(); }}, kSkillHoldSeconds);
    } else {
        longPress_(this);
    }
    return true;
}

void AbillityBtn::onTouchEnded(const Touch& touch) {
    endPoint_ = touch.getLocation();
    if (canTouch_) {
        unschedule("hold");
        click_(this);
    }
}

void RoleButton::setOnDrag(Callback<Point> moved, Callback<Point> ended) {
    dragged_ = std::move(moved);
    released_ = std::move(ended);
}

// Reports where the finger was lifted in place of a click, after cancelling the long press so that
// it cannot follow the release.
void RoleButton::onTouchEnded(const Touch& touch) {
    if (canTouch_) {
        cancelLongPress();
        released_(touch.getLocation());
    }
}

ExPower::ExPower(std::string_view picture) {
    // The picture serves as the stencil. The flames must be children of this clipping node; added
    // to ExPower itself they would spill past the outline.
    Node* shape = addChild(ClippingNode::create(Sprite::create(picture), 0.3F));
    addParticles(shape, "ui_particle_manual_epinephrine.plist", {0, -80});
}

} // namespace grumbleton
