#pragma once

#include <memory>
#include <optional>

#include "battle/scene/GameScene.h"
#include "modes/story/battle/ForcedEnhancements.h"
#include "modes/story/battle/StoryOutcome.h"

namespace grumbleton {

class RPGDialogLayer;
enum class PlayerOperation : std::uint16_t;
struct ClientSendPraiseInfoResponse;
struct LocalServerNoticeClientRPGGameOverResponse;

/// One task of the story or the festival, played on the device: briefing, introduction pages,
/// battle, closing pages, the report to the server, and the result with its ways onward.
class RPGGameScene : public GameScene {
public:
    static constexpr int kResultTag = 2323;

    CREATABLE(RPGGameScene);
    /// The table is given the special cards that the player holds, whatever `start` lists.
    explicit RPGGameScene(const StoryBattleStart& start);
    /// False when the task has no file.
    bool init() override;
    void onEnter() override;
    /// Tells the server of a task that was left undecided.
    void onExit() override;

    const RPGInitData* getRPGInitData() const override { return setup_.get(); }
    int getStage() const override { return start_.stage; }
    int getTask() const override { return start_.task; }
    int getDifficultyLevel() const override { return start_.difficulty; }

    void onQuitRequested(Node* /*button*/) override { menuRPGGameBtnCallBack(); }
    void onReplayRequested(Node* /*button*/) override { againRPGGameBtnCallBack(); }
    void onDemonstrationLeft(Node* /*button*/) override { DemoGameBtnCallBack(); }

private:
    // Before the battle
    void registeServerEvent() override;
    void InitAllDisplayInterface() override;
    void onResponseLoadingLayerClickedEndEvent();
    void playRPGBackgroundMusicCallBack();
    void onResponseRPGDialogLayerCloseBtnClickedEnd();
    bool hasIntroduction(int triggerTime) const;
    void showIntroduction(int triggerTime, int z, NodeCallback over);
    void startGameNowCallBack();
    void createGameLayer(int answerTime, ModeType mode, const GameLayer::Players& players,
                         GameType gameType) override;
    void offerTeachingVideo();
    void observeGuide();

    // After it
    void onGameOver(const LocalServerNoticeClientRPGGameOverResponse& message);
    void handleRPGGameSucceedOver();
    void onReceivedLocalRPGProgressDataSynchronousNetworkRPGProgressDataResponseReturnEvent(
        const LocalRPGProgressDataSynchronousNetworkRPGProgressDataResponse& reply) override;
    void showResult();
    void onSendClientSendBuyGamePraiseInfoRequest();
    void onReceiveClientSendBuyGamePraiseInfoResponseEvent(
        const ClientSendPraiseInfoResponse& reply);

    // The ways out
    void menuRPGGameBtnCallBack();
    void againRPGGameBtnCallBack();
    void DemoGameBtnCallBack();
    void nextRPGGameBtnCallBack();
    void askDifficulty(const StoryBattleStart& next);
    void onResponseForcedGuideToSeeBtnSpriteClickedEnd(Node* button);
    void goToTask(const StoryBattleStart& next);

    bool isGameOver() const { return result_ != ReportedResult::Abandoned; }
    bool isDemonstration() const;
    GameDisplayerLayerEnum mapView() const;
    void report(PlayerOperation operation) const;

    StoryBattleStart start_;
    std::shared_ptr<const RPGInitData> setup_;
    std::optional<ForcedEnhancements> enhancements_;
    ReportedResult result_ = ReportedResult::Abandoned;
    /// Taken before the report, since logging in again may bring the new stars ahead of the reply.
    StarFlags starsBefore_{};
    bool leaving_ = false;
    WeakRef<RPGDialogLayer> briefing_;
    WeakRef<Node> introduction_;
};

} // namespace grumbleton
