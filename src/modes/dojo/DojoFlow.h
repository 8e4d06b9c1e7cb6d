#pragma once

#include "lobby/LobbyFlow.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class PVCPeopleNumberModeSelectLayer;
class PVCPracticeDojoModeSelectlayer;
struct ClientJoinPVCPracticeDojoModeGameInfoResponse;
struct ClientReceivePVCPracticeDojoModeGameRewardInfoResponse;
struct ClientSendStartPVEGameInfoResponse;
struct PlayerEnergyInfo;

/// The way from the lobby to a practice game: the player count, alone or within the multiplayer
/// chooser, then the set-up dialog, and the start, which costs energy. It offers
/// `LobbyEntry::Practice`.
class DojoFlow : public LobbyFlow {
public:
    explicit DojoFlow(MainMenuScene& lobby);

    /// After a won practice game, the practice chooser.
    void chooseReturnView(GameDisplayerLayerEnum& view) override;
    void onMenuBuilt() override;
    void onAccountRefreshed() override;
    void onLoggedInAgain() override;
    void onSecondPassed() override { onTimeAway(1); }
    void onTimeAway(std::int64_t seconds) override;

    /// Claims the reward that the open set-up dialog shows, for a server that holds rewards back.
    void sendClientReceivePVCPracticeDojoModeGameRewardInfoRequest();

private:
    void onResponsePVC5PeopleModeBtnSpriteClicked();
    void showPVCPeopleNumberModeSelectLayer();
    void connectChooser(PVCPeopleNumberModeSelectLayer* chooser);
    void onResponsePVCPeopleNumberModeSelectLayerCloseButtonClicked();
    void onResponsePVCPeopleNumberModeSelectLayerSelectedCurrentMode(GameRoomMode mode);

    void sendClientJoinPVCPracticeDojoModeGameInfoRequest();
    void onReceiveGotClientJoinPVCPracticeDojoModeGameInfoResponse(
        const ClientJoinPVCPracticeDojoModeGameInfoResponse& reply);
    void showGamePVCPVCPracticeDojoModeSelectLayer(const PlayerEnergyInfo& energy);
    void onResposeGamePVCPVCPracticeDojoModeCloseBtnSpriteClickedEnd();
    void handleUpdateGamePVCPVCPracticeDojoModeSelectLayerWhenHappenDataAbnormal();

    void onSendStartPVEGameInfoRequest();
    void onReceivedClientSendStartPVEGameInfoReturnEvent(
        const ClientSendStartPVEGameInfoResponse& reply);
    void offerEnergy(std::uint32_t secondsToNextPoint);
    void onReceiveGotClientReceivePVCPracticeDojoModeGameRewardInfoResponse(
        const ClientReceivePVCPracticeDojoModeGameRewardInfoResponse& reply);

    GameRoomMode mode_ = GameRoomMode::None;
    bool isJoining_ = false; ///< The next join reply is to open the set-up dialog.
    /// Only the one that stands alone.
    WeakRef<PVCPeopleNumberModeSelectLayer> chooser_;
    WeakRef<PVCPracticeDojoModeSelectlayer> setup_;
};

} // namespace grumbleton
