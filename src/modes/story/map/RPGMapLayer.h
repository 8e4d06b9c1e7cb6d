#pragma once

#include "foundation/dialogs/CommonDisplayrLayer.h"

namespace grumbleton {

class ExLabelBMFont;
class MainMenuScene;
class RPGStageSprite;
class RPGTaskSprite;
class ZoomInOutButtonSprite;

/// The map of the story or of the festival, one stage at a time. Only the island that shows is
/// loaded. Its dialogs open only while it is a child of the main menu.
class RPGMapLayer : public CommonDisplayrLayer {
public:
    struct Callbacks {
        /// Passed an RPGTaskSprite, or the start button of the task dialog.
        NodeCallback start = {};
        NodeCallback back = {}; ///< Passed the map.
    };

    /// A stage that the map lacks gives the nearest that it has; a map without stages gives null.
    static RPGMapLayer* create(GameType gameType, int stageID, Callbacks callbacks);
    RPGMapLayer(GameType gameType, int stageID, Callbacks callbacks);
    ~RPGMapLayer() override;
    bool init() override;

    int getStageID() const { return stageID_; }
    RPGStageSprite* getCurrentSelectedStageSprite() const;

    /// Starts the task of a flag, or opens its dialog where it has difficulties. A forced guide may
    /// pass any node: it has its own task.
    void taskClickedFunc(Node* sender);
    void showRPGMissonInfoLayer(int stageID, int taskID);

private:
    MainMenuScene* mainMenu() const;
    void addDecorations();
    ZoomInOutButtonSprite* addArrow(const char* row, NodeCallback click);
    void addCornerButtons();
    void offerArrowsOf(int stageID);
    RPGTaskSprite* takeGuidedFlag();

    void addStageViewAsID(int stageID);
    void drawCurtainSprite();
    void changeStage(int stageID);
    void onResponseRPGLeftStageBtnSpriteClicked() { changeStage(stageID_ - 1); }
    void onResponseRPGRightStageBtnSpriteClicked() { changeStage(stageID_ + 1); }
    void removeBeforeStageSpriteWhenChapterCutover();
    void currentRPGStageBtnSpriteClickedResponse(int stageID);

    void backButtonClickedFunc();
    void rewardButtonClickedFunc();
    void onMinssonInfoLayerCloseButtonClicked(Node* dialog);

    GameType gameType_;
    int stageID_;
    Callbacks callbacks_;
    WeakRef<RPGStageSprite> stageSprite_;
    WeakRef<ExLabelBMFont> stageName_;
    WeakRef<ZoomInOutButtonSprite> leftArrow_;
    WeakRef<ZoomInOutButtonSprite> rightArrow_;
};

} // namespace grumbleton
