#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "foundation/dialogs/DialogLayer.h"
#include "model/GameEnums.h"
#include "model/ModeEnums.h"
#include "modes/training/TrainingRoad.h"

namespace grumbleton {

class AITrianRoadLayer;
class ExLabelBMFont;
class PageScrollView;
class TreasurePanelSprite;
class VerticalScrollView;
class ZoomInOutButtonSprite;

/// What the account of a training game shows.
struct TrainingAccountSetup {
    int gained = 0;
    int heroId = 0;
    bool won = false;
    ModeType mode = ModeType::FiveSeats;
    GameRole role = GameRoleLord;
    const TrainingAwards* awards = nullptr;
};

/// The training popup, in one of two set-ups: the chooser of the two training games, with a help
/// tip and a progress button that swaps the games for the treasure panel; or the account of a
/// training game, with the road in a paged view, what the heroes say, and four buttons.
class AITrianResultAccount : public DialogLayer {
public:
    static constexpr int kPriority = -129;
    static constexpr int kButtonPriority = -130;
    static constexpr int kHole1Tag = 272;
    static constexpr int kHole2Tag = 198;
    static constexpr int kOneVersusOneTag = 275;
    static constexpr int kFivePlayersTag = 195;
    static constexpr int kProgressTag = 274;
    static constexpr int kPanelTag = 265;
    /// The room types that the mode buttons set.
    static constexpr int kOneVersusOneRoom = 5;
    static constexpr int kFivePlayersRoom = 6;

    /// The chooser.
    static AITrianResultAccount* createSelectPlan();
    /// The account of a game that walked `gained` metres.
    static AITrianResultAccount* create(int gained, int heroId, bool won, ModeType mode,
                                        GameRole role, const TrainingAwards* awards);

    /// Without a set-up, the chooser.
    explicit AITrianResultAccount(std::optional<TrainingAccountSetup> account);
    bool init() override;

    // The chooser.
    /// Passed the mode button; `getPVCModeGameRoomType` tells which.
    void registerPVCModeButtonClickedEvent(NodeCallback chosen) { modeChosen_ = std::move(chosen); }
    int getPVCModeGameRoomType() const { return roomType_; }
    void registerAItrainningLayerCloseBtnClickedEndEventDelegate(NodeCallback close) {
        close_ = std::move(close);
    }
    void playAnimiateWhenCloseCurrentLayer() override;
    bool isShowingModes() const { return modesShown_; }
    TreasurePanelSprite* getTreasurePanel() const { return panel_.get(); }
    ZoomInOutButtonSprite* getProgressButton() const { return progress_.get(); }

    // The account.
    /// A button without a callback is greyed and cannot be pressed: this build opens no social
    /// network, so the two sharing buttons stay that way.
    void registTouchEventListener(NodeCallback again, NodeCallback back, NodeCallback firstShare,
                                  NodeCallback secondShare);
    void updateReward(int gained);
    void showHeroAward();
    void updateSmallManDistanceStr(int distance);
    void setDialogContent(const ArrayList<std::string>& texts);
    void setTreasureHeroSpr(int heroId);
    AITrianRoadLayer* getRoad() const { return road_.get(); }
    PageScrollView* getPageView() const { return pageView_.get(); }
    const std::vector<std::string>& getDialogTexts() const { return dialogTexts_; }
    std::string getNextAwardText() const;

    bool onTouchBegan(const Touch& touch) override;

private:
    bool initSelectPlan();
    bool initAccount(const TrainingAccountSetup& setup);
    Node* addHole(Point at, int tag, const char* button, int buttonTag, const char* caption,
                  int room);
    void showTip();
    void hideTip();
    void toggleProgress();
    void showPanel();
    void showModes();
    void addAccountFigures(int heroId, bool won, ModeType mode, GameRole role);
    void addRoleAndModePlates(ModeType mode, GameRole role);
    void addHeroPlate(int heroId);
    void fitDistanceLine();
    void addRoad();
    void addAccountButtons();
    void spaceAccountButtons();
    void lockUnwiredButtons();
    void addDialogue(int heroId);
    void treasureUpdate(Node* node);
    void SetContent(Node* box);

    std::optional<TrainingAccountSetup> setup_;
    // The chooser.
    bool isChooser_ = false;
    bool touchReady_ = false;
    bool modesShown_ = true;
    int roomType_ = 0;
    WeakRef<Sprite> background_;
    WeakRef<Node> hole1_;
    WeakRef<Node> hole2_;
    WeakRef<NineSliceSprite> tip_;
    WeakRef<ZoomInOutButtonSprite> help_;
    WeakRef<ZoomInOutButtonSprite> progress_;
    WeakRef<TreasurePanelSprite> panel_;
    NodeCallback modeChosen_;
    NodeCallback close_;

    // The account.
    const TrainingAwards* awards_ = nullptr;
    WeakRef<ExLabelBMFont> willGo_;
    WeakRef<Node> gainedLabel_;
    WeakRef<Sprite> metreSign_;
    WeakRef<ExLabelBMFont> nextTitle_;
    WeakRef<Node> nextLabel_;
    WeakRef<Sprite> nextMetreSign_;
    WeakRef<Sprite> roleShield_;
    WeakRef<Sprite> portrait_;
    WeakRef<PageScrollView> pageView_;
    WeakRef<AITrianRoadLayer> road_;
    WeakRef<VerticalScrollView> dialogView_;
    WeakRef<Node> dialogContent_;
    WeakRef<Sprite> heroPicture_;
    Size dialogViewSize_;
    std::vector<std::string> dialogTexts_;
    std::array<WeakRef<ZoomInOutButtonSprite>, 4> buttons_;
    std::array<WeakRef<Sprite>, 4> buttonPlates_;
    NodeCallback again_;
    NodeCallback return_;
    NodeCallback firstShare_;
    NodeCallback secondShare_;
};

} // namespace grumbleton
