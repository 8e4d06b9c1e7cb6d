/*
 * Adds the shrink and the release rules to a touch sprite. A press saves the scale, fires the
 * begin hook and shrinks the button; a release or a cancelled touch fires the end hook and
 * restores that scale. Tip buttons skip the scaling.
 */
#include "foundation/touch/ZoomInOutButtonSprite.h"

#include <cmath>

namespace grumbleton {

ZoomInOutButtonSprite::ZoomInOutButtonSprite(std::string_view picture, int priority,
                                             bool releaseInsideOnly, bool swallows)
    : GraySprite(picture, priority, swallows), releaseInsideOnly_(releaseInsideOnly) {}

void ZoomInOutButtonSprite::setHoldForTip(NodeCallback show, NodeCallback hide) {
    isTip_ = true;
    began_ = std::move(show);
    // Copied before the move below. A release reports through click_ and a cancelled touch through
    // hideTip_, so both need the callback.
    click_ = hide;
    hideTip_ = std::move(hide);
}

Rect ZoomInOutButtonSprite::getRect() const {
    return contentRect(std::abs(getScaleX()), std::abs(getScaleY()));
}

bool ZoomInOutButtonSprite::containsTouchLocation(const Touch& touch) const {
    const Point local = convertToNodeSpaceFromAnchor(touch.getLocation());
    // Undoes the button's own scale. At scale 0.5, a point 40 from the anchor in the parent is 80
    // locally and 40 again here, inside a centred picture 100 wide. A tip button's area then
    // reaches only 25.
    const Point scaled{local.x * getScaleX(), local.y * getScaleY()};
    // At scale zero the conversion has no inverse, so such a button is never hit.
    const bool isCollapsed = getScaleX() == 0 || getScaleY() == 0;
    return !isCollapsed && (isTip_ ? getRect() : TouchSprite::getRect()).contains(scaled);
}

bool ZoomInOutButtonSprite::onTouchBegan(const Touch& touch) {
    if (!TouchSprite::onTouchBegan(touch) || !canTouch_) {
        return false;
    }
    restingScale_ = {getScaleX(), getScaleY()};
    onResponseGameBtnSpriteClickedBeginEffect();
    if (!isTip_) {
        setScale(restingScale_.x * pressFactor_, restingScale_.y * pressFactor_);
    }
    return true;
}

void ZoomInOutButtonSprite::onTouchEnded(const Touch& touch) {
    onResponseGameBtnSpriteClickedEndEffect();
    if (!isTip_ && !releaseInsideOnly_) {
        TouchSprite::onTouchEnded(touch);
    } else if (pressed_ && canTouch_ && (isTip_ || containsTouchLocation(touch))) {
        cancelLongPress();
        click_(this);
    }
    // Restoring follows the click, so a scale that the click callback sets is overwritten.
    restoreScale();
}

void ZoomInOutButtonSprite::onTouchCancelled(const Touch& /*touch*/) {
    if (pressed_ && canTouch_) {
        cancelLongPress();
        onResponseGameBtnSpriteClickedEndEffect();
        restoreScale();
        hideTip_(this);
    }
}

void ZoomInOutButtonSprite::restoreScale() {
    if (!isTip_) {
        setScale(restingScale_.x, restingScale_.y);
    }
}

Sprite* addPressHighlight(Sprite* pressed, SpriteFrame* frame) {
    Sprite* overlay = Sprite::createWithSpriteFrame(frame);
    // Over an opaque picture the overlay's colour is added to what is there, which brightens it.
    overlay->setBlendFunc({BlendFactor::One, BlendFactor::DestinationAlpha});
    return pressed->addChildAt(overlay, pressed->getContentCenter());
}

} // namespace grumbleton
