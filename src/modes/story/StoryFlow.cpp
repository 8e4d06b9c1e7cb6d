/*
 * Takes the player from the lobby to a story or festival map, and from there to a battle or back.
 * The constructor registers the ways in, which lead to asyncAddGameRPGLayerImageResources; it
 * notes the game type and stage and loads the pictures. showPlayerRPGLayer then builds the map
 * hidden behind a curtain, and the curtain's callback reveals it. The map reports back through
 * startGameCallBack or backButtonSelectedCallBack. A task can also be started directly, without a
 * map.
 */
#include "modes/story/StoryFlow.h"

#include <fmt/format.h>

#include "app/SceneRouter.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "data/RPGSharedMemory.h"
#include "data/StoryRules.h"
#include "foundation/Sheets.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/dialogs/PlayerGuideLayer.h"
#include "lobby/MainMenuScene.h"
#include "modes/story/StoryLayout.h"
#include "modes/story/StoryState.h"
#include "modes/story/map/RPGMapLayer.h"
#include "modes/story/map/RPGMissonInfoLayer.h"
#include "modes/story/map/RPGTaskSprite.h"

namespace grumbleton {
namespace {

using View = GameDisplayerLayerEnum;

constexpr int kShortcutDifficulty = 1;
constexpr int kGuidePriority = -9999;
constexpr int kGuideTag = 1012;

// The stage kept in StoryState, which the map opens at when no button was clicked.
int recordedStage() {
    return static_cast<int>(
        StoryState::shared().getCurrentEnterMainMenuSceneNeedDisplayRPGStageID());
}

/// The lobby was rebuilt for the map, so its bars have not been seen and need not leave.
bool isReturningToMap() {
    return gameData().getGameDisplayerLayerEnumValue() == View::StoryMap;
}

} // namespace

StoryFlow::StoryFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offer(LobbyEntry::Story, {this, &StoryFlow::onRPGClicked});
    lobby.offer(LobbyEntry::StoryTask, [this](Node* sender) {
        if (sender != nullptr) {
            // The sender's tag is the task, and the stage is passed as 0.
            gameTaskEnterRPGSpecifiedSection(0, sender->getTag());
        }
    });
    lobby.offerSign(
        LobbyEntry::Story, {.summary = [] {
            return ModeSummary{
                .name = languageText().getUIStringAdventure(),
                .figure = {
                    "ui_icon_mainmenu_rpg_star.png",
                    fmt::format(
                        "{}/{}",
                        playerInfo()
                            .getPlayerAlreadyGotRPGStartNumberBySpecifiedLatestRPGProgressInfo(
                                GameType::Story),
                        gameData().story().getGameRPGAllTaskStarTotalNumber())}};
        }});
    // The null sender makes onRPGClicked choose the recorded stage instead of the newest one.
    lobby.offerReturnView(View::StoryMap,
                          {.open = {this, [this] { onRPGClicked(nullptr); }}, .hidesTopBar = true});
    const auto reopenTask = [this] {
        // Set before loading starts and used up once the curtain has opened, so the dialog appears
        // for this entry and not for later ones.
        showsTaskDialog_ = true;
        asyncAddGameRPGLayerImageResources(GameType::Story, recordedStage());
    };
    lobby.offerReturnView(View::StoryTask, {.open = {this, reopenTask}, .hidesTopBar = true});
    // Decided once, when the flow is built: with an empty stage list the festival gets neither an
    // entry nor a return view.
    if (!storyMap(GameType::FestivalStory).getStageList().empty()) {
        lobby.offer(LobbyEntry::Festival, {this, &StoryFlow::onFestivalClicked});
        lobby.offerReturnView(View::FestivalMap,
                              {.open = {this, &StoryFlow::onFestivalClicked}, .hidesTopBar = true});
    }
}

void StoryFlow::chooseReturnView(GameDisplayerLayerEnum& view) {
    const RPGTaskInfo* first =
        gameData().story().getRPGSharedMemory(GameType::Story)->getTaskInfoByID(1, 1);
    // A missing record counts like one without stars. Otherwise `view` keeps the value it came
    // with.
    if (first == nullptr || first->getStarCount() == 0) {
        view = View::StoryMap;
    }
}

RPGMapLayer* StoryFlow::getMapLayer() const {
    return map_;
}

void StoryFlow::onRPGClicked(Node* sender) {
    playSound(sounds::kGameStart);
    // Opening the map is reported only if there was a guide to remove.
    if (lobby().removeGuide()) {
        gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(
            PlayerOperation::StoryMapOpened);
    }
    asyncAddGameRPGLayerImageResources(
        GameType::Story,
        sender != nullptr ? storyMap(GameType::Story).getNewestStageID() : recordedStage());
}

void StoryFlow::onFestivalClicked() {
    playSound(sounds::kGameStart);
    asyncAddGameRPGLayerImageResources(GameType::FestivalStory,
                                       storyMap(GameType::FestivalStory).getNewestStageID());
}

// The load finishes later and its callback takes no arguments, so what to show is left in
// gameType_ and stage_.
void StoryFlow::asyncAddGameRPGLayerImageResources(GameType gameType, int stage) {
    gameType_ = gameType;
    stage_ = stage;
    lobby().getCommonUILayer()->showNetTransLayer();
    LoadList list = LoadList::ofPictureList("RPGLayerLoadImageResourceNameList");
    // Copied before the list is moved into the loader; the names are needed again to unload the
    // sheets on the way out.
    sheets_ = list.images;
    lobby().loader().start(std::move(list), {this, &StoryFlow::showPlayerRPGLayer});
}

void StoryFlow::showPlayerRPGLayer() {
    lobby().getCommonUILayer()->removeNetTransLayer();
    if (!audio().isBackgroundMusicPlaying()) {
        audio().ExtPlayBackgroundMusic("BGM_MainTheme.mp3", true);
    }
    // Needed here too, as the festival and the reopened task do not pass through onRPGClicked.
    lobby().removeGuide();
    if (!isReturningToMap()) {
        lobby().mainMenuLayerBackSpriteAddAnimate(false);
    }
    storyMap(GameType::Story).updateOpenedStatus();
    // Comes before the map is created, so that the layout table of its game type is current while
    // it is built.
    selectLayoutTable(gameType_);

    // A map left from an earlier entry is taken away first, so map_ refers to the one on screen.
    removeAndForget(map_);
    map_ = lobby().addChild(
        RPGMapLayer::create(gameType_, stage_,
                            {.start = {this, &StoryFlow::startGameCallBack},
                             .back = {this, &StoryFlow::backButtonSelectedCallBack}}));
    if (map_) {
        map_->setVisible(false);
    }
    // Without a map, which only broken data can cause, the curtain opens on the lobby again.
    dropCurtain(lobby().getCommonUILayer(),
                {this, map_ ? &StoryFlow::animitionAfterEnterRPGCallBack
                            : &StoryFlow::exitRPGBackMainLayerPlayeAnimitionCallBack});
}

// Swaps the lobby for the map once the curtain calls back. It is chosen only when map_ was
// created, and uses map_ without a further check.
void StoryFlow::animitionAfterEnterRPGCallBack(Node* curtain) {
    curtain->removeFromParent();
    lobby().hideMainMenuLayer();
    lobby().lockScreenAnimitionCompleteAfterCallBack();
    lobby().setCurrentDisplayerLayerEnum(View::StoryMap);
    map_->setVisible(true);
    lobby().getCommonUILayer()->setVisible(true);
    // Reads and clears the flag in one step. The dialog follows 0.85 s after the map is revealed.
    if (std::exchange(showsTaskDialog_, false)) {
        map_->runAfter(0.85F, {this, &StoryFlow::delayShowRPGMissonInfoLayer});
    }
    if (!isReturningToMap()) {
        lobby().switchRPGLayerHandleCommomUILayerMenuToInitialPoint();
    }
    if (gameData().getMarkCurrentWhetherForcedGuidToSeeHeroFlag() ||
        gameData().getMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag()) {
        map_->runAfter(0.5F, {this, &StoryFlow::handleForcedGuidPlayerClickGameRPGFlagBtnSprite});
    }
}

// Reopens the dialog of the recorded task, unless one is already open or the stage has no
// difficulties to choose from.
void StoryFlow::delayShowRPGMissonInfoLayer() {
    const bool isOpen = lobby().getCommonUILayer()->getChildByTag(RPGMissonInfoLayer::kTag);
    if (hasDifficulties(gameType_, recordedStage()) && !isOpen) {
        map_->showRPGMissonInfoLayer(
            recordedStage(),
            static_cast<int>(
                StoryState::shared().getCurrentEnterMainMenuSceneNeedDisplayRPGTaskID()));
    }
}

void StoryFlow::handleForcedGuidPlayerClickGameRPGFlagBtnSprite() {
    // If both flags are set, the one for seeing the hero wins and the guide points at task 1-3.
    const char* step = gameData().getMarkCurrentWhetherForcedGuidToSeeHeroFlag()
                           ? "ForcedGuidePlayerClickRPGTask1-3Flag"
                           : "ForcedGuidePlayerClickRPGTask2-1Flag";
    const NodeCallback touched{this, [this](Node* guide) {
                                   map_->removeChildByTag(kGuideTag);
                                   map_->taskClickedFunc(guide);
                               }};
    map_->addChild(PlayerGuideLayer::create(step, touched, kGuidePriority), kPopupZ, kGuideTag);
}

void StoryFlow::startGameCallBack(Node* sender) {
    StoryBattleStart start{.gameType = gameType_};
    // A flag on the map starts its task directly, leaving difficulty and special cards at their
    // defaults. For another sender they come from the dialog, which must therefore still be open
    // on the common layer.
    if (const auto* flag = dynamic_cast<RPGTaskSprite*>(sender)) {
        start.stage = flag->getStageID();
        start.task = flag->getTaskID();
    } else {
        const auto* dialog =
            lobby().getCommonUILayer()->getChildByTag<RPGMissonInfoLayer>(RPGMissonInfoLayer::kTag);
        start.stage = dialog->getStageID();
        start.task = dialog->getTaskID();
        start.difficulty = dialog->getDifficultyLevel();
        start.specialCards =
            playerInfo().getCurrentPlayerAlreadyConfigurationSpecifiedCardArrayList();
    }
    if (gameType_ == GameType::Story) {
        gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(
            PlayerOperation::StoryTaskStarted, OperationReport::kCompleted, 0, start.stage,
            start.task, start.difficulty);
    }
    // The view matches one offered in the constructor, so story and festival each name their own
    // map.
    lobby().prepareToLeave(gameType_ == GameType::Story ? View::StoryMap : View::FestivalMap);
    playSound(sounds::kGameStart);
    goToStoryBattle(start);
}

// Bypasses the map and its dialog, so the difficulty is fixed and the view handed over is the
// lobby rather than a map.
void StoryFlow::gameTaskEnterRPGSpecifiedSection(int stage, int task) {
    lobby().prepareToLeave(View::Lobby);
    goToStoryBattle({GameType::Story, stage, task, kShortcutDifficulty});
}

// The map stays in place until the curtain calls back, so its removal is not seen.
void StoryFlow::backButtonSelectedCallBack() {
    playSound(sounds::kCloseWindow);
    dropCurtain(lobby().getCommonUILayer(),
                {this, &StoryFlow::exitRPGBackMainLayerPlayeAnimitionCallBack});
}

// Also the way out when no map could be created. The map goes before its sheets are unloaded, as
// its sprites draw from them. The story's layout table is selected again because a festival may
// have switched it.
void StoryFlow::exitRPGBackMainLayerPlayeAnimitionCallBack(Node* curtain) {
    curtain->removeFromParent();
    removeAndForget(map_);
    selectLayoutTable(GameType::Story);
    lobby().showMainMenuLayer();
    for (const std::string& sheet : sheets_) {
        unloadSheet(sheet);
    }
}

void StoryFlow::delayTimeshowPlayerRPGLayerWhenGetHeroOrRageSkillFromRPG() {
    const RPGSharedMemory& story = storyMap(GameType::Story);
    const int stage = story.getNewestStageID();
    GameConfigDataManage& data = gameData();
    // Stage and task are recorded before onRPGClicked, which reads the stage back through
    // recordedStage because its sender is null. showsTaskDialog_ is not set, so the map opens
    // without the task's dialog.
    StoryState::shared().setCurrentEnterMainMenuSceneNeedDisplayRPGStageID(stage);
    StoryState::shared().setCurrentEnterMainMenuSceneNeedDisplayRPGTaskID(
        story.getNewestTaskIDInNewestStage(stage));
    StoryState::shared().setMarkCurrentRPGGameReturnEnterRPGBigMapLayerFlag(false);
    data.setMarkCurrentGameWhetherResponseClickEventFlag(true);
    onRPGClicked(nullptr);
}

} // namespace grumbleton
