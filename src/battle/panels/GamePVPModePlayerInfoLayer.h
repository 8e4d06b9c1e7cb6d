#pragma once

#include "battle/panels/PlayerPager.h"

namespace grumbleton {

struct GameRoomPlayerInfo;

/// A card with one player's profile.
class GamePVPModePlayerInfoSprite : public Sprite {
public:
    CREATABLE(GamePVPModePlayerInfoSprite);
    GamePVPModePlayerInfoSprite();

    void updateCurrentDisplayPlayerInfoSprite(const GameRoomPlayerInfo& player);
    void registerCloseButtonClickedDelegate(NodeCallback callback) { close_ = std::move(callback); }

private:
    NodeCallback close_;
};

/// The seats of a networked game, by player. Its parent, a CommonDisplayrLayer, lays a backdrop
/// behind it, which the popup takes away as it closes.
class GamePVPModePlayerInfoLayer : public PlayerPager {
public:
    CREATABLE(GamePVPModePlayerInfoLayer);
    GamePVPModePlayerInfoLayer(RoleRing roles, IdRing playerIds);

    void playAnimiateWhenCloseCurrentLayer() override;

private:
    bool onInitDialog() override;
    void showPage(GameRole role, std::uint16_t playerId) override;
    Rect cardArea() const override;
    void close() override { playAnimiateWhenCloseCurrentLayer(); }
    void removeThisLayerWhenClickCloseButtonCallBack() override;

    WeakRef<GamePVPModePlayerInfoSprite> card_;
    bool leaving_ = false;
};

} // namespace grumbleton
