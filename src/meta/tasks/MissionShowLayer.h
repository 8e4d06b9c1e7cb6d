#pragma once

#include <cstdint>
#include <vector>

#include "base/ArrayList.h"
#include "foundation/dialogs/DialogLayer.h"
#include "model/GameRewardSpriteInfo.h"
#include "model/ProgressionRecords.h"

namespace grumbleton {

class ExLabelBMFont;
class GameMissionInfo;

/// One task's card: name, reward, description, progress, and the button that leads to the task or
/// takes its reward; while swaps are allowed and the task is open, a swap button. Every callback
/// gets the card.
class GameMissionSprite : public Sprite {
public:
    static constexpr int kDoneTextTag = 1000;
    static constexpr int kButtonHolderTag = 1001;
    static constexpr int kRewardHolderTag = 1002;

    CREATABLE(GameMissionSprite);
    GameMissionSprite(GameMissionInfo* mission, bool canRefresh);
    bool init() override;

    void registerGameMissionQuickEnterButtonClickedResponseDelegate(NodeCallback quick,
                                                                    NodeCallback refresh);
    void registerGameMissionRewardReceiveButtonClickedResponseDelegate(NodeCallback reward) {
        onReward_ = std::move(reward);
    }

    GameMissionInfo* getGameMissionInfoOnGameMissionSprite() const { return mission_; }
    /// In the card's own space.
    const ArrayList<GameRewardSpriteInfo>& getCurrentGameRewardSpriteInfoArray() const {
        return rewards_;
    }
    Node* getActionButton() const { return actionButton_; }
    Node* getGameTaskRefreshBtnSprite() const { return refreshButton_; }
    void removeRefreshButton();

    /// Turns the card over to another task.
    void handleGameTaskRefreshEvent(GameMissionInfo* mission, bool canRefresh);
    /// The stamp of a reward taken, in place of the button.
    void updateCurrentGameTaskSpriteWhenDailyMissionSubmitsucceed();

private:
    void updateGameMissionSprite();
    /// Fits the name to `room` from its left end and lays its plate under it.
    void addNamePlate(ExLabelBMFont* name, float room);
    void showMissionRewardType(Node* holder);
    void addProgress();
    void addActionButton();

    GameMissionInfo* mission_;
    bool canRefresh_;
    ArrayList<GameRewardSpriteInfo> rewards_;
    WeakRef<Node> actionButton_;
    WeakRef<Node> refreshButton_;
    NodeCallback onQuick_;
    NodeCallback onRefresh_;
    NodeCallback onReward_;
};

/// The daily tasks, one card each, with the swaps left and the VIP bonus. It remembers the card
/// touched last; every callback gets the dialog.
class MissionShowLayer : public DialogLayer {
public:
    static constexpr int kTouchPriority = -10;

    CREATABLE(MissionShowLayer);
    MissionShowLayer(ArrayList<ServerSingleTaskInfo> tasks, std::uint8_t refreshesLeft);
    bool init() override;

    void registerMissionLayerCloseBtnClickedEndEventDelegate(NodeCallback close) {
        onClose_ = std::move(close);
    }
    void registerGameMissionQuickEnterButtonClickedResponseDelegateOnMissionShowLayer(
        NodeCallback quick) {
        onQuick_ = std::move(quick);
    }
    void registerGameMissionRewardReceiveButtonClickedResponseDelegateOnMissionShowLayer(
        NodeCallback reward, NodeCallback refresh) {
        onReward_ = std::move(reward);
        onRefresh_ = std::move(refresh);
    }

    /// Whether the cards offer swaps, by the rule of the task rules and the player's stars.
    static bool judgeCurrentWhetherCanRefreshTask(const ArrayList<ServerSingleTaskInfo>& tasks,
                                                  std::uint8_t refreshesLeft);
    /// After a swap: shows the swaps left, or takes the banner and every swap button away.
    void updateTaskRefreshTimeInfo(std::uint8_t refreshesLeft);

    /// In world coordinates.
    ArrayList<GameRewardSpriteInfo> getCurrentGameRewardSpriteInfoArray() const;
    GameMissionSprite* getCurrentGameMissionSprite() const { return touched_; }
    GameMissionInfo* getGameMissionInfoOnGameMissionSprite() const;
    const std::vector<WeakRef<GameMissionSprite>>& getCards() const { return cards_; }

    void playAnimiateWhenCloseCurrentLayer() override;
    bool onTouchBegan(const Touch& touch) override;

    /// The "swaps left" banner, or null once no swap is left.
    Node* getSwapBanner() const { return banner_.get(); }

private:
    void addRefreshBanner();
    void addVipBonus();
    NodeCallback relay(const NodeCallback* target);

    ArrayList<ServerSingleTaskInfo> tasks_;
    std::uint8_t refreshesLeft_;
    std::vector<WeakRef<GameMissionSprite>> cards_;
    WeakRef<GameMissionSprite> touched_;
    WeakRef<Node> frame_;
    WeakRef<Node> banner_;
    WeakRef<ExLabelBMFont> countLabel_;
    NodeCallback onClose_;
    NodeCallback onQuick_;
    NodeCallback onReward_;
    NodeCallback onRefresh_;
};

/// The VIP bonus of the player's grade, as a fraction.
float dailyTaskVipBonus();

} // namespace grumbleton
