#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "base/ArrayList.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/dialogs/Popups.h"
#include "modes/academy/AcademyState.h"
#include "modes/academy/GameAcademyHeroSlotSprite.h"

namespace grumbleton {

class GameAcademyConfirmLayerLayer;
class GameAcademyHeroPracticeCompleteGotExpInfoLayer;
class GameAcademyHeroPracticeDetailInfoLayer;
class GameAcademyHeroSprite;
class GameUiTip;
class MoneyShowLayer;
class VerticalScrollView;
class ZoomInOutButtonSprite;

/// The view beside the slots.
enum class GameAcademyInterfaceEnum : std::uint8_t {
    SlotRow = 0,
    HeroChoice = 1,
    Practising = 2,
    Completion = 3,
};

/// The tips under the slots, numbered as the slot statuses that they were first made for.
enum class GameAcademyStatusTip : std::uint8_t {
    RowHint = 3,    ///< How the slots are used.
    HowItOpens = 4, ///< How the current slot opens; it holds the slots until it is replaced.
    ChooseHero = 5, ///< Beside the hero choice.
};

/// What the screen asks of its owner, with the node that each passes.
enum class GameAcademyHeroPracticeLayerClickResponseEventEnum : std::uint8_t {
    Leave = 0,         ///< The screen.
    Upgrade = 1,       ///< The screen; the current slot rises a level.
    Unlock = 2,        ///< The screen; the current slot is bought.
    StartPractice = 3, ///< The practice dialog, with its length and currency.
    FinishNow = 4,     ///< The screen.
    Collect = 5,       ///< The screen; the completion dialog tells how.
    Currency = 6,      ///< The money bar's counter.
    SpeedUp = 7,       ///< The item's button, whose tag is the item's minutes.
};

/// The academy: its slots in a row over the hall, the money bar and the return button. Touching a
/// slot opens its view beside a panel that slides in from the left: the hero choice for a free
/// slot, the countdown and speed-up items for a practising one, the collection for a finished one.
/// It never talks to the server: every action that needs it is raised through the click map, and
/// the owner calls back into the operations below once the server has answered.
class GameAcademyHeroPracticeLayer : public DialogLayer {
public:
    using Event = GameAcademyHeroPracticeLayerClickResponseEventEnum;
    using ClickMap = std::map<Event, NodeCallback>;
    using Status = GameAcademyHeroSlotStatusEnumInfo;

    static constexpr int kPriority = -8;
    static constexpr int kControlPriority = -9;
    /// A tip that keeps the slots from being used until it is replaced, and one that does not;
    /// also the left panel while it slides in, and after.
    static constexpr int kBlockingTipTag = 2323;
    static constexpr int kTipTag = 4131;
    static constexpr int kDarkLayerTag = 65537;
    static constexpr int kPracticeDialogTag = 65538;
    static constexpr int kCompletionDialogTag = 65539;
    static constexpr int kExperiencePanelTag = 65540;
    static constexpr int kItemPanelTag = 65541;
    static constexpr int kCountdownPanelTag = 65542;
    static constexpr int kHeroListTag = 65543;
    static constexpr int kTitleTag = 65544;
    static constexpr int kCountdownLabelTag = 65545;
    static constexpr int kCountdownBarTag = 65552;
    static constexpr int kConfirmTag = 65546;
    static constexpr int kGuideTag = 1012;

    CREATABLE(GameAcademyHeroPracticeLayer);
    /// Copies the slots and the speed-up items.
    explicit GameAcademyHeroPracticeLayer(const AcademyState& state);

    void registerGameAcademyHeroPracticeLayerClickResponseDelegate(ClickMap clicks) {
        clicks_ = std::move(clicks);
    }
    /// Opens a hero's page; without one a hero's picture leads nowhere.
    void registerHeroPageOpener(std::function<void(std::uint16_t)> open) {
        openHeroPage_ = std::move(open);
    }

    GameAcademyInterfaceEnum getPlayerGameAcademyCurrentInterfaceEnumValue() const { return view_; }
    bool getMarkCurrentWhetherGameAcademySelectHeroFlag() const { return isSlotViewOpen_; }
    GameAcademyHeroSlotSprite* getCurrentGameAcademyHeroSlotSprite() const {
        return current_.get();
    }
    std::uint16_t getPlayerTemporarySelectNeedPracticeHeroID() const { return selectedHero_; }
    const ArrayList<AccelerationPropsBaseInfo>& getSpeedUpItems() const { return items_; }

    GameAcademyHeroSlotSprite* getGameAcademyHeroSlotSpriteBySpecifiedHeroSlotID(
        std::uint16_t slotID) const;
    GameAcademyHeroSlotSprite* getGameAcademyHeroSlotSpriteBySpecifiedPracticingStatusHeroID(
        std::uint16_t heroID) const;
    GameAcademyHeroSprite* getGameAcademyHeroSpriteBySpecifiedHeroID(std::uint16_t heroID) const;
    GameAcademyHeroPracticeDetailInfoLayer* getPracticeDialog() const;
    GameAcademyHeroPracticeCompleteGotExpInfoLayer* getCompletionDialog() const;

    /// Replaces the tip under the slots, which pops in.
    void showGameAcademyHeroPracticeLayerHeroSlotStatusTipInfo(GameAcademyStatusTip tip);
    void onResponseGameAcademyHeroPracticeDetailInfoLayerCloseBtnClickedEnd(Node* sender);
    void handleHeroStratPracticeShowGameAccelerationPropsDetailInfoNode();
    void handleHeroPracticeCompleteShowGotExpInfoNode();
    void updateHeroPracticeProgressTimerWhenHeroImmediatePracticeCompleteSucceed();
    void updateGoldAndDiamondNumberOnGameManualSingleHeroInfoLayer(unsigned gold,
                                                                   unsigned diamonds);
    /// One item of that kind fewer, and its flight to the countdown bar.
    void updateAccelerationPropsDisplayWhenAccelerationPropsUseSucceed(std::uint16_t itemKey);
    void updateGameAcademyHeroPracticeCountdownLabelWhenComeBackMainMenuScene(long seconds);
    /// Rebuilds the hero list while the hero choice is open.
    void handleRefreshGameAcademySelectHeroLayer();
    /// The first finger of the tutorial in the academy: a hero to choose.
    void handleForcedGuidClickGameAcademyKingLeoHeroSpriteOnGameAcademy();

    // Touches, which the tutorial's fingers also make.
    void onResponseGameAcademyHeroSlotSpriteClickedBegin(Node* slot);
    void onResponseGameAcademyHeroSlotSpriteClickedEnd(Node* slot);
    void onResponseHeroClickedSelectHeroInfoEvent(Node* heroCard);
    void onResponseReturnBtnClickedEnd(Node* sender);

protected:
    bool onInitDialog() override;

private:
    struct Placing {
        Point position;
        float scale = 1;
    };

    // The screen and its slot row (GameAcademyHeroPracticeLayer.cpp).
    void addSlots();
    void addActivityIcon();
    Placing rowPlacing(std::size_t index) const;
    void raise(Event event, Node* node);
    void onSlotUnlockClicked(Node* slot);
    void onSlotUpgradeClicked(Node* slot);
    void onSlotStartClicked(Node* slot);
    void onPracticeDialogStart(Node* dialog);
    void showConfirm(GameAcademyConfirmLayerLayer* confirm, int z, NodeCallback confirmed);
    void closeConfirm(Node* confirm);
    void showUpgradeConfirm(int z);
    void showFinishNowConfirm(Node* sender);
    void showHeroPage(Node* slot);
    void showHeroTip(Node* heroCard);
    void hideHeroTip(Node* heroCard);
    void showGuide(const std::string& step, NodeCallback touched, float wait);
    /// The finger on the hero that the tutorial wants chosen.
    void guideToHero(float wait);
    void removeGuide();
    bool isGuideRunning() const;
    static bool isFirstLesson();

    // The slot views (GameAcademySlotViews.cpp).
    void handleGameAcademySlotSlideEvent();
    /// Builds the panel when there is none; then true, and the view's content waits for it.
    bool ensureLeftPanel();
    void slideLeftPanelIn();
    void switchTitle(GameAcademyInterfaceEnum view, float wait);
    void updateTitleLabelWhenInterfaceSwitchingTiming(GameAcademyInterfaceEnum view);
    void handleGameAcademySelectHeroEvent();
    void buildHeroRows(Node* container);
    void showGameAcademyHeroSelectListAnimation(bool show);
    void closeSlotView();
    void showCurrentSelectedHeroExpInfoAndNextLevelLockSkillInfo(std::uint16_t heroID);
    void addSpeedUpItems(Node* panel);
    void dressSpeedUpItem(Node* button, const AccelerationPropsBaseInfo& item);
    void addFinishNowButton(Node* panel);
    void addCountdownPanel();
    void onResponseGameAccelerationPropsClickedEnd(Node* button);
    void onSpeedUpArrived(Node* particles, std::uint16_t minutes);
    float practiceFraction() const;
    Point barFillPoint(float fraction) const;
    void bounceIn(Node* node, float wait);
    void fadeOutAndRemove(int tag, float seconds, bool sinks, Node* parent = nullptr);
    void onCompletionClosed(Node* dialog);
    void onCompletionCollect(Node* dialog);

    std::vector<GameAcademySingleHeroSlotInfo> slotRecords_;
    ArrayList<AccelerationPropsBaseInfo> items_;
    ClickMap clicks_;
    std::function<void(std::uint16_t)> openHeroPage_;
    GameAcademyInterfaceEnum view_ = GameAcademyInterfaceEnum::SlotRow;
    bool isSlotViewOpen_ = false;
    bool touchBlock_ = false;
    std::uint16_t selectedHero_ = 1;
    std::vector<WeakRef<GameAcademyHeroSlotSprite>> slots_;
    std::vector<WeakRef<GameAcademyHeroSprite>> heroes_;
    WeakRef<GameAcademyHeroSlotSprite> current_;
    WeakRef<Node> statusTip_;
    WeakRef<Sprite> leftPanel_;
    WeakRef<VerticalScrollView> heroList_;
    WeakRef<ZoomInOutButtonSprite> returnButton_;
    WeakRef<MoneyShowLayer> money_;
    WeakRef<GameUiTip> heroTip_;
    WeakRef<Node> activityTip_;
    BackdropStack darkLayers_;
    Point slotPosition_;
};

} // namespace grumbleton
