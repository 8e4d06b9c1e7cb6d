#include "widgets/celebrations/LevelUpAnimations.h"

#include <utility>

#include <fmt/format.h>

#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "widgets/celebrations/CelebrationEffects.h"

namespace grumbleton {
namespace {

void addDigit(Node* banner, int digit, float x, float scale) {
    addSprite(banner, fmt::format("vip{}.png", digit), {x, 120}, {.scale = scale, .z = kBannerZ});
}

} // namespace

Sprite* BannerLayer::addBanner(std::string_view picture) {
    Sprite* banner = addSprite(this, picture, getContentCenter() + Point{0, 100}, {.z = kBannerZ});
    banner->setCascadeOpacityEnabled(true);
    addBannerGlitter(banner);
    return banner;
}

void BannerLayer::finish() {
    std::exchange(onClose_, {})(this);
    removeFromParent();
}

bool GamePlayerLevelUpAnimationLayer::init() {
    addBanner("levelup5.png")
        ->runAction(sequence(scaleTo(0.24F, 0.2F), scaleTo(0.16F, 1.3F), celebrationBurst(),
                             scaleTo(0.16F, 1), scaleTo(0.16F, 1.2F), scaleTo(0.16F, 1),
                             delay(0.8F), fadeTo(0.5F, 0),
                             call(this, &GamePlayerLevelUpAnimationLayer::finish)));
    return true;
}

void GamePlayerLevelUpAnimationLayer::showPlayerLordShipIncreaseAnimation() {
    playLordshipBanner(this, winHeight() - 270, playerInfo().getPlayerLordIncreaseShipNumber(),
                       {this, &GamePlayerLevelUpAnimationLayer::finish});
}

bool GamePlayerVIPGradeUpdateAnimationLayer::init() {
    Sprite* banner = addBanner("ui_animation_viplevelup.png");
    const int level = playerInfo().getPlayerCurrentVIPGradeValue();
    if (level < 10) {
        addDigit(banner, level, 163, 1.6F);
    } else {
        addDigit(banner, level / 10 % 10, 163, 1.5F);
        addDigit(banner, level % 10, 195, 1.5F);
    }
    banner->setScale(0);
    banner->runAction(sequence(scaleTo(0.1F, 0.25F), scaleTo(0.25F, 1.625F), celebrationBurst(),
                               scaleTo(0.12F, 1.125F), scaleTo(0.08F, 1.25F), delay(0.8F),
                               fadeTo(0.5F, 0),
                               call(this, &GamePlayerVIPGradeUpdateAnimationLayer::finish)));
    return true;
}

} // namespace grumbleton
