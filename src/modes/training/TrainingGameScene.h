#pragma once

#include <cstdint>

#include "modes/dojo/PracticeTableScene.h"

namespace grumbleton {

class AITrianResultAccount;
struct ClientSendAITrainingGameOverInfoResponse;
struct ClientSendStartAITrainingGameInfoResponse;
struct LocalServerNoticeClientAITrainingGameOverResponse;

/// A training game: a duel or a five-player rage game against computer players, hosted on the
/// device. The server charged its energy when it was started; its end is reported, the server walks
/// the road, and the account of the game shows the walk. Again starts another game of the kind,
/// return goes back to the training chooser.
class TrainingGameScene : public PracticeTableScene {
public:
    CREATABLE(TrainingGameScene);

    /// `roomType` is one of the chooser's: `AITrianResultAccount::kOneVersusOneRoom` or
    /// `kFivePlayersRoom`.
    explicit TrainingGameScene(int roomType);
    bool init() override;

    int getRoomType() const { return roomType_; }
    bool isDuel() const;
    AITrianResultAccount* getAccount() const { return account_.get(); }

    /// Leaves, after a question if the game is still on.
    void menuGameBtnCallBack();
    void onQuitRequested(Node* /*button*/) override { menuGameBtnCallBack(); }
    /// The table's replay starts a new game, which the server charges for.
    void onReplayRequested(Node* /*button*/) override { sendStartAgain(); }

private:
    void registeServerEvent() override;

    void onGameOver(const LocalServerNoticeClientAITrainingGameOverResponse& message);
    void onLoggedInAgain() override;
    void sendResult();
    void onSettled(const ClientSendAITrainingGameOverInfoResponse& settlement);
    void showAccount(int gained);
    void sendStartAgain();
    void onStartedAgain(const ClientSendStartAITrainingGameInfoResponse& reply);
    void leave() { leaveFor(GameDisplayerLayerEnum::AITraining); }

    bool isGameOver() const { return isOver_; }

    int roomType_;
    bool isOver_ = false;
    bool won_ = false;
    bool isStartingAgain_ = false;
    /// The number of the next game's start, chosen at the first press and kept for every press
    /// until the start is answered, so that the server charges it once.
    std::uint32_t againNumber_ = 0;
    std::uint16_t heroId_ = 1;
    /// The money at the end of the game, before the chests: a login in between may bring a profile
    /// that holds them already, so the settlement is added to this and not to the current one.
    int goldBefore_ = 0;
    int diamondsBefore_ = 0;
    bool endedOffline_ = false; ///< Until the first login after the game.
    WeakRef<AITrianResultAccount> account_;
};

} // namespace grumbleton
