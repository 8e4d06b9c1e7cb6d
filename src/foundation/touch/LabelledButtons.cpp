/*
 * These buttons extend the zoom button in three ways. The constructor hangs a label and a badge on
 * it as tagged children, and the later setters find them again by tag, doing nothing when the
 * child is absent. The glow is driven by the begin and end hooks that the base class calls around
 * a press. The picture switch instead wraps the touch handlers, running the base handler first and
 * then its own callbacks and picture change.
 */
#include "foundation/touch/LabelledButtons.h"

#include <cmath>

#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr int kLabelZ = 255;
constexpr int kSecondOverlayOpacity = 100;

} // namespace

ZoomInOutPlusLabelButtonSprite::ZoomInOutPlusLabelButtonSprite(std::string_view picture,
                                                               std::string_view text,
                                                               bool showBadge, int priority,
                                                               bool swallows,
                                                               std::string_view badgePicture)
    : ZoomInOutButtonSprite(picture, priority, swallows, swallows) {
    if (!text.empty()) {
        addLabel(this, text, getContentCenter(), {.scale = 1.5F, .z = kLabelZ, .tag = kLabelTag});
    }
    if (showBadge) {
        // The place is a fraction of the button's size, so a 200 by 80 picture gets its badge at
        // (36, 60), near the upper left.
        addSprite(this, badgePicture, {0.18F * getWidth(), 0.75F * getHeight()},
                  {.tag = kBadgeTag});
    }
    // Clicks go through a member function that reads subClick_ at click time, so the owner can
    // register its callback after construction. Calling setOnClick() on the finished button would
    // bypass that callback.
    setOnClick({this, &ZoomInOutPlusLabelButtonSprite::OnSubButtonClickCallFun});
}

ExLabelBMFont* ZoomInOutPlusLabelButtonSprite::getZoomInOutPlusButtonLabel() const {
    return getChildByTag<ExLabelBMFont>(kLabelTag);
}

void ZoomInOutPlusLabelButtonSprite::updateLabelDisplayContentInfo(std::string_view text) {
    if (auto* label = getZoomInOutPlusButtonLabel()) {
        label->setString(text);
    }
}

void ZoomInOutPlusLabelButtonSprite::setLabelSpriteOpacity(int opacity) {
    if (auto* label = getZoomInOutPlusButtonLabel()) {
        label->setOpacity(opacity);
    }
}

void ZoomInOutPlusLabelButtonSprite::setLabelSpritePosition(float scale, float dx, float dy) {
    if (auto* label = getZoomInOutPlusButtonLabel()) {
        label->setScale(scale);
        // The scale is absolute but the offset adds up: two calls with dx = 5 move the label by
        // 10.
        label->setPosition(label->getPosition() + Point{dx, dy});
    }
}

void ZoomInOutPlusLabelButtonSprite::setBtnBandageNumberSpriteVisible(bool visible) {
    if (Sprite* badge = getBtnBandageNumberSprite()) {
        badge->setVisible(visible);
    }
}

void ZoomInOutPlusLabelButtonSprite::setBtnBandageNumberSpriteCoordinate(float dx, float dy) {
    if (Sprite* badge = getBtnBandageNumberSprite()) {
        badge->setPosition(badge->getPosition() + Point{dx, dy});
    }
}

void GameBtnSpriteEffect::onResponseGameBtnSpriteClickedBeginEffect() {
    Sprite* face = getChildByTag<Sprite>(kFaceTag);
    if (face == nullptr) {
        // Without a tagged face the button's own picture is what lights up.
        face = this;
    }
    // Each overlay is remembered so that the end hook can take it off again.
    overlays_.emplace_back(addPressHighlight(face, face->getDisplayFrame()));
    if (auto* secondFace = getChildByTag<Sprite>(kSecondFaceTag)) {
        overlays_.emplace_back(addPressHighlight(secondFace, secondFace->getDisplayFrame()));
        overlays_.back()->setOpacity(kSecondOverlayOpacity);
    }
}

void GameBtnSpriteEffect::onResponseGameBtnSpriteClickedEndEffect() {
    for (WeakRef<Sprite>& overlay : overlays_) {
        removeAndForget(overlay);
    }
    // Emptying the list makes the next press start afresh, and a second end without a press in
    // between finds nothing to remove.
    overlays_.clear();
}

void ZoomInOutLabelAddSwichButtonFrameSprite::registerClickButtonEvent(NodeCallback began,
                                                                       NodeCallback ended) {
    pressBegan_ = std::move(began);
    pressEnded_ = std::move(ended);
}

bool ZoomInOutLabelAddSwichButtonFrameSprite::onTouchBegan(const Touch& touch) {
    // The base refuses a touch that misses the button or meets a disabled one, and then neither
    // the callback nor the pressed picture may follow.
    if (!ZoomInOutButtonSprite::onTouchBegan(touch)) {
        return false;
    }
    pressBegan_(this);
    // Set after pressBegan_, so that callback still sees the value from before the press.
    setIsInTouchBtn(true);
    showIfNamed(pressedPicture_);
    return true;
}

void ZoomInOutLabelAddSwichButtonFrameSprite::onTouchMoved(const Touch& touch) {
    TouchSprite::onTouchMoved(touch);
    const Point travel = touch.getLocation() - touch.getStartLocation();
    // This measures the whole way from the start, not the last step as the base does. A travel of
    // (20, 26) counts as a move and (25, 25) does not. Setting inMove_ keeps a pending long press
    // from firing.
    if (std::abs(travel.x) > kClickDistance || std::abs(travel.y) > kClickDistance) {
        inMove_ = true;
    }
}

void ZoomInOutLabelAddSwichButtonFrameSprite::onTouchEnded(const Touch& touch) {
    // The base reports the click, so a click callback runs before pressEnded_ and while the
    // in-touch flag is still set.
    ZoomInOutButtonSprite::onTouchEnded(touch);
    setIsInTouchBtn(false);
    pressEnded_(this);
    showIfNamed(normalPicture_);
}

void ZoomInOutLabelAddSwichButtonFrameSprite::onTouchCancelled(const Touch& touch) {
    ZoomInOutButtonSprite::onTouchCancelled(touch);
    showIfNamed(normalPicture_);
}

void ZoomInOutLabelAddSwichButtonFrameSprite::showIfNamed(const std::string& picture) {
    if (!picture.empty()) {
        setPicture(picture);
    }
}

} // namespace grumbleton
