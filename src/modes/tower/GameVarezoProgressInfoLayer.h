#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/dialogs/DialogLayer.h"
#include "model/TowerRecords.h"
#include "modes/tower/TowerRules.h"

namespace grumbleton {

class ClickableButtonSprite;
class ExLabelBMFont;
class GameBtnSpriteEffect;
class GameSpecifiedCardBtnInfoLayer;
class GameVarezoBossSprite;
class GameVarezoHeroSelectLayer;
class GameVarezoSelfHeroSprite;

/// The tower screen: the column of floors with their bosses, the six hero slots, the tower's
/// energy, and a panel that offers what the run needs next (choose heroes, confirm them, start or
/// go on, restart or revive). It decides nothing for the server: each button calls its owner,
/// which asks, and then calls the refresh operations below.
class GameVarezoProgressInfoLayer : public DialogLayer {
public:
    static constexpr int kPriority = -6;
    /// The restart button of the start view; the restart view's has kRestartViewTag.
    static constexpr int kRestartRunTag = 2323;
    static constexpr int kRestartViewTag = 4131;

    struct Callbacks {
        NodeCallback start;         ///< Passed the screen.
        NodeCallback confirmHeroes; ///< Passed the screen.
        NodeCallback back;          ///< Passed the screen.
        NodeCallback restart;       ///< Passed the pressed button.
        NodeCallback relive;        ///< Passed the screen.
        NodeCallback rulesTip;      ///< Passed the "?" button.
        NodeCallback manual;        ///< Passed the manual button of the hero choice.
    };

    CREATABLE(GameVarezoProgressInfoLayer);
    explicit GameVarezoProgressInfoLayer(GameVarezoProgressInfo progress);
    ~GameVarezoProgressInfoLayer() override;
    bool init() override;

    void registerGameVarezoProgressInfoLayerClickResponseDelegate(Callbacks callbacks);

    const GameVarezoProgressInfo& getCurrentGameVarezoProgressInfo() const { return progress_; }
    void setCurrentGameVarezoProgressInfo(GameVarezoProgressInfo progress) {
        progress_ = std::move(progress);
    }
    GameSpecifiedCardBtnInfoLayer* getCurrentGameSpecifiedCardBtnInfoLayer() const {
        return specialCards_.get();
    }
    /// The slots, top first.
    std::vector<GameVarezoSelfHeroSprite*> getAllGameVarezoSelfHeroSprite() const;
    int getCurrentNeedSelectHeroCountNumberValue() const { return slots_->needCount(); }

    /// The energy after a purchase.
    void updayeGameVarezoSurplusTimesAndMaxTimes(std::uint8_t remaining, std::uint8_t most);
    void updateVarezoGameEnergyTimesLabel();
    /// A new run is starting: a point of energy goes.
    void showVarezoGameEnergyConsumeAnimation();
    /// The heroes are taken: the start view comes up.
    void updateStartGameBtnSprite();
    /// Heroes may have been bought in the manual.
    void updateHeroAndHeroSlotLockStatusWhenGameManualQuit();

    /// Opens the hero choice; the guide presses it too.
    void onResponseSelectHeroBtnClickedEndOnGameVarezoProgressInfoLayer(Node* slot);

private:
    void addFrame();
    void addTitles();
    void addTowerColumn();
    void addButtons();
    void addHeroSlots();
    void showPanelView();
    void drawNeedSelectHeroView(int count);
    void drawConfirmelectHeroView();
    void drawStartGameView();
    void drawRestartGameView();
    NineSliceSprite* clearPanel(const char* background);
    void funcConfirmToStartCallBack();

    void onResponseConfirmSelectedHeroBtnClickedEndOnGameVarezoHeroSelectLayer(Node* card);
    void onResponseReplaceHeroBtnClickedEndOnGameVarezoProgressInfoLayer(Node* slot);
    void onResponseReturnBtnClickedEnd();
    void closeHeroSelection();
    void onResponseStartBtnClicked();
    void onResponseRestartBtnClicked(Node* button);
    void onResponseReliveBtnClicked();
    void onResponseConfirmBtnClicked(Node* button);

    void addCornerButtons();
    void showRewardHeroTip();
    void showActivityTip();
    void showBossTip(Node* button);
    void showHeroTip(Node* slot);
    void showSupplyTip(Node* button);
    void removeTips();
    void setUnderlyingTouchable(bool touchable);
    void addBlocker();
    void removeBlocker();

    GameVarezoProgressInfo progress_;
    std::uint8_t floorCopy_;
    std::unique_ptr<TowerSlots> slots_;
    Callbacks callbacks_;
    std::vector<WeakRef<GameVarezoSelfHeroSprite>> slotSprites_;
    std::vector<WeakRef<GameVarezoBossSprite>> bosses_;
    WeakRef<Node> panel_;
    WeakRef<Node> panelButton_;
    WeakRef<ExLabelBMFont> energyLabel_;
    WeakRef<GameSpecifiedCardBtnInfoLayer> specialCards_;
    WeakRef<GameBtnSpriteEffect> tipButton_;
    WeakRef<GameVarezoHeroSelectLayer> heroSelection_;
    WeakRef<Node> tip_;
    WeakRef<Node> supplyTip_;
    WeakRef<Node> blocker_;
    WeakRef<Node> chestButton_;
    WeakRef<Node> chestTip_;
    WeakRef<Node> eventButton_;
    WeakRef<Node> activityTip_;
    WeakRef<Node> clearedAnimation_;
};

} // namespace grumbleton
