/*
 * Covers the screen with a dark layer and plays the level-up animation for the experience gained.
 * When no hero rose, the layer starts its own ending; otherwise it plays the sound and passes the
 * result's next event to next_. The ending waits for the animation and then removes the layer.
 */
#include "modes/academy/GameAcademyHeroLevelUpLayer.h"

#include <algorithm>
#include <utility>

#include "foundation/Effects.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -15;
constexpr float kQuietEndAdvance = 1.3F;

} // namespace

GameAcademyHeroLevelUpLayer::GameAcademyHeroLevelUpLayer(ArrayList<GameSingleHeroGotExpInfo> gains,
                                                         NodeCallback portrait)
    : DialogLayer(kPriority), gains_(std::move(gains)), portrait_(std::move(portrait)) {}

bool GameAcademyHeroLevelUpLayer::onInitDialog() {
    addChild(ColorLayer::create(Rgba{0, 0, 0, 200}));
    animation_ =
        addChild(HeroUpgradeAnimationLayer::create(gains_, portrait_, false, true, kPriority + 1));
    if (!animation_->getIsHaveUpgradeHero()) {
        playAnimationIsHaveHeroUpgrade(nullptr);
        return true;
    }
    playSound("SFX_General_LevelUp.mp3");
    animation_->registerResultLayerNextEvent(
        {this, &GameAcademyHeroLevelUpLayer::onResponseResultLayerEvent});
    return true;
}

void GameAcademyHeroLevelUpLayer::onResponseResultLayerEvent(Node* sender) {
    if (next_) {
        next_(sender);
    }
}

void GameAcademyHeroLevelUpLayer::playAnimationIsHaveHeroUpgrade(Node* /*sender*/) {
    // Sets the flag and tests its old value in one step, so a second call cannot schedule another
    // removal.
    if (std::exchange(isEnding_, true)) {
        return;
    }
    float wait = animation_->getDelayAnimationDelta();
    if (animation_->getIsHaveUpgradeHero()) {
        animation_->playHeroUpgradeMoveAnimation();
        // Read again once the move has started, so the wait is the one that holds from then on.
        wait = animation_->getDelayAnimationDelta();
    } else {
        wait -= kQuietEndAdvance;
    }
    // The quiet ending can fall below zero: a delay of 1.0 less 1.3 gives -0.3, which becomes no
    // wait.
    runAction(sequence(delay(std::max(wait, 0.0F)), removeSelf()));
}

} // namespace grumbleton
