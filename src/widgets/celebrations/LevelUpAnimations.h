#pragma once

#include "foundation/Engine.h"
#include "widgets/celebrations/CelebrationEffects.h"

namespace grumbleton {

/// A banner over the whole screen that takes no touches. When it ends it calls its close callback,
/// once, and removes itself.
class BannerLayer : public Layer {
protected:
    Sprite* addBanner(std::string_view picture, std::string_view glitter = kBannerGlitter);
    void finish();

    NodeCallback onClose_;
};

/// Celebrates the player's new level.
class GamePlayerLevelUpAnimationLayer : public BannerLayer {
public:
    CREATABLE(GamePlayerLevelUpAnimationLayer);
    bool init() override;

    void registerGamePlayerLevelUpAnimationLayerCloseBtnClickedEndEventDelegate(
        NodeCallback callback) {
        onClose_ = std::move(callback);
    }
    /// Also shows the lordship points that the profile last gained. The layer then ends with those.
    void showPlayerLordShipIncreaseAnimation();
};

/// Celebrates the VIP level in the player's profile.
class GamePlayerVIPGradeUpdateAnimationLayer : public BannerLayer {
public:
    CREATABLE(GamePlayerVIPGradeUpdateAnimationLayer);
    bool init() override;

    void registerGamePlayerVIPGradeUpdateAnimationLayerCloseBtnClickedEndEventDelegate(
        NodeCallback callback) {
        onClose_ = std::move(callback);
    }
};

/// Celebrates the lordship level in the player's profile, with what that level adds.
class LordshipLevelUpAnimationLayer : public BannerLayer {
public:
    CREATABLE(LordshipLevelUpAnimationLayer);
    bool init() override;

    void registerGamePlayerLordshipLevelUpAnimationLayerCloseBtnClickedEndEventDelegate(
        NodeCallback callback) {
        onClose_ = std::move(callback);
    }
};

} // namespace grumbleton
