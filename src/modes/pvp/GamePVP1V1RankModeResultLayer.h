#pragma once

#include <cstdint>
#include <vector>

#include "foundation/dialogs/DialogLayer.h"
#include "model/SettlementRecords.h"

namespace grumbleton {

class ZoomInOutButtonSprite;

/// The board after a 1v1 rank game: the hero and role, the run's lives as three hearts, and a
/// victory or a defeat scene. A defeat takes the lives that the server reports into the run record
/// of the profile; the board shows no rewards.
class GamePVP1V1RankModeResultLayer : public DialogLayer {
public:
    static constexpr float kReturnWait = 1.58F;
    static constexpr int kHearts = 3;

    CREATABLE(GamePVP1V1RankModeResultLayer);
    GamePVP1V1RankModeResultLayer(ServerPVP1V1RankModeGameOverInfo result, std::uint16_t playerID);

    /// The return button's click.
    void registTouchEventListener(NodeCallback click);

private:
    bool onInitDialog() override;
    void addCommonParts(bool won, GameRole role);
    void initWinUI(std::uint16_t heroID);
    void initLoseUI(std::uint16_t heroID);
    void addDizzyStar(float wait);

    ServerPVP1V1RankModeGameOverInfo result_;
    std::uint16_t playerID_;
    std::uint8_t storedLives_ = 0;
    std::vector<WeakRef<Sprite>> hearts_;
    WeakRef<ZoomInOutButtonSprite> returnButton_;
};

} // namespace grumbleton
