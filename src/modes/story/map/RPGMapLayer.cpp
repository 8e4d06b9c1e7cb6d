/*
 * Shows one stage of the story map at a time behind a curtain of clouds, and leads from its task
 * flags to the battle or to the task dialog. A change of stage runs as a chain: changeStage closes
 * the clouds, the old stage is removed, its sheet is unloaded, and addStageViewAsID builds the
 * next one and opens the clouds again. stageID_ names the island sheet that is loaded, so it may
 * change only after the old sheet is released. Popups and their dark backdrop belong to the main
 * menu, which is looked up as the parent whenever one is needed.
 */
#include "modes/story/map/RPGMapLayer.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/PlayerInfo.h"
#include "data/RPGSharedMemory.h"
#include "data/StoryRules.h"
#include "foundation/Sheets.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/touch/LabelledButtons.h"
#include "lobby/MainMenuScene.h"
#include "meta/shop/ShopFlow.h"
#include "modes/story/StoryLayout.h"
#include "modes/story/map/RPGMissonInfoLayer.h"
#include "modes/story/map/RPGRewardShowLayer.h"
#include "modes/story/map/RPGStageSprite.h"
#include "modes/story/map/RPGTaskSprite.h"

namespace grumbleton {
namespace {

constexpr const char* kSeaRow = "mfzwrbmcrv";
constexpr const char* kLeftCornerRow = "raoqxihqjo";
constexpr const char* kRightCornerRow = "greszuzeit";
constexpr const char* kLeftArrowRow = "ttophiuauv";
constexpr const char* kRightArrowRow = "jblxvkzxbz";
constexpr const char* kBackButtonRow = "owwpygsg";
constexpr const char* kRewardButtonRow = "houbpmiqrh";

constexpr int kLeftCloudsTag = 100;
constexpr int kRightCloudsTag = 101;
constexpr int kBlockerTag = 122;
constexpr int kControlsZ = 1;
constexpr int kCloudsZ = 2;
constexpr int kButtonPriority = 1;
constexpr int kDialogPriority = -1;
/// The curtain is laid out for a 1024-wide window; a wider one gets the same curtain grown to its
/// width, clouds and all, so that it still closes over the whole map without a gap in the middle.
float curtainScale() {
    // A window 1280 wide gives 1.25; one 960 wide gives 1, so the curtain is not shrunk.
    return std::max(1.0F, winWidth() / 1024);
}
// The distance grows with the clouds: at 1280 wide they travel 1500. Opening and closing both use
// it, so that the relative moves cancel out.
Point cloudTravel() {
    return {1200 * curtainScale(), 0};
}
// Opacity of the parted clouds, out of 255.
constexpr int kThinCloud = 30;

// Both guide values are positions in the stage's list of flags, counted from zero: the second flag
// and the fourth.
constexpr std::size_t kSeeHeroGuideFlag = 1;
constexpr std::size_t kAcademyGuideFlag = 3;

std::string islandSheet(int stageID) {
    return fmt::format("rpg_island_{}", stageID);
}

void addClouds(Node* map, int tag, Point position) {
    // The clouds outlive the stages. They are made for the first one and found again for each
    // later one, when changeStage has already brought them back to the middle.
    if (map->getChildByTag(tag) != nullptr) {
        return;
    }
    const float scale = curtainScale();
    // Only x is scaled for the group's place: at 1280 wide, 280 becomes 350 and the height stays.
    // The offsets of the single clouds grow through the scale of the group.
    Node* group = map->addChildAt(Node::create(), {position.x * scale, position.y}, kCloudsZ, tag);
    group->setScale(scale);
    for (const Point place : {Point{0, -200}, Point{-100, 0}, Point{200, 200}}) {
        addSprite(group, "rpg_cloud_03.png", place, {.scale = 2.5F});
    }
}

// Needs both groups of clouds to exist. The fade runs on the single clouds and the travel on their
// groups, so stopping the actions here ends an older fade without halting a move.
void fadeClouds(Node* map, int from, int to, float seconds) {
    for (const int tag : {kLeftCloudsTag, kRightCloudsTag}) {
        for (Node* cloud : map->getChildByTag(tag)->getChildren()) {
            cloud->stopAllActions();
            cloud->setOpacity(from);
            cloud->runAction(fadeTo(seconds, to));
        }
    }
}

GameBtnSpriteEffect* createCornerButton(const char* row, NodeCallback click) {
    auto* button = GameBtnSpriteEffect::create(rowPicture(row), "", false, kButtonPriority, true);
    button->setScaleFactor(1.1F);
    button->registSubButtonClickDelegate(std::move(click));
    return button;
}

} // namespace

RPGMapLayer* RPGMapLayer::create(GameType gameType, int stageID, Callbacks callbacks) {
    return make<RPGMapLayer>(gameType, stageID, std::move(callbacks));
}

RPGMapLayer::RPGMapLayer(GameType gameType, int stageID, Callbacks callbacks)
    : gameType_(gameType), stageID_(stageID), callbacks_(std::move(callbacks)) {}

RPGMapLayer::~RPGMapLayer() {
    // Releases the sheet of the stage shown last; those before it were released at each change.
    unloadSheet(islandSheet(stageID_));
}

bool RPGMapLayer::init() {
    const int stageCount = static_cast<int>(storyMap(gameType_).getStageList().size());
    // A map without stages fails here, before the clamp below, whose upper bound would fall under
    // its lower one.
    if (!CommonDisplayrLayer::init() || stageCount == 0) {
        return false;
    }
    addDecorations();
    // The label has to exist before the first stage is added, since that writes the stage's name
    // into it.
    stageName_ = addLabel(this, "", {winWidth() / 2 + 10, 48},
                          {.scale = 2, .fitWidth = 340, .z = kControlsZ});
    // In a map of 5 stages, a wish for stage 9 shows stage 5. The call also stores the corrected
    // number in stageID_, which the arrows below depend on.
    addStageViewAsID(std::clamp(stageID_, 1, stageCount));
    leftArrow_ =
        addArrow(kLeftArrowRow, {this, &RPGMapLayer::onResponseRPGLeftStageBtnSpriteClicked});
    rightArrow_ =
        addArrow(kRightArrowRow, {this, &RPGMapLayer::onResponseRPGRightStageBtnSpriteClicked});
    offerArrowsOf(stageID_);
    addCornerButtons();
    return true;
}

void RPGMapLayer::addDecorations() {
    addRowSprite(this, kSeaRow, winCenter());
    // Half the picture's size as its position sets the picture flush into the corner; on the right
    // the same half is taken off the window's width.
    addRowSprite(this, kLeftCornerRow, pictureSize(rowPicture(kLeftCornerRow)).center());
    const Point half = pictureSize(rowPicture(kRightCornerRow)).center();
    addRowSprite(this, kRightCornerRow, {winWidth() - half.x, half.y});
}

ZoomInOutButtonSprite* RPGMapLayer::addArrow(const char* row, NodeCallback click) {
    auto* arrow = ZoomInOutButtonSprite::create(rowPicture(row), kButtonPriority, true, false);
    arrow->setOnClick(std::move(click));
    return addByRow(this, arrow, row, winCenter(), kControlsZ);
}

// Takes the stage as an argument because changeStage asks for the coming one while stageID_ still
// names the old. The first stage has no left arrow, and the right one needs a next stage that
// exists and is open. These limits also keep changeStage within the map.
void RPGMapLayer::offerArrowsOf(int stageID) {
    const auto offer = [](ZoomInOutButtonSprite* arrow, bool isOffered) {
        arrow->setVisible(isOffered);
        arrow->setIsCanTouch(isOffered);
    };
    const RPGStageInfo* next = storyMap(gameType_).getStageInfoByID(stageID + 1);
    offer(leftArrow_, stageID > 1);
    offer(rightArrow_, next != nullptr && next->getIsOpen());
}

void RPGMapLayer::addCornerButtons() {
    // A new player stays in the story until the first task is won.
    if (gameType_ == GameType::FestivalStory || holdsStar(gameType_, 1, 1, 1)) {
        addByRow(this,
                 createCornerButton(kBackButtonRow, {this, &RPGMapLayer::backButtonClickedFunc}),
                 kBackButtonRow, {winWidth(), 0}, kControlsZ);
    }

    auto* rewards =
        createCornerButton(kRewardButtonRow, {this, &RPGMapLayer::rewardButtonClickedFunc});
    addByRow(this, rewards, kRewardButtonRow, rewards->getContentCenter(), kControlsZ);
    // The number is read once, when the button is made; the label is not kept for later updates.
    const int stars =
        playerInfo().getPlayerAlreadyGotRPGStartNumberBySpecifiedLatestRPGProgressInfo(gameType_);
    addLabel(rewards, std::to_string(stars), {rewards->getWidth() / 2, 18},
             {.font = kFontAmount, .color = kYellow, .fitWidth = rewards->getWidth()});
}

MainMenuScene* RPGMapLayer::mainMenu() const {
    return dynamic_cast<MainMenuScene*>(getParent());
}

RPGStageSprite* RPGMapLayer::getCurrentSelectedStageSprite() const {
    return stageSprite_;
}

void RPGMapLayer::addStageViewAsID(int stageID) {
    stageID_ = stageID;
    loadSheet(islandSheet(stageID));
    // The stage must exist, as the result is used without a test. init clamps the number, and the
    // arrows lead only to stages in the map.
    const RPGStageInfo& stage = *storyMap(gameType_).getStageInfoByID(stageID);
    stageSprite_ = RPGStageSprite::createWithStageID(gameType_, stageID,
                                                     {this, &RPGMapLayer::taskClickedFunc}, {});
    stageSprite_->setIsCanTouch(false);
    // A stage that is not open shows its island without task flags.
    if (stage.getIsOpen()) {
        stageSprite_->showTaskSprites();
    }
    addChildAt(stageSprite_.get(), winCenter() + Point{0, 35});
    stageName_->setString(stage.getStageName());
    drawCurtainSprite();
}

void RPGMapLayer::drawCurtainSprite() {
    addClouds(this, kLeftCloudsTag, {280, 384});
    addClouds(this, kRightCloudsTag, {1024 - 350, 444});
    // The clouds start thinning at once, and their groups part half a second later, so the new
    // stage shows through before the way is free.
    fadeClouds(this, 255, kThinCloud, 2);
    getChildByTag(kLeftCloudsTag)->runAction(sequence(delay(0.5F), moveBy(1, -cloudTravel())));
    getChildByTag(kRightCloudsTag)->runAction(sequence(delay(0.5F), moveBy(1, cloudTravel())));
}

void RPGMapLayer::changeStage(int stageID) {
    playSound(sounds::kButton);
    // Holds off further taps while the clouds close, so that a second change cannot start on a
    // stage that is about to go. currentRPGStageBtnSpriteClickedResponse removes it.
    addTouchBlocker(this, kClosingBlockerPriority, kPopupZ, kBlockerTag);
    offerArrowsOf(stageID);
    fadeClouds(this, kThinCloud, 255, 0.5F);
    getChildByTag(kLeftCloudsTag)->runAction(moveBy(0.5F, cloudTravel()));
    // The rest of the change hangs on the right group alone, so each step runs once. The old stage
    // goes when the clouds have met, after 0.5 seconds, and the new one comes 0.08 seconds later.
    getChildByTag(kRightCloudsTag)
        ->runAction(sequence(
            moveBy(0.5F, -cloudTravel()),
            call(this, &RPGMapLayer::removeBeforeStageSpriteWhenChapterCutover), delay(0.08F),
            call(this, [this, stageID] { currentRPGStageBtnSpriteClickedResponse(stageID); })));
}

void RPGMapLayer::removeBeforeStageSpriteWhenChapterCutover() {
    for (const WeakRef<Node>& node : stageSprite_->getCurrentAllRunningActionSprite()) {
        node->pauseActions();
    }
    // From here until the next stage is added there is no current stage sprite.
    removeAndForget(stageSprite_);
}

void RPGMapLayer::currentRPGStageBtnSpriteClickedResponse(int stageID) {
    // stageID_ still names the old stage here; addStageViewAsID overwrites it, so the sheet has to
    // be released first. Its sprites were removed a step earlier.
    unloadSheet(islandSheet(stageID_));
    removeChildByTag(kBlockerTag);
    addStageViewAsID(stageID);
}

// Asking uses the mark up: it is cleared even if the stage turns out to have no flags. When both
// marks are set, the hero guide goes first and the other waits for the next call.
RPGTaskSprite* RPGMapLayer::takeGuidedFlag() {
    GameConfigDataManage& data = gameData();
    std::size_t index = 0;
    if (data.getMarkCurrentWhetherForcedGuidToSeeHeroFlag()) {
        data.setMarkCurrentWhetherForcedGuidToSeeHeroFlag(false);
        index = kSeeHeroGuideFlag;
    } else if (data.getMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag()) {
        data.setMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag(false);
        index = kAcademyGuideFlag;
    } else {
        return nullptr;
    }
    // The guide's task may not be open yet: the newest one stands in.
    const auto& flags = stageSprite_->getTaskSpriteList();
    // With two flags on the stage, index 3 becomes 1, the last flag.
    return flags.empty() ? nullptr : flags[std::min(index, flags.size() - 1)].get();
}

void RPGMapLayer::taskClickedFunc(Node* sender) {
    playSound(sounds::kButton);
    auto* flag = dynamic_cast<RPGTaskSprite*>(sender);
    const bool startsAtOnce = !hasDifficulties(gameType_, stageID_);
    // On a stage without difficulties a waiting guide overrides even the flag that was tapped.
    // Where there are difficulties, a real flag is taken as it is and the guide's mark stays set;
    // the guide is asked only if the sender is no flag.
    if (startsAtOnce || flag == nullptr) {
        RPGTaskSprite* guided = takeGuidedFlag();
        flag = guided != nullptr ? guided : flag;
    }
    if (flag == nullptr) {
        return;
    }
    if (startsAtOnce) {
        callbacks_.start(flag);
    } else {
        showRPGMissonInfoLayer(stageID_, flag->getTaskID());
    }
}

void RPGMapLayer::showRPGMissonInfoLayer(int stageID, int taskID) {
    if (MainMenuScene* lobby = mainMenu()) {
        // The start button of the dialog gets the same callback as a flag that starts at once. The
        // last argument, false, keeps the special card button in the dialog, which the shop
        // connection below needs.
        auto* dialog = RPGMissonInfoLayer::create(
            gameType_, stageID, taskID,
            {.close = {this, &RPGMapLayer::onMinssonInfoLayerCloseButtonClicked},
             .ok = callbacks_.start},
            kDialogPriority, false);
        if (auto* shop = lobby->flow<ShopFlow>()) {
            shop->connect(*dialog->getCurrentGameSpecifiedCardBtnInfoLayer());
        }
        lobby->showPopup(dialog, MainMenuScene::kBackdropZ, RPGMissonInfoLayer::kTag);
    }
}

void RPGMapLayer::onMinssonInfoLayerCloseButtonClicked(Node* dialog) {
    // The cast relies on being handed the dialog itself; this method serves only as its close
    // callback.
    auto* popup = static_cast<RPGMissonInfoLayer*>(dialog);
    popup->playAnimiateWhenCloseCurrentLayer();
    if (MainMenuScene* lobby = mainMenu()) {
        lobby->deleteBlackBackImageOnCommonLayer();
    }
}

void RPGMapLayer::backButtonClickedFunc() {
    playSound(sounds::kButton);
    // The saved status goes first, since the callback is handed the map and nothing here counts on
    // the map afterwards.
    storyMap(gameType_).deleteSavedTaskStatus();
    callbacks_.back(this);
}

void RPGMapLayer::rewardButtonClickedFunc() {
    playSound(sounds::kButton);
    if (MainMenuScene* lobby = mainMenu()) {
        // The backdrop is asked for first, then the reward layer is put over it. Outside the main
        // menu the tap gives a sound and nothing more.
        lobby->createBlackBackImageOnCommonLayer(MainMenuScene::kBackdropZ);
        lobby->getCommonUILayer()->addChild(RPGRewardShowLayer::create(gameType_), kPopupZ);
    }
}

} // namespace grumbleton
