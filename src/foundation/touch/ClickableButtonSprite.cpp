/*
 * Draws a button from a background sprite with a label and an optional icon as tagged children,
 * and turns touches into three callbacks. An accepted touch starts the press effect, swaps in the
 * clicked picture and reports the beginning. Release or cancellation undoes the effect, and a
 * release may also click. The highlight reference doubles as the mark that a press effect is
 * active.
 */
#include "foundation/touch/ClickableButtonSprite.h"

#include "foundation/touch/ZoomInOutButtonSprite.h"

namespace grumbleton {
namespace {

constexpr int kContentZ = 2;
constexpr float kPressFactor = 0.95F;

} // namespace

ClickableButtonSprite::ClickableButtonSprite(std::string_view normalPicture,
                                             const ClickableButtonLabelStyle& style,
                                             std::string_view clickedPicture, int priority,
                                             bool swallows, bool releaseInsideOnly)
    : GraySprite(normalPicture, priority, swallows),
      normalPicture_(normalPicture),
      clickedPicture_(clickedPicture),
      releaseInsideOnly_(releaseInsideOnly) {
    // Lets the label and icon fade together with the button.
    setCascadeOpacityEnabled(true);
    Point labelPosition = getContentCenter();
    if (!style.icon.empty()) {
        addSprite(this, style.icon, {getWidth() / 4, getHeight() / 2 + 10},
                  {.scale = 1.5F, .z = kContentZ, .tag = kIconTag});
        // Text and icon share the width: on a button 200 wide the icon is centred at 50 and the
        // text at 150.
        labelPosition.x = getWidth() * 3 / 4;
    }
    addLabel(this, style.text, labelPosition,
             {.font = style.font, .scale = style.scale, .z = kContentZ, .tag = kLabelTag});
}

void ClickableButtonSprite::registTouchEventListener(NodeCallback began, NodeCallback click,
                                                     NodeCallback movedOutside) {
    began_ = std::move(began);
    click_ = std::move(click);
    movedOut_ = std::move(movedOutside);
}

void ClickableButtonSprite::setLabelPosition(float x, float y) {
    getLabel()->setPosition(x, y);
}

void ClickableButtonSprite::setLabelPositionOffset(float dx, float dy) {
    getLabel()->setPosition(getLabel()->getPosition() + Point{dx, dy});
}

void ClickableButtonSprite::setClickedbtnLabelAlignment(TextAlignment alignment) {
    getLabel()->setAlignment(alignment);
}

void ClickableButtonSprite::setImagePosition(float x, float y) {
    // The icon exists only if the style named one, whereas the constructor adds the label in
    // either case.
    if (Node* icon = getChildByTag(kIconTag)) {
        icon->setPosition(x, y);
    }
}

void ClickableButtonSprite::setImageScale(float scale) {
    if (Node* icon = getChildByTag(kIconTag)) {
        icon->setScale(scale);
    }
}

void ClickableButtonSprite::updateButtonSpriteBackGroundImage(std::string_view picture) {
    if (!picture.empty()) {
        setPicture(picture);
    }
}

void ClickableButtonSprite::replaceClickedLabelContent(std::string_view text, Color color,
                                                       float labelScale, float iconScaleFactor) {
    if (Node* icon = getChildByTag(kIconTag)) {
        // Multiplies the current scale, so calls accumulate: 1.5 with a factor of 0.8 becomes 1.2,
        // then 0.96. The label's scale below is absolute.
        icon->setScale(icon->getScale() * iconScaleFactor);
    }
    if (!text.empty()) {
        getLabel()->setString(text);
    }
    getLabel()->setColor(color);
    getLabel()->setScale(labelScale);
}

bool ClickableButtonSprite::onTouchBegan(const Touch& touch) {
    if (!canTouch_ || !isHitBy(touch)) {
        return false;
    }
    if (showsPress_) {
        beginPressEffect();
    }
    startPoint_ = touch.getLocation();
    updateButtonSpriteBackGroundImage(clickedPicture_);
    began_(this);
    return true;
}

void ClickableButtonSprite::onTouchMoved(const Touch& touch) {
    if (!containsTouchLocation(touch)) {
        // Runs for every move reported outside the button, not just the first.
        movedOut_(this);
    }
}

void ClickableButtonSprite::onTouchEnded(const Touch& touch) {
    // Comes before the click, so the callback finds the button at its resting scale.
    endPressEffect();
    const bool isClick = releaseInsideOnly_ ? containsTouchLocation(touch) : isNearStart(touch);
    // Touchability is checked again, so a button locked since the touch began does not click.
    if (pressed_ && canTouch_ && isClick) {
        click_(this);
    }
}

void ClickableButtonSprite::onTouchCancelled(const Touch& /*touch*/) {
    endPressEffect();
}

void ClickableButtonSprite::beginPressEffect() {
    // Ends a press still in effect first; otherwise the dipped scale would be saved as the resting
    // one, and 1 would shrink to 0.95, then 0.9025.
    endPressEffect();
    // Both axes are saved, so an uneven or mirrored scale comes back intact.
    restingScale_ = {getScaleX(), getScaleY()};
    setScale(restingScale_.x * kPressFactor, restingScale_.y * kPressFactor);
    highlight_ = addPressHighlight(this, spriteFrame(normalPicture_));
    highlight_->setFlipX(isFlipX());
}

void ClickableButtonSprite::endPressEffect() {
    // Without a highlight there is no saved scale to restore, so calls with the effect switched
    // off leave the scale alone. A scale set during a press is overwritten here.
    if (highlight_) {
        removeAndForget(highlight_);
        setScale(restingScale_.x, restingScale_.y);
    }
}

} // namespace grumbleton
