#pragma once

#include <string>
#include <vector>

#include "data/DojoTable.h"
#include "foundation/Engine.h"
#include "modes/training/TrainingRoad.h"

namespace grumbleton {

class ExLabelBMFont;
class ZoomInOutButtonSprite;

/// One treasure box of the road, with its road sign and distance.
class AITrianRoadItem : public Node {
public:
    static constexpr int kTag = 9999;

    CREATABLE(AITrianRoadItem);
    AITrianRoadItem(int distance, bool reached, AITrainAwardItem item);
    bool init() override;

    int getHeroId() const { return item_.getHeroId(); }
    int getDistance() const { return distance_; }
    /// What its hero says there.
    ArrayList<std::string> getDialogContent() const;
    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }

    void setIsOpenTagCanTouch(bool canTouch);
    /// Opened: the sign turns and the box shows its lid up, in full colour.
    void unlock();
    void undark();
    void showLight();
    void showTreasureOpen();
    void registerTreasureClickedEventListener(NodeCallback clicked) {
        clicked_ = std::move(clicked);
    }
    ZoomInOutButtonSprite* getSign() const { return sign_.get(); }
    Sprite* getBox() const { return box_.get(); }

private:
    int distance_;
    bool reached_;
    AITrainAwardItem item_;
    bool selected_ = false;
    WeakRef<Sprite> box_;
    WeakRef<ZoomInOutButtonSprite> sign_;
    NodeCallback clicked_;
};

/// The marker that stands where the player has got to.
class AwardSmallManSprite : public Sprite {
public:
    CREATABLE(AwardSmallManSprite);
    AwardSmallManSprite();
    bool init() override;

    void startRunAnim() {}
    void stopRunAnim() {}
    void hideDistance();
    void showDistance();
    bool isDistanceShown() const;
    void updateDistanceStr(int distance);

private:
    WeakRef<ExLabelBMFont> label_;
    WeakRef<Sprite> badge_;
};

/// A stopping point of the road: a stretch's start sign, or a treasure box.
struct TreasureNodeData {
    enum Kind { StartSign = 0, Treasure = 1 };
    Kind kind;
    WeakRef<Node> node;
    int segment;
    int item; ///< -1 for a start sign.
    int distance;
};

/// The training road: a page of road per hero, boxes at the stops, and a marker that walks on as
/// distance is gained, turning the page at the end of each stretch.
class AITrianRoadLayer : public Layer {
public:
    static constexpr float kEdge = 36;
    static constexpr float kMarkerY = 45;

    CREATABLE(AITrianRoadLayer);
    explicit AITrianRoadLayer(const TrainingAwards* awards) : awards_(awards) {}
    bool init() override;

    Size getViewSize() const { return viewSize_; }
    /// Passed the start sign (tagged with its stretch) or the box that was pressed.
    void registerTreasureClickedEventDelegate(NodeCallback clicked) {
        treasureClicked_ = std::move(clicked);
    }
    /// The marker has left a stretch: the view should turn to the next page.
    void registerPageAddEventDelegate(NodeCallback pageAdd) { pageAdd_ = std::move(pageAdd); }
    /// Passed the box that the marker has just reached.
    void registersetDialogContentCallBack(NodeCallback dialog) { dialog_ = std::move(dialog); }

    void treasureClickedEvent(Node* node);
    /// Adds to the player's distance, up to the road's end, and walks the marker there.
    void rewardSmallMan(int gained);
    int getCurrentBigRewardIndex() const;
    int getTotalDistance() const;
    float getSmallManAnimTime(float dx) const;
    void clearSelected();
    /// Lights the first box beyond the distance.
    void makeLastTreasureDark(int distance);
    void updateSmallManDistanceStr(int distance);

    AwardSmallManSprite* getMarker() const { return marker_.get(); }
    const std::vector<TreasureNodeData>& getStops() const { return stops_; }
    bool isWalking() const { return walking_; }

private:
    void addStretch(int stretch, int& reached, bool& litFirst);
    /// Where the marker stands for a distance.
    float markerX(int distance) const;
    void moveSmallMan();
    void arrive();

    const TrainingAwards* awards_;
    int targetDistance_ = 0;
    WeakRef<AITrianRoadItem> targetBox_;
    float innerWidth_ = 0;
    float pageWidth_ = 0;
    Size viewSize_;
    WeakRef<AwardSmallManSprite> marker_;
    NodeCallback treasureClicked_;
    NodeCallback pageAdd_;
    NodeCallback dialog_;
    std::vector<TreasureNodeData> stops_;
    std::vector<TreasureNodeData> pending_;
    bool walking_ = false;
};

} // namespace grumbleton
