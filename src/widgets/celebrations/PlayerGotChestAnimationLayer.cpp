/*
 * Shows a closed, shaking chest and, at the first touch, swaps the whole picture for an opened
 * one. The opened chest throws out its stars, reward, text and lid with springOut, and then they
 * drift. The lid's sequence also ends the show: its last step asks the dialog to close, and the
 * closing override reports to the registered callback before it removes the layer.
 */
#include "widgets/celebrations/PlayerGotChestAnimationLayer.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr int kClosedZ = 1;
constexpr int kLidZ = -1;
constexpr float kShakeStep = 0.08F;
constexpr float kShakePause = 0.15F;
constexpr float kDriftSeconds = 1.5F;
constexpr const char* kShadow = "ui_aiaward_shadow.png";

/// Makes the node spring from the middle of the chest to where it stands now.
void springOut(Node* node, Action afterwards) {
    // The target is read before the node is moved, so callers must place the node first. The
    // spring ends at scale 1, whatever scale the node had.
    const Point place = node->getPosition();
    node->setPosition(winWidth() / 2 + 1, 361);
    node->setScale(0.2F);
    node->runAction(
        sequence(spawn(scaleTo(0.24F, 1), moveTo(0.24F, place)), std::move(afterwards)));
}

void addStar(Node* parent, Point position, float side) {
    Sprite* star = addSprite(parent, "ui_aiaward_star.png", position);
    star->setFlipX(side < 0);
    star->setRotation(18 * side);
    springOut(star, moveBy(kDriftSeconds, {5 * side, 0}));
}

} // namespace

PlayerGotChestAnimationLayer::PlayerGotChestAnimationLayer(unsigned chestNumber)
    : DialogLayer(kPopupPriority), chestNumber_(std::min(chestNumber, kChestCount - 1)) {}

bool PlayerGotChestAnimationLayer::onInitDialog() {
    addRays(kClosedZ);
    Sprite* chest = Sprite::create("ui_aiaward_box01.png");
    // The chest is created before it is placed because its height is needed here. Anchored at its
    // foot, it stands in the middle of the screen and rocks about its base.
    const Point foot = winCenter() - Point{0, chest->getHeight() / 2};
    Sprite* shadow = addSprite(this, kShadow, foot - Point{0, 10}, {.z = kClosedZ});
    addNode(this, chest, foot, {.anchor = kAnchorBottom, .z = kClosedZ});

    std::vector<Action> rocking;
    std::vector<Action> sliding;
    float before = 0;
    // Rotations are absolute and slides are relative, so each slide is the difference from the
    // step before: -6, 6, 6, -6, -6, 6. They add up to 0, which keeps the shadow from wandering
    // off as the loop repeats. Both loops last 6 * 0.08 + 0.15 = 0.63 seconds and stay in step.
    for (const float side : {-1.0F, 0.0F, 1.0F, 0.0F, -1.0F, 0.0F}) {
        rocking.push_back(rotateTo(kShakeStep, 15 * side));
        sliding.push_back(moveBy(kShakeStep, {6 * (side - std::exchange(before, side)), 0}));
    }
    chest->runAction(repeatForever(sequence(sequence(rocking), delay(kShakePause))));
    shadow->runAction(repeatForever(sequence(sequence(sliding), delay(kShakePause))));
    return true;
}

void PlayerGotChestAnimationLayer::addRays(int z) {
    addSprite(this, "ui_label_quest_questcompletionbg.png", winCenter(), {.scale = 2, .z = z})
        ->runAction(repeatForever(sequence(spawn(rotateBy(1.5F, 90), scaleTo(1.5F, 2.2F)),
                                           spawn(rotateBy(1.5F, -90), scaleTo(1.5F, 2)))));
}

bool PlayerGotChestAnimationLayer::onTouchBegan(const Touch&) {
    // Later touches are still claimed, but they don't open the chest again.
    if (!std::exchange(opened_, true)) {
        open();
    }
    return true;
}

void PlayerGotChestAnimationLayer::open() {
    // The closed chest goes together with its endless actions, and so do the rays, which are
    // therefore added again.
    removeAllChildren();
    addRays(0);
    const Point foot{winWidth() / 2, 322};
    addSprite(this, kShadow, foot - Point{0, 10});
    const Node* chest = addSprite(this, "ui_aiaward_box02.png", foot, {.anchor = kAnchorBottom});
    addStar(this, foot + Point{-110, chest->getHeight() + 5}, -1);
    addStar(this, foot + Point{100, chest->getHeight() + 5}, 1);
    raiseReward(foot + Point{0, 130});

    // The lid alone carries the closing step, 0.24 + 1.5 + 0.7 = 2.44 seconds after the opening.
    // The other parts come to rest after 1.74 seconds.
    springOut(
        addSprite(this, "ui_aiaward_box03.png", foot + Point{0, 270}, {.z = kLidZ}),
        sequence(spawn(fadeTo(kDriftSeconds, 0), moveBy(kDriftSeconds, {0, 6})), delay(0.7F),
                 call(this, &PlayerGotChestAnimationLayer::playAnimiateWhenCloseCurrentLayer)));
}

void PlayerGotChestAnimationLayer::raiseReward(Point place) {
    Sprite* frame = addSprite(this, "ui_aiaward_frame.png", place);
    // Pictures count from 01 while the texts below are indexed from 0: chest 0 shows reward01 with
    // text 0, and chest 9 shows reward10 with text 9.
    addSprite(frame, fmt::format("ui_Scoreboard_ai_treasurebox_reward{:02}.png", chestNumber_ + 1),
              frame->getContentCenter());

    const GameManualLanguageTextInfo& texts = languageText();
    Sprite* band = addSprite(this, "ui_aiaward_txtbg.png", place + Point{0, 80});
    addLabel(band,
             formatText(texts.getChestRewardGotMapAdornment(),
                        texts.getAllChestRewardContentInfo()[chestNumber_]),
             band->getContentCenter(),
             {.font = kFontBody, .scale = 0.7143F, .fitWidth = band->getWidth() - 24});

    for (Node* part : {frame, band}) {
        springOut(part, moveBy(kDriftSeconds, {0, 6}));
    }
}

void PlayerGotChestAnimationLayer::removeThisLayerWhenClickCloseButtonCallBack() {
    onClosed_(this);
    removeFromParent();
}

} // namespace grumbleton
