#pragma once

#include <cstdint>

#include "base/Property.h"
#include "data/BattleReward.h"
#include "foundation/dialogs/DialogLayer.h"
#include "model/GameRewardSpriteInfo.h"
#include "model/ModeEnums.h"
#include "model/SettlementRecords.h"

namespace grumbleton {

class GameSpecifiedCardBtnInfoLayer;

/// The set-up of a practice game: the role with its rewards, the special cards and the energy. Its
/// buttons only call the owner, and are passed the dialog.
class PVCPracticeDojoModeSelectlayer : public DialogLayer {
public:
    CREATABLE(PVCPracticeDojoModeSelectlayer);
    PVCPracticeDojoModeSelectlayer(GameRoomMode mode, GameRole role, PlayerEnergyInfo energy);

    /// A touch outside the paper counts as the close button.
    void registerCurrentLayerClickedResponseDelegate(NodeCallback close, NodeCallback start);
    GameSpecifiedCardBtnInfoLayer* getCurrentGameSpecifiedCardBtnInfoLayer() const;

    GameRoomMode getCurrentPVCPracticeDojoModeGameProgressInfo() const { return mode_; }
    /// GameRoleNone stands for a random role.
    GameRole getGamePlayerGameRole() const { return role_; }
    /// The reward that is shown, and each of its icons with its place on the screen.
    BattleReward getReward() const;
    const ArrayList<GameRewardSpriteInfo>& getCurrentGameRewardSpriteInfoArray() const {
        return rewards_;
    }

    /// Redraws all that depends on the profile.
    void updateCurrentPVCPracticeDojoModeSelectlayer();
    void updateSpecifiedCardAvailableNumberLabel();

    const PlayerEnergyInfo& getPlayerPVEModeEnergyInfo() const { return energy_; }
    void setPlayerPVEModeEnergyInfo(const PlayerEnergyInfo& energy);
    /// Counts the energy up as the server does.
    void handlePVEGameRegularlyRefreshCurrentEnergy(std::int64_t elapsedSeconds);

    bool onTouchBegan(const Touch& touch) override;

private:
    bool onInitDialog() override;
    void addHeading();
    void addRoleButtons();
    void addSpecialCardPanel();
    void addStartPanel();
    void onResponseCurrentTaskDifferentPlayerRoleClickedEnd(Node* button);
    void showCurrentPlayerSpecifiedRoleRewardInfoSprite();
    void updatePVEGameEnergyTimesLabel();
    void onResponseCloseCurrentLayerFromParent() { close_(this); }
    void onResposeGamePVCPVCPracticeDojoModeStartGameBtnSpriteClickedEnd();

    GameRoomMode mode_;
    GameRole role_;
    PlayerEnergyInfo energy_;
    ArrayList<GameRewardSpriteInfo> rewards_;
    NodeCallback close_;
    NodeCallback start_;
    WeakRef<Sprite> paper_;
    WeakRef<Node> selectionMark_;
    WeakRef<Node> preview_;
    WeakRef<Node> note_;
    WeakRef<Label> cardsLeftLabel_;
    WeakRef<Label> usesLabel_;
    WeakRef<Label> energyLabel_;
    WeakRef<GameSpecifiedCardBtnInfoLayer> specialCardButton_;
};

} // namespace grumbleton
