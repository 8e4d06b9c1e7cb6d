#pragma once

#include "lobby/LobbyFlow.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class Game1V1ModePlayerWaittingLayer;
class GamePVP1V1ModeSelectLayer;
class GamePVPCustomModeMatchingLayer;
struct JoinedRoomGotResponse;
struct PlayerExitedGotResponse;
struct PlayerLevelUpResponse;
struct QuickJoinRoomResponse;
struct StartGaneFromRoomResponse;
struct StartedGameFromRoomGotResponse;

/// The 1v1 sign on the carousel, locked until the story's stars reach the mode's, with the player's
/// win rate; and the road into games against people: the 1v1 chooser, the quick join for a 1v1 or
/// an auto-matched game, the panels that wait for the other players, and the start, which opens
/// the networked battle. It also takes the multiplayer chooser's games against people.
class PvpFlow : public LobbyFlow {
public:
    explicit PvpFlow(MainMenuScene& lobby);

    void onMenuBuilt() override;
    void onPromptDismissed() override;
    void onRequestTimedOut() override;

    /// Sends the join; false when it did not go out.
    bool onSendQuickJoinRomeEvent(GameRoomMode mode, PVPModeSelectRoomType type);

private:
    void onResponsePVP1V1BtnClicked();
    void showGamePVP1V1ModeSelectLayer();
    void onResponsePVP1V1ModeSelectLayerCloseButtonClicked();
    void onResponsePVP1V1ModeSelectLayerSelectedCurrentMode();
    void quickJoin();

    void onReceivedQuickJoinRomeEvent(const QuickJoinRoomResponse& reply);
    void refuseRoom();
    void showGamePVPCustomModeMatchingLayer();
    void onResponseGamePVPCustomModeMatchingLayerCancelButtonClicked();
    void responseCancelButtonClickedOnMainMenuScene();
    void onReceivedJoinedRoomGotEvent(const JoinedRoomGotResponse& notice);
    void onReceivedPlayerExitedGotEvent(const PlayerExitedGotResponse& notice);
    void onReceivedPlayerLeaveResponseEvent(const PlayerLevelUpResponse& notice);
    void onPlayerGone(int seat, bool opensSeat);

    void onReceivedStartGameFromRoomEvent(const StartGaneFromRoomResponse& reply);
    void onReceivedStartedGameFromRoomGotEvent(const StartedGameFromRoomGotResponse& notice);
    void startBattle();
    bool isWaitingFor1V1() const;
    void closeWaitingPanel();
    /// The room went with the connection: the panels that wait for its game close, and true when
    /// there was one.
    bool endSearch();
    void onConnectionLost();

    GameRoomMode mode_ = GameRoomMode::None;
    PVPModeSelectRoomType type_ = PVPModeSelectRoomType::None;
    WeakRef<GamePVP1V1ModeSelectLayer> chooser_;
    WeakRef<GamePVPCustomModeMatchingLayer> matching_;
    WeakRef<Game1V1ModePlayerWaittingLayer> waiting_;
};

} // namespace grumbleton
