/*
 * Builds a training road from the award table, one page per stretch, and walks a marker along it
 * as metres are gained. Building fills `stops_` with start signs and boxes in road order, and the
 * walk relies on that order. `rewardSmallMan` stores the new distance and queues the stops passed;
 * `moveSmallMan` and `arrive` then take turns, one stop at a time, until the queue is empty and a
 * last leg ends at the exact distance. The road needs its awards before `init`, and listeners hear
 * about clicks, opened boxes and page changes through callbacks.
 */
#include "modes/training/AITrianRoadLayer.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"

namespace grumbleton {
namespace {

constexpr const char* kRoad = "ui_Scoreboard_ai_schedule_road.png";
constexpr const char* kStartSign = "ui_Scoreboard_ai_schedule_startRoadsigns.png";
constexpr const char* kLockedSign = "ui_Scoreboard_ai_schedule_lockRoadsigns.png";
constexpr const char* kOpenSign = "ui_Scoreboard_ai_schedule_okRoadsigns.png";
constexpr const char* kLockedBox = "ui_Scoreboard_ai_treasurebox_lock.png";
constexpr const char* kOpenBox = "ui_Scoreboard_ai_treasurebox_open.png";
constexpr const char* kLitBox = "ui_Scoreboard_ai_treasurebox_open_selected.png";
constexpr int kSignPriority = -9999;
constexpr Color kDark{100, 100, 100};
constexpr float kEdgeWidth = 72; ///< Both ends of a page that no box stands on.
constexpr float kBoxY = 40;
constexpr float kPageHeight = 150;
// Time to cross the full inner width of a page; shorter legs take proportionally less, so the pace
// stays even.
constexpr float kSecondsPerStretch = 3;
// Fixed time for the hop to the next page's start sign, which covers no metres.
constexpr float kTurnSeconds = 0.1F;
constexpr float kRestSeconds = 0.5F;
// Tag by which a new leg stops the one before it, so two moves don't pull the marker at once.
constexpr int kWalkAction = 71;

} // namespace

// A box

AITrianRoadItem::AITrianRoadItem(int distance, bool reached, AITrainAwardItem item)
    : distance_(distance), reached_(reached), item_(std::move(item)) {}

// Starts out dark and locked even when the distance is reached; only the touch switch follows
// `reached_`. The road calls `unlock` afterwards to change the pictures.
bool AITrianRoadItem::init() {
    if (!Node::init()) {
        return false;
    }
    Sprite* box = addSprite(this, kLockedBox, {}, {.anchor = kAnchorCenter});
    box->setColor(kDark);
    box_ = box;
    auto* sign = ZoomInOutButtonSprite::create(kLockedSign, kSignPriority, true, false);
    sign->setTouchRectScale(2);
    sign->setIsCanTouch(reached_);
    // Hands over the box rather than the sign, so the listener can ask it for its dialogue. The
    // road registers that listener right after creating the box.
    sign->setOnClick({this, [this] { clicked_(this); }});
    sign_ = addNode(this, sign, {0, box->getHeight()}, {.anchor = Point{0.5F, 0.7F}});
    ExLabelBMFont* label = addLabel(this, distanceText(distance_), {}, {.font = kFontBody});
    label->setAnchorPoint({0.5F, 0.4F});
    label->setPosition(sign->getPosition() + Point{0, label->getHeight()});
    return true;
}

ArrayList<std::string> AITrianRoadItem::getDialogContent() const {
    return spokenTexts(item_.getAwardContext());
}

void AITrianRoadItem::setIsOpenTagCanTouch(bool canTouch) {
    sign_->setIsCanTouch(canTouch);
}

// Can be repeated without harm: `clearSelected` uses it to put the plain open picture back in
// place of the lit one.
void AITrianRoadItem::unlock() {
    sign_->setDisplayFrame(spriteFrame(kOpenSign));
    box_->setDisplayFrame(spriteFrame(kOpenBox));
    sign_->setIsCanTouch(true);
    undark();
}

// Lifts only the tint. A box that is next in line looks bright this way while its pictures stay
// locked.
void AITrianRoadItem::undark() {
    box_->setColor(kWhite);
}

void AITrianRoadItem::showLight() {
    box_->setDisplayFrame(spriteFrame(kLitBox));
}

void AITrianRoadItem::showTreasureOpen() {
    box_->setDisplayFrame(spriteFrame(kOpenBox));
}

// The marker

AwardSmallManSprite::AwardSmallManSprite() : Sprite(spriteFrame("ui_Scoreboard_ai_Piece.png")) {}

bool AwardSmallManSprite::init() {
    if (!Sprite::init()) {
        return false;
    }
    // The bare "m" is a placeholder until `updateDistanceStr` sets the figure; the label lies
    // above its badge.
    label_ = addLabel(this, "m", {27, -16}, {.font = kFontBody, .z = 3});
    badge_ = addSprite(this, "ui_Scoreboard_ai_schedule_now.png", {25, -10}, {.z = 2});
    return true;
}

void AwardSmallManSprite::hideDistance() {
    label_->setVisible(false);
    badge_->setVisible(false);
}

void AwardSmallManSprite::showDistance() {
    label_->setVisible(true);
    badge_->setVisible(true);
}

// Asking the label is enough, since label and badge are shown and hidden together.
bool AwardSmallManSprite::isDistanceShown() const {
    return label_->isVisible();
}

void AwardSmallManSprite::updateDistanceStr(int distance) {
    label_->setString(distanceText(distance));
}

// Building the road

bool AITrianRoadLayer::init() {
    // The awards must be set before this runs; a missing table makes creation fail, while an empty
    // one still gives a road of one page without stops.
    if (!Layer::init() || awards_ == nullptr) {
        return false;
    }
    // Made only to measure the road picture, whose width sets the page width; it is not added to
    // the layer.
    Sprite* probe = Sprite::create(kRoad);
    if (probe == nullptr) {
        return false;
    }
    pageWidth_ = probe->getWidth();
    innerWidth_ = pageWidth_ - kEdgeWidth;
    targetDistance_ = playerInfo().getPlayerDistance();
    auto* marker = AwardSmallManSprite::create();
    if (marker == nullptr) {
        return false;
    }
    // Both values carry over from stretch to stretch: the metres summed so far, and whether the
    // first unreached box has been brightened.
    int reached = 0;
    bool litFirst = false;
    for (int stretch = 0; stretch < awards_->count(); ++stretch) {
        addStretch(stretch, reached, litFirst);
    }
    marker_ = addNode(this, marker, {markerX(targetDistance_), kMarkerY}, {.z = 5});
    marker->updateDistanceStr(targetDistance_);
    viewSize_ = {pageWidth_, kPageHeight};
    setContentSize({pageWidth_ * static_cast<float>(std::max(1, awards_->count())), kPageHeight});
    return true;
}

// Adds one page: road, start sign, then boxes. `reached` counts from the start of the whole road
// and `along` from the start of this stretch, so with 500 metres behind it, a box 100 metres in
// has 600 and 100.
void AITrianRoadLayer::addStretch(int stretch, int& reached, bool& litFirst) {
    const float left = static_cast<float>(stretch) * pageWidth_;
    Sprite* road = addSprite(this, kRoad, {left + pageWidth_ / 2, 0});
    road->setPositionY(road->getHeight() / 2);

    auto* sign = ZoomInOutButtonSprite::create(kStartSign, kSignPriority, true, false);
    sign->setIsCanTouch(stretch == 0);
    sign->setOnClick({this, &AITrianRoadLayer::treasureClickedEvent});
    addNode(this, sign, {kEdge + left, 50}, {.z = 2, .tag = stretch});
    ExLabelBMFont* start = addLabel(sign, distanceText(reached), {21, 50}, {.font = kFontBody});
    start->setAnchorPoint({0.5F, 0});
    // The sign has no award, hence index -1. Its distance equals that of the last box before it,
    // and it follows that box in the list.
    stops_.push_back({TreasureNodeData::StartSign, sign, stretch, -1, reached});

    const AITrainAward& award = awards_->at(stretch);
    // At least 1, because the box positions divide by it.
    const auto length = static_cast<float>(std::max(1, award.getDistance()));
    const int distance = playerInfo().getPlayerDistance();
    int along = 0;
    for (int index = 0; index < award.getAwardItemList().count(); ++index) {
        const AITrainAwardItem& item = award.getAwardItemList().at(index);
        reached += item.getAwardDistance();
        along += item.getAwardDistance();
        const bool isReached = distance >= reached;
        // A later start sign opens once the first box of its own stretch is reached; arriving at
        // the sign is not enough.
        if (isReached && stretch > 0 && index == 0) {
            sign->setIsCanTouch(true);
        }
        auto* box = AITrianRoadItem::create(reached, isReached, item);
        // Reached boxes open, the first unreached one is only brightened, and the rest stay dark.
        // `std::exchange` returns the old flag, so just one box on the whole road takes the middle
        // branch.
        if (isReached) {
            box->unlock();
        } else if (!std::exchange(litFirst, true)) {
            box->undark();
        }
        box->registerTreasureClickedEventListener({this, &AITrianRoadLayer::treasureClickedEvent});
        // The metres are scaled to the inner width: 50 of 200 metres puts the box a quarter of the
        // way along. `markerX` uses the same scale, so change both together or the marker will
        // miss the boxes.
        addNode(this, box, {kEdge + left + static_cast<float>(along) * innerWidth_ / length, kBoxY},
                {.z = 3, .tag = AITrianRoadItem::kTag});
        stops_.push_back({TreasureNodeData::Treasure, box, stretch, index, reached});
    }
}

// Turns metres from the start of the road into a position. With stretches of 100 and 200 metres,
// 150 lies 50 into the second: one page plus a quarter of the inner width, after the edge.
float AITrianRoadLayer::markerX(int distance) const {
    const int total = getTotalDistance();
    if (awards_->empty()) {
        return kEdge;
    }
    // Past the last stop the marker waits at the end of the road.
    const int stretch = distance >= total ? awards_->count() - 1 : stretchOf(*awards_, distance);
    const int into = std::min(distance, total) - stretchStart(*awards_, stretch);
    const auto length = static_cast<float>(std::max(1, awards_->at(stretch).getDistance()));
    return kEdge + static_cast<float>(stretch) * pageWidth_ +
           static_cast<float>(into) * innerWidth_ / length;
}

// Its parts

void AITrianRoadLayer::treasureClickedEvent(Node* node) {
    if (treasureClicked_) {
        treasureClicked_(node);
    }
}

int AITrianRoadLayer::getCurrentBigRewardIndex() const {
    return stretchOf(*awards_, playerInfo().getPlayerDistance());
}

int AITrianRoadLayer::getTotalDistance() const {
    return totalDistance(*awards_);
}

// Negative when the target lies to the left, so the callers raise the result to at least zero.
float AITrianRoadLayer::getSmallManAnimTime(float dx) const {
    return dx * kSecondsPerStretch / innerWidth_;
}

void AITrianRoadLayer::clearSelected() {
    for (const TreasureNodeData& stop : stops_) {
        // Start signs, and nodes that are gone, give null here and are skipped.
        auto* box = dynamic_cast<AITrianRoadItem*>(stop.node.get());
        if (box != nullptr && box->isSelected()) {
            box->setSelected(false);
            box->unlock();
        }
    }
}

// Brightens the nearest box beyond `distance` and darkens nothing. Stopping at the first match
// works because the stops are in ascending order; past the last box nothing changes.
void AITrianRoadLayer::makeLastTreasureDark(int distance) {
    for (const TreasureNodeData& stop : stops_) {
        auto* box = dynamic_cast<AITrianRoadItem*>(stop.node.get());
        if (box != nullptr && stop.distance > distance) {
            box->undark();
            return;
        }
    }
}

void AITrianRoadLayer::updateSmallManDistanceStr(int distance) {
    marker_->updateDistanceStr(distance);
}

// The walk

void AITrianRoadLayer::rewardSmallMan(int gained) {
    const int old = playerInfo().getPlayerDistance();
    // A negative gain counts as zero, and the walk ends at the last metre: 250 gained at 100 on a
    // road of 300 gives 300.
    const int now = std::min(old + std::max(0, gained), getTotalDistance());
    for (const TreasureNodeData& stop : stops_) {
        if (stop.distance > now) {
            break;
        }
        // The stop at the old distance was passed earlier and is left out; one exactly at the new
        // distance is included.
        if (stop.distance > old) {
            pending_.push_back(stop);
        }
    }
    // Stored before the marker moves, because the last leg reads its goal from here.
    playerInfo().setPlayerDistance(now);
    marker_->hideDistance();
    walking_ = true;
    moveSmallMan();
}

void AITrianRoadLayer::moveSmallMan() {
    AwardSmallManSprite* marker = marker_.get();
    marker->hideDistance();
    marker->stopActionByTag(kWalkAction);
    // With no stops left, or none passed at all, the marker goes on to the exact distance, and
    // only the end of this leg clears `walking_`.
    if (pending_.empty()) {
        const float x = markerX(playerInfo().getPlayerDistance());
        const float seconds = std::max(0.0F, getSmallManAnimTime(x - marker->getPositionX()));
        marker->runAction(
            sequence(moveTo(seconds, {x, kMarkerY}), call(this,
                                                          [this] {
                                                              updateSmallManDistanceStr(
                                                                  playerInfo().getPlayerDistance());
                                                              marker_->showDistance();
                                                              walking_ = false;
                                                          })),
            kWalkAction);
        return;
    }
    // Copied, since erasing the front entry would leave a reference to it invalid.
    const TreasureNodeData stop = pending_.front();
    pending_.erase(pending_.begin());
    Node* node = stop.node.get();
    float seconds = kTurnSeconds;
    if (auto* box = dynamic_cast<AITrianRoadItem*>(node)) {
        targetBox_ = box;
        targetDistance_ = stop.distance;
        seconds = getSmallManAnimTime(box->getPositionX() - marker->getPositionX());
    } else if (pageAdd_) {
        // A start sign means the marker is crossing to a new page, so the listener is told before
        // the hop begins. `targetDistance_` can stay, as the sign shares its distance with the box
        // before it.
        pageAdd_(this);
    }
    const float x = node != nullptr ? node->getPositionX() : marker->getPositionX();
    marker->runAction(sequence(moveTo(std::max(0.0F, seconds), {x, kMarkerY}),
                               call(this, &AITrianRoadLayer::arrive)),
                      kWalkAction);
}

// Opens the box and brightens the next one before the dialogue listener is called, so the listener
// finds the road up to date.
void AITrianRoadLayer::arrive() {
    if (AITrianRoadItem* box = targetBox_.get()) {
        box->unlock();
        makeLastTreasureDark(targetDistance_);
        if (dialog_) {
            dialog_(box);
        }
    }
    updateSmallManDistanceStr(targetDistance_);
    marker_->showDistance();
    // The rest leaves the figure readable; `moveSmallMan` then hides it again and takes the next
    // stop or the last leg.
    runAfter(kRestSeconds, {this, &AITrianRoadLayer::moveSmallMan});
}

} // namespace grumbleton
