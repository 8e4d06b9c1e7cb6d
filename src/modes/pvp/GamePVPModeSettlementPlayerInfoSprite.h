#pragma once

#include "foundation/Engine.h"
#include "model/RoomRecords.h"

namespace grumbleton {

/// One other player on the board: hero, portrait, name, result, role and gold.
class GamePVPModeSettlementPlayerInfoSprite : public Sprite {
public:
    CREATABLE(GamePVPModeSettlementPlayerInfoSprite);
    explicit GamePVPModeSettlementPlayerInfoSprite(GameRoomPlayerInfo seat)
        : Sprite("ui_Scoreboard_pvp_playerbg.png"), seat_(std::move(seat)) {}
    bool init() override;

private:
    void showPlayerPortraitAndNameInfo();

    GameRoomPlayerInfo seat_;
};

} // namespace grumbleton
