/*
 * Plays the banners for a new player level, VIP level and lordship level. The layers share one
 * path: init builds the picture through addBanner and gives it a single sequence that scales it,
 * holds it and fades it out, and the last step of that sequence is finish. The VIP and lordship
 * layers read the level from the profile inside init, so the profile must hold the new level by
 * then. The close callback is needed only when the sequence ends, so it can be registered after
 * init.
 */
#include "widgets/celebrations/LevelUpAnimations.h"

#include <utility>

#include <fmt/format.h>

#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

void addDigit(Node* banner, int digit, float x, float scale) {
    addSprite(banner, fmt::format("vip{}.png", digit), {x, 120}, {.scale = scale, .z = kBannerZ});
}

struct LordshipBonus {
    const char* icon;
    unsigned amount;
    bool percent;
};

/// Never empty: a level that adds nothing has one bonus of 0.
std::vector<LordshipBonus> bonusesOf(const LordshipLevelRewardInfo* level) {
    std::vector<LordshipBonus> bonuses;
    if (level != nullptr) {
        bonuses = {{"ui_icon_hardcurrencybig.png", level->getLordshipRewardDiamondValue(), false},
                   {"ui_icon_softcurrencybig.png", level->getLordshipRewardGoldValue(), true},
                   {"ui_icon_experience.png", level->getLordshipRewardExpAdditionValue(), true}};
    }
    // Zeros are dropped before the check for emptiness, so a null level and a level of three zeros
    // end up with the same placeholder. With 5 diamonds, 0 gold and 10 experience, the diamonds
    // and the experience remain, in that order.
    std::erase_if(bonuses, [](const LordshipBonus& bonus) { return bonus.amount == 0; });
    if (bonuses.empty()) {
        bonuses.push_back({"ui_lordship_level0.png", 0, false});
    }
    return bonuses;
}

void addBonusPanel(Node* banner, const LordshipBonus& bonus, float x) {
    Sprite* panel = addSprite(banner, "ui_animation_lordship_powerup_02.png",
                              banner->getContentCenter() + Point{x, -160});
    // The banner hands its opacity to the panel, and the panel must hand it on. Without this the
    // icon and the amount would stay solid while the banner fades.
    panel->setCascadeOpacityEnabled(true);
    addSprite(panel, bonus.icon, panel->getContentCenter() + Point{0, 18.5F}, {.scale = 1.2F});
    addLabel(panel,
             "+ " + (bonus.percent ? percentText(bonus.amount, 0) : std::to_string(bonus.amount)),
             panel->getContentCenter() + Point{0, -24}, {.font = kFontAmount});
}

// The sparks hang on the banner's parent, so the banner's later scaling and fading don't touch
// them. The banner's position is already in the parent's coordinates and needs no conversion.
void scatterSparks(Node* banner) {
    burstParticles(banner->getParent(), "particle_lordshippowerup_02.plist", banner->getPosition(),
                   0, 1.5F);
}

} // namespace

Sprite* BannerLayer::addBanner(std::string_view picture, std::string_view glitter) {
    Sprite* banner = addSprite(this, picture, getContentCenter() + Point{0, 100}, {.z = kBannerZ});
    banner->setCascadeOpacityEnabled(true);
    addBannerGlitter(banner, glitter);
    return banner;
}

void BannerLayer::finish() {
    // The callback is moved out before it runs, so a second call of finish can't repeat it, and a
    // callback that sets a new one doesn't destroy itself while running. It runs before the
    // removal, while the layer is still in place.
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
    // The lordship banner gets finish as its end callback, the same method that closes the
    // sequence started in init.
    playLordshipBanner(this, winHeight() - 270, playerInfo().getPlayerLordIncreaseShipNumber(),
                       {this, &GamePlayerLevelUpAnimationLayer::finish});
}

bool GamePlayerVIPGradeUpdateAnimationLayer::init() {
    Sprite* banner = addBanner("ui_animation_viplevelup.png");
    const int level = playerInfo().getPlayerCurrentVIPGradeValue();
    if (level < 10) {
        addDigit(banner, level, 163, 1.6F);
    } else {
        // The tens digit takes the place of a single digit and the units stand 32 to its right,
        // both a little smaller. Level 7 shows vip7.png alone; level 12 shows vip1.png at 163 and
        // vip2.png at 195.
        addDigit(banner, level / 10 % 10, 163, 1.5F);
        addDigit(banner, level % 10, 195, 1.5F);
    }
    // The banner grows from nothing. The digits are its children, so they grow and fade with it.
    banner->setScale(0);
    banner->runAction(sequence(scaleTo(0.1F, 0.25F), scaleTo(0.25F, 1.625F), celebrationBurst(),
                               scaleTo(0.12F, 1.125F), scaleTo(0.08F, 1.25F), delay(0.8F),
                               fadeTo(0.5F, 0),
                               call(this, &GamePlayerVIPGradeUpdateAnimationLayer::finish)));
    return true;
}

bool LordshipLevelUpAnimationLayer::init() {
    const StandingTable& standing = gameData().standing();
    const int level = playerInfo().getPlayerLordShipLevel();
    Sprite* banner =
        addBanner("ui_animation_lordship_powerup_01.png", "particle_lordshippowerup_01.plist");
    addSprite(banner, standing.lordshipImageName(level), banner->getContentCenter() + Point{0, 50},
              {.scale = 1.35F});

    const std::vector<LordshipBonus> bonuses =
        bonusesOf(standing.getGameSingleLordshipLevelRewardDetailInfoByLordshipLevel(level));
    int x = -75 * static_cast<int>(bonuses.size() / 2);
    for (const LordshipBonus& bonus : bonuses) {
        addBonusPanel(banner, bonus, static_cast<float>(x));
        x += 150;
    }
    banner->runAction(sequence(scaleTo(0.1F, 0.2F), scaleTo(0.25F, 1.3F),
                               call(NodeCallback(scatterSparks)), scaleTo(0.12F, 0.9F),
                               scaleTo(0.08F, 1), delay(1.35F), fadeTo(0.5F, 0),
                               call(this, &LordshipLevelUpAnimationLayer::finish)));
    return true;
}

} // namespace grumbleton
