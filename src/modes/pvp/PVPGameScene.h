#pragma once

#include <cstdint>

#include "battle/scene/GameScene.h"

namespace grumbleton {

class GamePVPModeSettlementLayerBase;
struct GamePVPCustomModeOverResponse;
struct GamePVPStandardModeOverResponse;
struct ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse;
struct ServerNoticeClientPVPStandard1V1RankModeGameOverResponse;

/// A game against people. The server runs the rules and sends the same notices as the engine on
/// the device, so the table is the usual one; this scene adds the start handshake, the heartbeat
/// watchdog, the death banner, the four endings and the escape count.
class PVPGameScene : public GameScene {
public:
    /// The game must start this long after the loading ends.
    static constexpr float kStartSeconds = 40;
    /// The longest the server may stay silent once the game has started.
    static constexpr float kHeartbeatSeconds = 70;

    CREATABLE(PVPGameScene);
    PVPGameScene(int turnSeconds, ModeType mode, GameType gameType, int playerCount);
    ~PVPGameScene() override;
    bool init() override;

    bool isGameOver() const { return gameOver_; }

    /// The player's way out: a question while the local hero is alive in a running game.
    void onResponseGamePVPModeReturnBtnClickedWithGameScene(Node* sender = nullptr);
    void onQuitRequested(Node* button) override {
        onResponseGamePVPModeReturnBtnClickedWithGameScene(button);
    }
    void updateCurrentEnergyAndGameBufferWhenComeBackMainMenuScene(std::int64_t leftAt) override;

private:
    void registeServerEvent() override;
    void loadingDataResource() override;
    void loadingResourceFinishedCallBack() override { InitAllDisplayInterface(); }
    void InitAllDisplayInterface() override;
    void createGameLayer(int answerTime, ModeType mode, const GameLayer::Players& players,
                         GameType gameType) override;
    void onReceivedBroadcastGameStartEvent(const GameStartGotResponse& message) override;
    void onReceivedBroadcastPlayerEnterStatusEvent(
        const PlayerEnterCertainStatusResponse& message) override;
    void onReceivedDisconnectedInfoEvent() override;
    void onReceivedServerSendClientHeartbeatInfoResponseEvent(
        const ServerSendClientHeartbeatInfoResponse& message) override;

    bool sendLoadingEndAndGameStartRequest();
    void handleCurrentPVPModeEnterGameLoadingFailed();
    void armHeartbeatWatchdog();
    void handleNotReceivedServerSendClientHeartbeatInfoEvent();
    void showDeathBanner();

    void onReceivedNetWorkServerNoticeClientPVPStandardModeGameOverResponse(
        const GamePVPStandardModeOverResponse& message);
    void onReceivedNetWorkServerNoticeClientPVP1V1ModeGameOverResponse(
        const ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse& message);
    void onReceivedNetWorkServerNoticeClientPVP1V1RankModeGameOverResponse(
        const ServerNoticeClientPVPStandard1V1RankModeGameOverResponse& message);
    void onReceivedNetWorkServerNoticeClientPVPCustomModeGameOverResponse(
        const GamePVPCustomModeOverResponse& message);
    template <class Board, class Message>
    void settleAndShow(const Message& message, bool standard);
    /// Marks the game over and clears the table for a board. False when it was over already.
    bool endGame();
    void showBoard(Node* board);
    void onResponseHeroLevelUpProtraitClickedEnd(Node* portrait);

    bool isLocalHeroAlive() const;
    GameRole localRole() const;
    void countEscape();
    void onResponsePVCVarezoResultLayerConfirmQuitYESBtnSpriteClickedEnd();
    void onResponsePromptMessageDialogLayerOkBtnSpriteClicked();
    GameDisplayerLayerEnum returnView() const;
    void leaveTo(GameDisplayerLayerEnum view);

    int playerCount_;
    bool gameOver_ = false;
    bool left_ = false;
    WeakRef<GamePVPModeSettlementLayerBase> board_;
    /// The fallen player's band and plate, which the board takes off the table.
    WeakRef<Sprite> deathStrip_;
    WeakRef<Sprite> deathPlate_;
};

} // namespace grumbleton
