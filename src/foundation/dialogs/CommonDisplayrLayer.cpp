/*
 * Gives a screen its waiting overlay, its 1v1 waiting popup, its error prompt and the movements of
 * a dropped-in popup. The overlay and the waiting popup are found again by tag, so no member keeps
 * them. One factory serves all layers and is looked up at each call. The two animation methods
 * return actions for the caller to run on its own popup.
 */
#include "foundation/dialogs/CommonDisplayrLayer.h"

#include "foundation/Build.h"
#include "foundation/dialogs/NetTransLayer.h"

namespace grumbleton {
namespace {

constexpr int kWaitingPopupTag = 2011;
constexpr int kPromptZ = 256;
constexpr float kJoltSeconds = 0.042F;

CommonDisplayrLayer::WaitingPopupFactory& waitingPopupFactory() {
    static CommonDisplayrLayer::WaitingPopupFactory factory;
    return factory;
}

/// Raises particles just behind the popup that runs the action.
Action raiseBehind(const char* particleFile, Point position, float scaleX, float scaleY) {
    // The parent and z-order are read when the sequence gets here, not when it is built. A popup
    // at z 255 gets its particles at 254.
    return call([=](Node* popup) {
        burstParticles(popup->getParent(), particleFile, position, popup->getZOrder() - 1)
            ->setScale(scaleX, scaleY);
    });
}

} // namespace

void CommonDisplayrLayer::showNetTransLayer() {
    NetTransLayer::showOn(this);
}

void CommonDisplayrLayer::removeNetTransLayer() {
    NetTransLayer::removeFrom(this);
}

void CommonDisplayrLayer::setWaitingPopupFactory(WaitingPopupFactory factory) {
    waitingPopupFactory() = std::move(factory);
}

Node* CommonDisplayrLayer::showGame1V1ModePlayerWaittingLayer(PVPModeSelectRoomType roomType) {
    Node* popup = waitingPopupFactory() ? waitingPopupFactory()(roomType) : nullptr;
    return addChildAt(popup, {0, 40}, kPopupZ, kWaitingPopupTag);
}

void CommonDisplayrLayer::removeCurrentGame1V1ModePlayerWaittingLayer() {
    removeChildByTag(kWaitingPopupTag);
}

PromptMessageDialogLayer* CommonDisplayrLayer::showErrorPrpmptLayer(
    std::string_view title, const ArrayList<std::string>& lines, PromptDialogType type) {
    // The overlay takes touches ahead of the prompt's priority, so the prompt could not be
    // answered while it stayed.
    removeNetTransLayer();
    auto* prompt = PromptMessageDialogLayer::create(title, lines, type, kPromptPriority);
    playSound(sounds::kError);
    // Backdrop and prompt share a z, so the backdrop must be added first to be drawn underneath.
    createBlackBackImageOnCommonLayer(kPromptZ);
    prompt->setScale(0.85F);
    prompt->runAction(sequence(easeSineOut(scaleTo(0.09F, 1.05F)), scaleTo(0.09F, 1)));
    return addChild(prompt, kPromptZ);
}

Action CommonDisplayrLayer::getSpecifiedLayerAppearAnimation(Point smokePoint, Point stonePoint1,
                                                             Point stonePoint2, float smokeScaleX,
                                                             float smokeScaleY, float stoneScale1,
                                                             float stoneScale2) {
    constexpr const char* kStones = "particle_ui_down_stone.plist";
    playSound(sounds::kOpenWindow);
    // The fall overshoots and bounces back: -748 + 20 = -728, the height the popup started at. The
    // closing rotations end at 0 so that it rests straight.
    return sequence(
        easeExponentialIn(moveBy(0.5F, {0, -748})), moveBy(kJoltSeconds, {0, 20}),
        raiseBehind("particle_ui_down_smoke.plist", smokePoint, smokeScaleX, smokeScaleY),
        delay(0.05F), raiseBehind(kStones, stonePoint1, stoneScale1, stoneScale1),
        raiseBehind(kStones, stonePoint2, stoneScale2, stoneScale2), rotateTo(kJoltSeconds, -1),
        rotateTo(kJoltSeconds, 1), rotateTo(kJoltSeconds, -1), rotateTo(kJoltSeconds, 0));
}

Action CommonDisplayrLayer::getSpecifiedLayerDisappearAnimation() {
    // A dip of 40 first, then the flight up, which ends 708 above the resting place.
    return sequence(easeExponentialIn(moveBy(0.167F, {0, -40})),
                    easeExponentialIn(moveBy(0.475F, {0, 748})));
}

} // namespace grumbleton
