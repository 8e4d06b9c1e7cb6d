#pragma once

#include "modes/pvp/GamePVPModeSettlementLayerBase.h"

namespace grumbleton {

/// The board of the five- and seven-seat games, whose tabs switch between the local player's
/// rewards and the other players' rows.
class GamePVPStandardModeSettlementLayer : public GamePVPModeSettlementLayerBase {
public:
    CREATABLE(GamePVPStandardModeSettlementLayer);
    GamePVPStandardModeSettlementLayer(GameRoomAllPlayerInfo* room, SettlementResults results,
                                       GameRewardAssembleInfo bonuses, HeroGains heroes,
                                       NodeCallback heroClick)
        : GamePVPModeSettlementLayerBase(room, std::move(results), bonuses, std::move(heroes),
                                         std::move(heroClick)) {}

private:
    void onResponseScoreBtnClickedEnd(Node* tab) override;
    void onResponseOtherPlayerBtnClickedEnd(Node* tab) override;
};

/// The board of the 1v1 free game: the local player's view alone, without tabs.
class GamePVP1V1FreeModeSettlementLayer : public GamePVPModeSettlementLayerBase {
public:
    CREATABLE(GamePVP1V1FreeModeSettlementLayer);
    GamePVP1V1FreeModeSettlementLayer(GameRoomAllPlayerInfo* room, SettlementResults results,
                                      GameRewardAssembleInfo bonuses, HeroGains heroes,
                                      NodeCallback heroClick)
        : GamePVPModeSettlementLayerBase(room, std::move(results), bonuses, std::move(heroes),
                                         std::move(heroClick)) {}

private:
    bool onInitDialog() override;
};

} // namespace grumbleton
