#pragma once

#include "battle/panels/PlayerPager.h"

namespace grumbleton {

/// A card about one seat's hero: name, role, picture and description.
class GamePlayerInforSprite : public Sprite {
public:
    CREATABLE(GamePlayerInforSprite);
    GamePlayerInforSprite();

    void updateCurrentDisplayPlayerInfoSprite(GameRole role, std::uint16_t heroId);
    void registerCloseButtonClickedDelegate(NodeCallback callback) { close_ = std::move(callback); }

private:
    void addRole(GameRole role);
    void addHero(std::uint16_t heroId);
    void addCloseButton();

    NodeCallback close_;
};

/// The seats of a game against the computer, by hero. It brings its own shade.
class GamePlayerInforLayer : public PlayerPager {
public:
    CREATABLE(GamePlayerInforLayer);
    GamePlayerInforLayer(RoleRing roles, IdRing heroIds);

private:
    bool onInitDialog() override;
    void showPage(GameRole role, std::uint16_t heroId) override;
    Rect cardArea() const override;
    void close() override { removeFromParent(); }

    WeakRef<GamePlayerInforSprite> card_;
};

} // namespace grumbleton
