/*
 * Builds a full-width strip that the player drags down to end auto-play. The layer slides up by
 * the strip's height to open; a drag then moves the strip alone, and letting go either clicks it
 * or springs it back.
 */
#include "battle/panels/TrustCancelLayer.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr int kLayerPriority = -22;
constexpr int kCaptionText = 4;
constexpr Color kCaptionColor{100, 255, 20};

} // namespace

void TrustCancelButton::onTouchMoved(const Touch& touch) {
    const float y = touch.getLocation().y;
    // The strip's offset is the finger's distance below its starting point, so it cannot rise
    // above 0: from 120 down to 70 gives -50. A spring still running is stopped first, or it would
    // pull against the finger.
    if (canTouch_ && y <= originalPosition_.y && y < startPoint_.y) {
        inMove_ = true;
        stopActionByTag(kSpringAction);
        setPositionY(y - startPoint_.y);
    }
}

void TrustCancelButton::onTouchEnded(const Touch& touch) {
    if (!canTouch_) {
        return;
    }
    cancelLongPress();
    // Only the start and end heights count: 120 to 40 is 80 and clicks, 120 to 41 springs back.
    if (startPoint_.y - touch.getLocation().y >= kCancelDistance) {
        click_(this);
    } else {
        runAction(moveTo(0.2F, {getPositionX(), 0}), kSpringAction);
    }
}

TrustCancelLayer::TrustCancelLayer() : DialogLayer(kLayerPriority) {}

bool TrustCancelLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    const float middle = winWidth() / 2;
    strip_ = addChildAt(TrustCancelButton::create(getButtonPriority(), true), {middle, 0});
    // Lets the fade on the strip reach its pictures and caption.
    strip_->setCascadeOpacityEnabled(true);

    Sprite* band = Sprite::create("gameui_hosting_01.png");
    const float height = band->getHeight();
    band->setScaleX(300);
    strip_->addChildAt(band, {middle, height / 2});
    addSprite(strip_, "gameui_hosting_02.png", {middle, height / 2 - 20});
    addLabel(strip_, languageText().getAgainClickedSelectThisRageSkill()[kCaptionText],
             {middle, height / 2 + 80},
             {.font = kFontTitle, .scale = 2, .color = kCaptionColor, .fitWidth = 760});
    strip_->setOriginalPosition({middle, height});
    // The opening slide reads this height, so it must be set before the layer is opened.
    strip_->setContentSize({winWidth(), height});
    return true;
}

void TrustCancelLayer::openCancelTrustLayer() {
    runAction(moveBy(0.5F, {0, strip_->getHeight()}));
    strip_->runAction(fadeIn(0.6F));
}

} // namespace grumbleton
