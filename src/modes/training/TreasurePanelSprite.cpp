/*
 * Shows the training road one stretch to a page and walks a runner along it by the distance
 * gained. The pager builds a board for the current page, slides it in and lets it play road, stops
 * and runner in turn. While the gain reaches the page's end and another page follows, the next
 * board is called for; after the last one the page buttons appear and the end is reported. Boards
 * are not reused: each is made from page_ and distance_, so both must be right before makeBoard()
 * is called.
 */
#include "modes/training/TreasurePanelSprite.h"

#include <algorithm>

#include "base/Format.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/training/TrainingRoad.h"
#include "modes/training/TrainingWidgets.h"
#include "modes/training/TreasureSprite.h"

namespace grumbleton {
namespace {

constexpr float kPop = 0.08F;
// A whole stretch takes this long to walk, however many metres it has.
constexpr float kSecondsPerPage = 2;
constexpr float kEntrance = 0.4F;
constexpr float kStep = 0.16F;
constexpr float kButtonDelay = 0.3F;
constexpr float kOffStage = 200;
constexpr const char* kPageButton = "ui_button_Scoreboard_ai_schedule_previous_normal.png";

Action popIn() {
    return sequence(scaleTo(kPop, 1.1F), scaleTo(kPop, 1));
}

} // namespace

// A page

TreasureBoardSprite::TreasureBoardSprite(int page, int walked, int pageStart,
                                         ArrayList<AITrainAwardItem> items, int playerDistance)
    : page_(page),
      walked_(std::max(0, walked)),
      pageStart_(pageStart),
      items_(std::move(items)),
      playerDistance_(playerDistance) {}

// At least 1, because xOf() and the walking times divide by it.
int TreasureBoardSprite::getTotalDistance() const {
    int total = 0;
    for (const AITrainAwardItem& item : items_) {
        total += item.getAwardDistance();
    }
    return std::max(1, total);
}

// Spreads the page over the road picture less 50 at each end. On a board 800 wide with a road of
// 700, a page from 300 to 600 puts 300 at x 100, 450 at 400 and 600 at 700. roadWidth_ must be set
// first.
float TreasureBoardSprite::xOf(int distance) const {
    const float x0 = getWidth() / 2 - roadWidth_ / 2 + 50;
    return x0 + static_cast<float>(distance - pageStart_) * (roadWidth_ - 100) /
                    static_cast<float>(getTotalDistance());
}

// Lays out road, signs and stops at their final places but at scale 0, for the show functions to
// pop in later.
bool TreasureBoardSprite::init() {
    if (!Sprite::init()) {
        return false;
    }
    Sprite* background = Sprite::create("ui_rpg_scrollbg.png");
    if (background == nullptr) {
        return false;
    }
    background->setScaleX(0.8F);
    setContentSize({background->getWidth() * 0.8F, background->getHeight()});
    const float w = getWidth();
    const float h = getHeight();
    addNode(this, background, getContentCenter());
    Sprite* margin = addSprite(this, "ui_rpg_scrollmargin.png", {}, {.z = 1});
    margin->setPosition(10 + margin->getWidth() / 2, h / 2 + 5);
    Sprite* right = addSprite(this, "ui_rpg_scrollmargin.png", {}, {.z = 1});
    right->setScaleX(-1);
    right->setPosition(w - right->getWidth() / 2 - 10, h / 2 + 5);

    Sprite* road = addSprite(this,
                             page_ % 2 == 1 ? "ui_Scoreboard_ai_schedule_road02.png"
                                            : "ui_Scoreboard_ai_schedule_road01.png",
                             {w / 2, 20}, {.scale = 0, .z = 2, .tag = kRoadTag});
    roadWidth_ = road->getWidth();

    const float x0 = xOf(pageStart_);
    popIns_.emplace_back(addLabel(this, distanceText(pageStart_), {x0, h / 2 + 55},
                                  {.font = kFontBody, .scale = 0, .z = 3}));
    popIns_.emplace_back(addSprite(this, "ui_Scoreboard_ai_schedule_startRoadsigns.png",
                                   {x0, h / 2 - 3}, {.scale = 0, .z = 3}));
    int reached = pageStart_;
    for (int index = 0; index < items_.count(); ++index) {
        const AITrainAwardItem& item = items_.at(index);
        reached += item.getAwardDistance();
        const float x = xOf(reached);
        popIns_.emplace_back(addLabel(this, distanceText(reached), {x, h / 2 + 55},
                                      {.font = kFontBody, .scale = 0, .z = 3}));
        // The last stop of a page is the one that gets the chest.
        const auto type =
            index + 1 == items_.count() ? TreasureSpriteType::Chest : TreasureSpriteType::Scroll;
        auto* treasure = TreasureSprite::create(reached, type, item, playerDistance_);
        treasures_.emplace_back(addNode(this, treasure, {x, h / 2 + 28}, {.scale = 0, .z = 4}));
    }

    ParticleSystem* portal = ParticleSystem::create("ui_particle_rpg_vortex.plist");
    if (portal != nullptr) {
        portal->setScaleX(0.3F);
        portal->setScaleY(0.6F);
        // Kept still until a walk reaches the end of the page.
        portal->stopSystem();
        addNode(this, portal, {w - 60, h / 2 - 5}, {.z = 5, .tag = kPortalTag});
    }
    // The start belongs to the page and the end does not, so a player at 300 stands on the page
    // from 300 to 600 and not on the one before.
    if (playerDistance_ >= pageStart_ && playerDistance_ < pageStart_ + getTotalDistance()) {
        auto* runner =
            RunningManSprite::createWithSpriteFrameName(RunningManSprite::kStandingFrame);
        addNode(this, runner, {x0, h / 2}, {.scale = 0, .z = 6, .tag = kRunnerTag});
    }
    addPageDots();
    return true;
}

void TreasureBoardSprite::addPageDots() {
    const int pages = trainingAwards().count();
    Sprite* probe = Sprite::create("ui_frame_label_point_b.png");
    if (probe == nullptr || pages == 0) {
        return;
    }
    const float spacing = probe->getWidth() * 0.8F + 10;
    // Centres the row: three dots 30 apart on a board 800 wide stand at 370, 400 and 430.
    const float first = getWidth() / 2 - spacing * static_cast<float>(pages - 1) / 2;
    for (int page = 0; page < pages; ++page) {
        dots_.emplace_back(addSprite(this, "ui_frame_label_point_b.png",
                                     {first + spacing * static_cast<float>(page), -10},
                                     {.scale = 0.8F, .z = 15}));
    }
    changeCurrentPageSpriteFrame(page_);
}

void TreasureBoardSprite::changeCurrentPageSpriteFrame(int page) {
    for (std::size_t index = 0; index < dots_.size(); ++index) {
        if (Sprite* dot = dots_[index].get()) {
            dot->setDisplayFrame(spriteFrame(static_cast<int>(index) == page
                                                 ? "ui_frame_label_point_a.png"
                                                 : "ui_frame_label_point_b.png"));
        }
    }
}

RunningManSprite* TreasureBoardSprite::getRunner() const {
    return getChildByTag<RunningManSprite>(kRunnerTag);
}

void TreasureBoardSprite::showRoadAnim() {
    Node* road = getChildByTag(kRoadTag);
    // Set to full size first, so the road appears at once and just bumps, while the contents grow
    // from 0.
    road->setScale(1);
    road->runAction(popIn());
}

void TreasureBoardSprite::showContentOnRoadAnim() {
    for (const WeakRef<Node>& node : popIns_) {
        if (Node* each = node.get()) {
            each->runAction(popIn());
        }
    }
    for (const WeakRef<TreasureSprite>& treasure : treasures_) {
        if (TreasureSprite* each = treasure.get()) {
            each->runAction(popIn());
        }
    }
}

void TreasureBoardSprite::showSmallManRun() {
    const float total = static_cast<float>(getTotalDistance());
    const bool reachesEnd = playerDistance_ + walked_ >= pageStart_ + getTotalDistance();
    // Set before the runner is looked for, because the pager waits this long on pages without one
    // too. 0.32 covers the drop and the squash; half a page then adds 1 s, and a walk to the end 2
    // s more for the exit, which takes 1.68 s.
    animationTime_ = 0.32F + static_cast<float>(walked_) / total * kSecondsPerPage +
                     (walked_ > 0 && reachesEnd ? kSecondsPerPage : 0);
    RunningManSprite* runner = getRunner();
    if (runner == nullptr) {
        return;
    }
    runner->setPosition(xOf(playerDistance_), getHeight() / 2 + 80);
    runner->setScale(2);
    // Drops 88 in kStep, is squashed on landing and rises 3 as it straightens up, which leaves it
    // 5 below the middle.
    runner->runAction(sequence(easeExponentialOut(moveBy(kStep, {0, -88})), scaleTo(kPop, 2, 1.8F),
                               spawn(scaleTo(kPop, 2, 2), moveBy(kPop, {0, 3}))));
    // With nothing to walk, the plate comes when the landing is over; a walk begins as soon as the
    // drop ends.
    if (walked_ == 0) {
        runAfter(kStep + 2 * kPop, {this, &TreasureBoardSprite::addNowPlate});
    } else {
        runAfter(kStep, {this, &TreasureBoardSprite::calcSmallManRunAni});
    }
}

void TreasureBoardSprite::calcSmallManRunAni() {
    const float total = static_cast<float>(getTotalDistance());
    const int end = playerDistance_ + walked_;
    // A stop that the walk ends on exactly is reached, so it opens too.
    for (const WeakRef<TreasureSprite>& treasure : treasures_) {
        TreasureSprite* each = treasure.get();
        if (each != nullptr && each->getNodeDistance() > playerDistance_ &&
            each->getNodeDistance() <= end) {
            // The runner covers the metres at an even speed, so the same share of kSecondsPerPage
            // gives the moment it passes: a stop 150 m ahead on a page of 300 opens after 1 s.
            // Stops at or behind the starting point are left out.
            const float at = static_cast<float>(each->getNodeDistance() - playerDistance_) / total *
                             kSecondsPerPage;
            each->runAfter(at, {each, [each] { each->showUnLockAni(); }});
        }
    }
    RunningManSprite* runner = getRunner();
    if (runner == nullptr) {
        return;
    }
    const float seconds = static_cast<float>(walked_) / total * kSecondsPerPage;
    runner->startRun();
    // Uses the scale of xOf(), so the walk ends at the place of that distance.
    const Action walk =
        moveBy(seconds, {static_cast<float>(walked_) * (roadWidth_ - 100) / total, 0});
    if (end < pageStart_ + getTotalDistance()) {
        runner->runAction(sequence(walk, call(runner, [runner] { runner->stopRun(); }),
                                   call(this, &TreasureBoardSprite::addNowPlate)));
        return;
    }
    // At the end of the page the runner waits, steps 50 on and shrinks away, so no plate is added.
    // The portal starts 0.8 s after the walk, 0.7 s before that step.
    runner->runAction(sequence(walk, delay(1.5F), moveBy(0.1F, {50, 0}), scaleTo(kPop, 0),
                               call(runner, [runner] { runner->stopRun(); })));
    runAfter(seconds + 0.8F, {this, [this] {
                                  if (auto* portal = getChildByTag<ParticleSystem>(kPortalTag)) {
                                      portal->resetSystem();
                                  }
                              }});
}

void TreasureBoardSprite::addNowPlate() {
    RunningManSprite* runner = getRunner();
    if (runner == nullptr) {
        return;
    }
    Sprite* plate = addSprite(this, "ui_Scoreboard_ai_nowbg.png",
                              runner->getPosition() - Point{0, 32}, {.z = 7});
    addLabel(plate, distanceText(playerDistance_ + walked_),
             plate->getContentCenter() - Point{0, 2}, // 4 higher than given, inside the plate
             {.font = kFontBody, .fitWidth = plate->getWidth() - 6});
}

// The pager

TreasurePanelSprite::TreasurePanelSprite(int gained, int distance, NodeCallback showEnd,
                                         NodeCallback left, NodeCallback right)
    : gained_(std::max(0, gained)),
      distance_(distance),
      showEnd_(std::move(showEnd)),
      leftClicked_(std::move(left)),
      rightClicked_(std::move(right)) {}

int TreasurePanelSprite::pageCount() const {
    return trainingAwards().count();
}

int TreasurePanelSprite::pageEnd(int page) const {
    const std::vector<int> ends = stretchEnds(trainingAwards());
    return ends.empty() ? 0 : ends[static_cast<std::size_t>(std::clamp(page, 0, pageCount() - 1))];
}

// page_ must lie on the road. The board takes distance_ as the place where its walk starts.
TreasureBoardSprite* TreasurePanelSprite::makeBoard(int walked) {
    const TrainingAwards& awards = trainingAwards();
    return TreasureBoardSprite::create(page_, walked, stretchStart(awards, page_),
                                       awards.at(page_).getAwardItemList(), distance_);
}

bool TreasurePanelSprite::init() {
    if (!Sprite::init() || pageCount() == 0) {
        return false;
    }
    page_ = pageOf(trainingAwards(), distance_);
    // This board gives the panel its size and stays hidden; showWithAnimationFirst() replaces it.
    TreasureBoardSprite* board = makeBoard(gained_);
    if (board == nullptr) {
        return false;
    }
    setContentSize(board->getContentSize());
    board->setScaleX(0);
    board_ = addNode(this, board, {getWidth() + kOffStage, getHeight() / 2});

    auto* left = ZoomInOutButtonSprite::create(kPageButton, kButtonPriority, true, false);
    left->setOnClick({this, [this] { leftButtonClickedFunc(); }});
    left->setVisible(false);
    left_ = addNode(this, left, {-10, getHeight() / 2}, {.z = 20});
    auto* right = ZoomInOutButtonSprite::create(kPageButton, kButtonPriority, true, false);
    right->setFlipX(true);
    right->setOnClick({this, [this] { rightButtonClickedFunc(); }});
    right->setVisible(false);
    right_ = addNode(this, right, {getWidth() + 10, getHeight() / 2}, {.z = 20});
    return true;
}

// Plays one page of the gain and moves the state on. With page ends 100, 300 and 600, a start at
// 50 and a gain of 120, the first board walks 50 and leaves distance_ 100, gained_ 70 and page_ 1;
// the second walks 70 and stops at 170. A gain that ends exactly on a page's end still brings the
// next page, with nothing to walk. On the last page the walk stops at the road's end.
void TreasurePanelSprite::showWithAnimationFirst() {
    const int end = pageEnd(page_);
    const bool isLastPage = page_ + 1 >= pageCount();
    int walked = gained_;
    if (distance_ + gained_ < end) {
        lastBoard_ = true;
        morePages_ = false;
    } else {
        lastBoard_ = isLastPage;
        morePages_ = !isLastPage;
        walked = std::max(0, end - distance_);
    }
    removeAndForget(board_);
    TreasureBoardSprite* board = makeBoard(walked);
    board->setScaleX(0);
    board_ = addNode(this, board, {getWidth() + kOffStage, getHeight() / 2});
    showWithAnimation();
    // Done after the board is made, since it needs the values from before its walk. page_ may then
    // be one ahead of the board on stage.
    if (distance_ + gained_ < end) {
        distance_ += gained_;
        gained_ = 0;
    } else {
        gained_ = std::max(0, gained_ - walked);
        distance_ = std::max(distance_, end);
        if (!isLastPage) {
            ++page_;
        }
    }
}

void TreasurePanelSprite::showWithAnimation() {
    TreasureBoardSprite* board = board_.get();
    busy_ = true;
    board->setScaleX(0.3F);
    // From width + 200 the first move leads to 80 left of the centre, and the second back to the
    // centre.
    board->runAction(
        sequence(spawn(moveBy(kStep, {-getWidth() / 2 - 280, 0}), scaleTo(kStep, 0.6F, 1)),
                 spawn(moveBy(2 * kStep, {80, 0}), scaleTo(2 * kStep, 1, 1))));
    // Counted from now, the road comes at 0.4 s, the stops at 0.56 s and the runner at 0.72 s; the
    // slide itself lasts 0.48 s.
    board->runAfter(kEntrance, {board, [board] { board->showRoadAnim(); }});
    board->runAfter(kEntrance + kStep, {board, [board] { board->showContentOnRoadAnim(); }});
    board->runAfter(kEntrance + 2 * kStep,
                    {this, [this, board] {
                         board->showSmallManRun();
                         board->runAfter(board->getSmallManAnimTime() + kButtonDelay,
                                         {this, &TreasurePanelSprite::showLeftRightButtonFunc});
                     }});
}

// Runs when a board's animation is over. On the last board it shows the buttons, with the one that
// would lead off the road locked and grey; between pages it just starts the next board, and busy_
// stays set.
void TreasurePanelSprite::showLeftRightButtonFunc() {
    if (lastBoard_) {
        const int page = board_ ? page_ : 0;
        const bool first = page == 0;
        const bool last = page + 1 >= pageCount();
        for (const auto& [button, locked] : {std::pair{left_.get(), first}, {right_.get(), last}}) {
            button->setIsCanTouch(!locked);
            button->setIsShowGray(locked);
            button->setVisible(true);
        }
        busy_ = false;
        // Turned pages come through here too, so the end is reported the first time only, unless
        // fireAlways_ is set.
        if (!fired_ || fireAlways_) {
            fired_ = true;
            if (showEnd_) {
                showEnd_(this);
            }
        }
    }
    if (morePages_) {
        showWithAnimationFirst();
    }
}

void TreasurePanelSprite::leftButtonClickedFunc() {
    turnTo(page_ - 1, leftClicked_);
}

void TreasurePanelSprite::rightButtonClickedFunc() {
    turnTo(page_ + 1, rightClicked_);
}

// Shows another page without a walk. Numbers off the road are ignored, and the report comes after
// page_ is set but before the board is replaced.
void TreasurePanelSprite::turnTo(int page, const NodeCallback& report) {
    if (!board_ || page < 0 || page >= pageCount()) {
        return;
    }
    page_ = page;
    if (report) {
        report(this);
    }
    // Makes showLeftRightButtonFunc() bring the buttons back after this page and start no further
    // one. They are hidden until then, so no press turns the page during the entrance.
    lastBoard_ = true;
    morePages_ = false;
    for (ZoomInOutButtonSprite* button : {left_.get(), right_.get()}) {
        button->setVisible(false);
        button->setIsCanTouch(false);
    }
    removeAndForget(board_);
    TreasureBoardSprite* board = makeBoard(0);
    board->setScaleX(0);
    board_ = addNode(this, board, {getWidth() + kOffStage, getHeight() / 2});
    showWithAnimation();
}

} // namespace grumbleton
