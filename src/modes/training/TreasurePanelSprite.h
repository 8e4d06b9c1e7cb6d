#pragma once

#include <vector>

#include "data/DojoTable.h"
#include "foundation/Engine.h"

namespace grumbleton {

class RunningManSprite;
class TreasureSprite;
class ZoomInOutButtonSprite;

/// One page of the treasure panel: a hero's stretch of the training road on a scroll, with a
/// scroll at each stop but the last and a chest at the last, and the runner who walks what was
/// gained on this page.
class TreasureBoardSprite : public Sprite {
public:
    static constexpr int kRoadTag = 258;
    static constexpr int kRunnerTag = 259;
    static constexpr int kPortalTag = 260;

    CREATABLE(TreasureBoardSprite);
    TreasureBoardSprite(int page, int walked, int pageStart, ArrayList<AITrainAwardItem> items,
                        int playerDistance);
    bool init() override;

    void showRoadAnim();
    void showContentOnRoadAnim();
    void showSmallManRun();
    /// How long the runner needs on this page, from `showSmallManRun` on.
    float getSmallManAnimTime() const { return animationTime_; }
    int getSmallManMoveDistance() const { return walked_; }
    int getTotalDistance() const;
    void changeCurrentPageSpriteFrame(int page);

    const std::vector<WeakRef<TreasureSprite>>& getTreasures() const { return treasures_; }
    RunningManSprite* getRunner() const;

private:
    /// Where a distance lies on the board's road.
    float xOf(int distance) const;
    void addPageDots();
    void calcSmallManRunAni();
    void addNowPlate();

    int page_;
    int walked_;
    int pageStart_;
    ArrayList<AITrainAwardItem> items_;
    int playerDistance_;
    float roadWidth_ = 0;
    std::vector<WeakRef<Node>> popIns_;
    std::vector<WeakRef<TreasureSprite>> treasures_;
    std::vector<WeakRef<Sprite>> dots_;
    float animationTime_ = 0;
};

/// The pager of treasure boards. When distance has been gained it walks it page by page, then
/// shows its page buttons.
class TreasurePanelSprite : public Sprite {
public:
    static constexpr int kButtonPriority = -130;

    CREATABLE(TreasurePanelSprite);
    /// Each callback is passed the panel.
    TreasurePanelSprite(int gained, int distance, NodeCallback showEnd, NodeCallback left,
                        NodeCallback right);
    bool init() override;

    void showWithAnimationFirst();
    /// Whether the show-end callback fires after every board, or only the first time.
    void setIsEventTreasureBoardShowEndEvent(bool always) { fireAlways_ = always; }
    int getCurPageNum() const { return page_; }
    void setCurPageNum(int page) { page_ = page; }

    TreasureBoardSprite* getBoard() const { return board_.get(); }
    ZoomInOutButtonSprite* getLeftButton() const { return left_.get(); }
    ZoomInOutButtonSprite* getRightButton() const { return right_.get(); }
    /// Whether a walk or a page turn is still being shown.
    bool isBusy() const { return busy_; }

private:
    int pageCount() const;
    int pageEnd(int page) const;
    TreasureBoardSprite* makeBoard(int walked);
    void showWithAnimation();
    void showLeftRightButtonFunc();
    void leftButtonClickedFunc();
    void rightButtonClickedFunc();
    void turnTo(int page, const NodeCallback& report);

    int gained_;
    int distance_;
    NodeCallback showEnd_;
    NodeCallback leftClicked_;
    NodeCallback rightClicked_;
    WeakRef<TreasureBoardSprite> board_;
    WeakRef<ZoomInOutButtonSprite> left_;
    WeakRef<ZoomInOutButtonSprite> right_;
    int page_ = 0;
    bool lastBoard_ = false;
    bool fireAlways_ = true;
    bool fired_ = false;
    bool morePages_ = false;
    bool busy_ = false;
};

} // namespace grumbleton
