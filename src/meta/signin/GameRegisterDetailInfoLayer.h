#pragma once

#include <vector>

#include "base/ArrayList.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/scroll/ExtScrollView.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "model/GameRewardSpriteInfo.h"
#include "model/ProgressionRecords.h"

namespace grumbleton {

class GameRegisterHeroSprite;

/// The daily sign-in: the day rewards of the cycle in a grid, the sign-in heroes with a bar towards
/// the next, and the button that takes today's reward. The owner sends the request; on its
/// success it calls `updateGameRegisterDetailInfoLayerWhenRegister`.
class GameRegisterDetailInfoLayer : public DialogLayer {
public:
    static constexpr int kTipTag = 1024;
    static constexpr int kTakenPlateTag = 204;
    static constexpr int kReceiveLabelTag = 10;
    static constexpr int kGridTag = 10;

    /// `closeCallback` runs after the close when the state says so.
    static GameRegisterDetailInfoLayer* create(const GameServerPlayerRegisterInfo& state,
                                               Callback<> closeCallback);
    GameRegisterDetailInfoLayer(GameServerPlayerRegisterInfo state, Callback<> closeCallback);
    bool init() override;

    /// The receive button and today's tile.
    void registerGameRegisterDetailInfoLayerBtnClickedEndEventDelegate(NodeCallback receive) {
        receive_ = std::move(receive);
    }
    /// Shows today as taken and moves the heroes' count on. True when the count has reached the
    /// hero that it ran towards.
    bool updateGameRegisterDetailInfoLayerWhenRegister();
    /// Called as the dialog leaves, before the close callback: the owner takes its backdrop away.
    void registerClosedDelegate(NodeCallback closed) { closed_ = std::move(closed); }
    void playAnimiateWhenCloseCurrentLayer() override;

    const GameServerPlayerRegisterInfo& getCurrentGameServerPlayerRegisterInfo() const {
        return state_;
    }
    void setCurrentGameServerPlayerRegisterInfo(const GameServerPlayerRegisterInfo& state) {
        state_ = state;
    }
    /// The tile whose reward is being taken; null before a press.
    ZoomInOutButtonSprite* getGameRegisterRewardSprite() const { return taking_; }
    void setGameRegisterRewardSprite(ZoomInOutButtonSprite* tile) { taking_ = tile; }
    const ArrayList<GameRewardSpriteInfo>& getCurrentGameRewardSpriteInfoArray() const {
        return rewards_;
    }
    void setCurrentGameRewardSpriteInfoArray(ArrayList<GameRewardSpriteInfo> rewards) {
        rewards_ = std::move(rewards);
    }

    /// The reward of the tile being taken; null before a press.
    const SingleRegisterRewardInfo* getTakenReward() const;
    /// From day 1.
    ZoomInOutButtonSprite* getDayTile(int day) const;
    ZoomInOutButtonSprite* getTodayTile() const { return today_; }
    int getTodayIndex() const { return todayIndex_; }
    ZoomInOutButtonSprite* getReceiveButton() const { return receiveButton_; }
    Node* getCloseButton() const { return closeButton_; }
    Node* getQuestionButton() const { return questionButton_; }
    GameRegisterHeroSprite* getHeroTile(int heroId) const;
    GameRegisterHeroSprite* getTargetHeroTile() const { return target_; }
    GameRegisterHeroSprite* getNextHeroTile() const { return next_; }
    ExtScrollView* getRewardGrid() const { return grid_; }
    ExtScrollView* getHeroList() const { return heroList_; }
    Node* getFrame() const { return frame_; }

private:
    void addFrame();
    void addHeroPanel();
    void addRewardPanel();
    void addReceiveArea();
    void addButtons();
    void createRegisterHeroListSprite(Node* panel);
    ZoomInOutButtonSprite* createRegisterRewardZoomInOutButtonSprite(
        const SingleRegisterRewardInfo& reward, int day);
    void addRewardLook(Node* tile, const SingleRegisterRewardInfo& reward);
    void markTaken(ZoomInOutButtonSprite* tile);
    void greyReceiveButton();
    void onReceive();
    void showHeroTip(Node* tile);
    void hideTip();
    void showRuleTip();
    void advanceHeroes(bool reached);

    GameServerPlayerRegisterInfo state_;
    Callback<> closeCallback_;
    NodeCallback receive_;
    NodeCallback closed_;
    WeakRef<Node> frame_;
    WeakRef<Armature> todayMarker_;
    WeakRef<ZoomInOutButtonSprite> taking_;
    ArrayList<GameRewardSpriteInfo> rewards_;
    WeakRef<ZoomInOutButtonSprite> today_;
    WeakRef<ZoomInOutButtonSprite> receiveButton_;
    WeakRef<Node> receivePlate_;
    WeakRef<Node> closeButton_;
    WeakRef<Node> questionButton_;
    WeakRef<GameRegisterHeroSprite> target_;
    WeakRef<GameRegisterHeroSprite> next_;
    std::vector<WeakRef<GameRegisterHeroSprite>> heroTiles_;
    std::vector<WeakRef<ZoomInOutButtonSprite>> dayTiles_;
    WeakRef<ExtScrollView> heroList_;
    WeakRef<ExtScrollView> grid_;
    int todayIndex_ = -1;
    Point gridTop_;
    bool isClosing_ = false;
};

} // namespace grumbleton
