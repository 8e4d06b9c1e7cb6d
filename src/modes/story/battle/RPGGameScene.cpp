/*
 * Carries one story battle from loading to the way out. `init` reads the task into `setup_`, which
 * the local server and the briefing share. The tap on the loading screen creates the server and
 * leads through briefing and introduction pages, where there are such, to `startGameNowCallBack`.
 * The end of the game fixes `result_` and reports it, and the result screen waits for the reply.
 * The ways out to the menu or to another task share the `leaving_` flag, so only the first one
 * taken has effect.
 */
#include "modes/story/battle/RPGGameScene.h"

#include <fmt/format.h>

#include "app/dialogs/IloveLayer.h"
#include "app/loading/LoadingLayer.h"
#include "base/Log.h"
#include "battle/table/show/TableTutorial.h"
#include "data/GameConfigDataManage.h"
#include "data/LayoutTable.h"
#include "data/NetworkConfig.h"
#include "data/PlayerInfo.h"
#include "data/RPGInitData.h"
#include "data/SceneryTable.h"
#include "data/StoryRules.h"
#include "data/StoryTable.h"
#include "modes/story/StoryLayout.h"
#include "modes/story/StoryState.h"
#include "modes/story/battle/RPGDialogLayer.h"
#include "modes/story/map/RPGMissonInfoLayer.h"
#include "modes/story/pages/GameIntroductionInfoLayer.h"
#include "modes/story/pages/GameOpenManualVedioPlayLayer.h"
#include "modes/story/result/RPGResultAccount.h"
#include "net/LocalMessages.h"
#include "net/ProgressionMessages.h"
#include "rules/hosts/LocalGameServer.h"
#include "widgets/celebrations/GameHeroOrModeAnimationLayer.h"

namespace grumbleton {
namespace {

using View = GameDisplayerLayerEnum;

constexpr std::string_view kDemonstrationId = "010";
constexpr const char* kBriefingMusic = "BGM_Adventure.mp3";
constexpr const char* kBattleMusic = "BGM_LOOP_Battle.mp3";
constexpr int kDifficultyDialogPriority = -128;
// Used both for the request and for the flag set on its reply, which have to agree.
constexpr auto kPraisePlace = ClientSendPraiseInfoRequest::Place::StoryBattle;

void silence() {
    audio().stopAllEffects();
    audio().stopBackgroundMusic();
}

void switchMusicTo(const char* music) {
    silence();
    audio().ExtPlayBackgroundMusic(music, true);
}

ModeType modeOfTaskType(int taskType) {
    switch (taskType) {
    case 1:
        return ModeType::FiveSeats;
    case 3:
        return ModeType::OneVersusOneLocal;
    case 4:
        return ModeType::StoryScene;
    // Covers type 2 and the types not listed.
    default:
        return ModeType::FullTable;
    }
}

const char* seatShadowSheet(int seats) {
    constexpr std::array kSheets{"gameui_ splitshadow_2p",   "gameui_ splitshadow_3p",
                                 "gameui_ splitshadow_4p01", "gameui_ splitshadow_5p",
                                 "gameui_ splitshadow_6p",   "gameui_ splitshadow_7p01"};
    // Two seats give index 0 and seven give 5. Eight or more run past the list and take the last
    // sheet, and so does a count below 2, since a negative number becomes a huge index.
    const auto index = static_cast<std::size_t>(seats - 2);
    return index < kSheets.size() ? kSheets[index] : "gameui_ splitshadow_8p";
}

bool isIntroductionOver() {
    // The first star of task 6 in the last introductory stage decides it.
    return heldStars({.gameType = GameType::Story, .stage = kLastIntroductoryStage, .task = 6})[0];
}

} // namespace

RPGGameScene::RPGGameScene(const StoryBattleStart& start)
    : GameScene(nullptr, ModeType::FullTable, start.gameType, 0), start_(start) {}

bool RPGGameScene::init() {
    if (!GameScene::init()) {
        return false;
    }
    // Comes before the file lookup, which is handed the layouts.
    selectLayoutTable(start_.gameType);
    const std::string file = storyTaskFile(gameData().layouts(), start_.gameType, start_.stage,
                                           start_.task, start_.difficulty);
    setup_ = std::make_shared<RPGInitData>(gameData(), file);
    // Later code uses the background and the players without testing them, so a task that lacks
    // either fails here.
    if (setup_->getGameBGInfo() == nullptr || setup_->getRPGPlayerInfoArr().empty()) {
        logError("{} sets up no task", file);
        return false;
    }
    // Noted before the battle, so the map opens at this task even when the player quits.
    StoryState::shared().setCurrentEnterMainMenuSceneNeedDisplayRPGStageID(start_.stage);
    StoryState::shared().setCurrentEnterMainMenuSceneNeedDisplayRPGTaskID(start_.task);

    loadList().append(LoadList::ofPictureList("RPGGameSceneLoadImageResourceNameList"));
    // Background 7 is loaded as "game_background_07". The seat shadows depend on the number of
    // players.
    loadList().append({.images = {fmt::format("game_background_{:02}", setup_->getGameBGInfo()->id),
                                  seatShadowSheet(setup_->getGamePlayerCount())},
                       .armatures = {"animation_tutorial_1_1_1", "animation_tutorial_1_1_2"}});
    return true;
}

void RPGGameScene::onEnter() {
    GameScene::onEnter();
    // Not sooner: a scene is built while the task before it still has its own in force.
    enhancements_.emplace(gameData().cards(), *setup_);
}

void RPGGameScene::onExit() {
    // Gives the cards their own states back when the battle is left early. After a finished game
    // this was done already, and the reset does nothing.
    enhancements_.reset();
    // A battle left before its end is still reported, without a result screen. A finished one was
    // reported by `handleRPGGameSucceedOver`.
    if (!isGameOver()) {
        sendQuietly(progressReport(start_, result_));
    }
    GameScene::onExit();
}

bool RPGGameScene::isDemonstration() const {
    return setup_->getTaskID() == kDemonstrationId;
}

View RPGGameScene::mapView() const {
    return start_.gameType == GameType::FestivalStory ? View::FestivalMap : View::StoryMap;
}

void RPGGameScene::report(PlayerOperation operation) const {
    // The report takes 16-bit fields, while the start keeps plain integers.
    const auto field = [](int value) { return static_cast<std::uint16_t>(value); };
    gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(
        operation,
        result_ == ReportedResult::Lost ? OperationReport::kLost : OperationReport::kCompleted, 0,
        field(start_.stage), field(start_.task), field(start_.difficulty));
}

// Before the battle

void RPGGameScene::registeServerEvent() {
    GameScene::registeServerEvent();
    notices().on(this, &RPGGameScene::onGameOver);
    notices().on(this, &RPGGameScene::onReceiveClientSendBuyGamePraiseInfoResponseEvent);
}

void RPGGameScene::InitAllDisplayInterface() {
    // With the plain background the loading layer is removed here, if it is still there. The
    // callback is registered either way.
    if (gameData().getLoadingLayerInitializeNeedAllMaterial().backgroundImageName ==
        LoadingLayerInitializeMaterial::kPlainBackground) {
        if (LoadingLayer* const loading = getLoadingLayer()) {
            loading->removeFromParent();
        }
    }
    continueOnLoadingTap({this, &RPGGameScene::onResponseLoadingLayerClickedEndEvent});
}

void RPGGameScene::onResponseLoadingLayerClickedEndEvent() {
    // Must exist before either path below, as both end in `startGameNowCallBack`, which starts the
    // game on it.
    setGameServer(std::make_unique<LocalGameServer>(setup_));
    // The demonstration skips the briefing and the introduction pages, and so has the battle music
    // from the start.
    if (isDemonstration()) {
        switchMusicTo(kBattleMusic);
        startGameNowCallBack();
        return;
    }
    switchMusicTo(kBriefingMusic);
    const NodeCallback close{this, &RPGGameScene::onResponseRPGDialogLayerCloseBtnClickedEnd};
    briefing_ = addChild(
        RPGDialogLayer::create(setup_, start_.difficulty, start_.stage, start_.task, close));
    // Called on the touch that dismisses the conditions, so the change of music begins before
    // `close` starts the game.
    briefing_->registerStartGamePlayRPGMusicEvent(
        {this, &RPGGameScene::playRPGBackgroundMusicCallBack});
}

void RPGGameScene::playRPGBackgroundMusicCallBack() {
    setBackGroundMusicVolumeFromHighToLow();
    // The tracks are exchanged a second after the volume begins to fall, and the new one is then
    // raised again.
    runAfter(1, {this, [this] {
                     switchMusicTo(kBattleMusic);
                     setBackGroundMusicVolumeFromLowToHigh();
                 }});
}

void RPGGameScene::onResponseRPGDialogLayerCloseBtnClickedEnd() {
    if (!hasIntroduction(GameIntroductionInfoLayer::kBeforeBattle)) {
        startGameNowCallBack();
        return;
    }
    // Only the conditions and the flag go. The briefing layer stays, with its dimmed picture
    // behind the pages, until `startGameNowCallBack` removes it.
    briefing_->handleDeleteGameGoalAllNode();
    showIntroduction(GameIntroductionInfoLayer::kBeforeBattle, 0,
                     {this, &RPGGameScene::startGameNowCallBack});
}

bool RPGGameScene::hasIntroduction(int triggerTime) const {
    // The pages name no game type, and they are the story's.
    return start_.gameType == GameType::Story &&
           !gameData()
                .scenery()
                .getGameIntroductionInfoBySpecifiedStageTaskAndTriggerTime(start_.stage,
                                                                           start_.task, triggerTime)
                .empty();
}

// The pages are not removed here: `over` has to do that through `introduction_`, as both callers'
// callbacks do.
void RPGGameScene::showIntroduction(int triggerTime, int z, NodeCallback over) {
    auto* const pages = GameIntroductionInfoLayer::create(start_.stage, start_.task, triggerTime);
    pages->registerGameIntroductionInfoLayerOverButtonClickedDelegate(std::move(over));
    introduction_ = addChild(pages, z);
}

void RPGGameScene::startGameNowCallBack() {
    // Either can be empty: the demonstration has no briefing, and a task may have no pages.
    removeAndForget(briefing_);
    removeAndForget(introduction_);
    // The mode and the answer time come from the task and are set before the server starts the
    // game.
    setModeType(modeOfTaskType(setup_->getRPGGameType()));
    setAnswerTime(setup_->getRPGTimeOut());
    if (!getGameServer()->startGame()) {
        logError("Task {} cannot be played", setup_->getTaskID());
        // Goes back as if the player had quit.
        menuRPGGameBtnCallBack();
    }
}

void RPGGameScene::createGameLayer(int answerTime, ModeType mode, const GameLayer::Players& players,
                                   GameType gameType) {
    GameScene::createGameLayer(answerTime, mode, players, gameType);
    // The table can fail to be made, and everything below needs it.
    GameLayer* const table = addTable(answerTime, mode, players, gameType, setup_->getGameBGInfo());
    if (table == nullptr) {
        return;
    }
    // Stage 2, task 3 becomes 23. The ids stay distinct as long as task numbers have one digit.
    table->tutorial().setTaskId(gameType, start_.stage * 10 + start_.task);
    table->setDifficultLevel(start_.difficulty);
    // Comes after the table is made, since the handlers keep a reference to its tutorial.
    observeGuide();
    if (isDemonstration()) {
        offerTeachingVideo();
    }
}

void RPGGameScene::offerTeachingVideo() {
    if (gameData()
            .scenery()
            .getGameRPGDemoTaskExplainInfoYouTobeVideoConfigInfo()
            .address.empty()) {
        funcPlayerCloseNaviLog(); // The game is waiting for the offer to be closed.
        return;
    }
    const auto play = [this](Node* button) {
        // The button carries its video's settings as user data.
        const auto video = button->getUserData<YouTobeVideoConfigInfo>();
        handleYouTubeVideoPlayEvent(video.videoKey, video.highDefinition);
    };
    auto* const offer = GameOpenManualVedioPlayLayer::create();
    // Closing does three things: it drops the dark backing, plays the offer's closing animation
    // and lets the game go on.
    const auto close = [this, offer] {
        deleteBlackBackImageOnCommonLayer();
        offer->playAnimiateWhenCloseCurrentLayer();
        funcPlayerCloseNaviLog();
    };
    offer->registerInstructionalVideoPlayBtnClickedDelegate({this, play});
    offer->registerBtnClickedEndEventDelegate({this, close});
    // Put up before the offer, which shares its z and so is drawn above it.
    createBlackBackImageOnCommonLayer(kPopupZ);
    secondaryLayerAppearAnimation(addChild(offer, kPopupZ));
}

void RPGGameScene::observeGuide() {
    TableTutorial& tutorial = getGameLayer()->tutorial();
    notices().on<LocalServerNoticeClientExcuteBubbleDisplay>(
        [this, &tutorial](const LocalServerNoticeClientExcuteBubbleDisplay& bubble) {
            playSound(sounds::kChatBubble);
            tutorial.naviDialogue(setup_.get(),
                                  static_cast<int>(bubble.getBubblePositionSeatNumber()),
                                  static_cast<int>(bubble.getOperateID()));
        });
    notices().on<LocalServerNoticeClientExcuteOperate>(
        [&tutorial](const LocalServerNoticeClientExcuteOperate& message) {
            tutorial.naviOperation(message.operationID);
        });
    notices().on<LocalServerNoticeClientUnlockOrLockAllUI>(
        [&tutorial](const LocalServerNoticeClientUnlockOrLockAllUI& message) {
            // Unlocking frees the guide's current operation before the lock itself changes.
            // Locking leaves the operation as it is.
            if (!message.locked) {
                tutorial.setOpreationId(GuideState::kFree);
            }
            tutorial.naviLocker(message.locked);
        });
}

// After the battle

void RPGGameScene::onGameOver(const LocalServerNoticeClientRPGGameOverResponse& message) {
    // Without a table it is the last word of the game before this one.
    if (getGameLayer() == nullptr || isGameOver()) {
        return;
    }
    result_ = message.won ? ReportedResult::Won : ReportedResult::Lost;
    // Taken before the win is applied, so that `showResult` can tell new stars from those held
    // earlier.
    starsBefore_ = heldStars(start_);
    // The rewards may enhance a card for good.
    enhancements_.reset();
    // `menuRPGGameBtnCallBack` reads this view to know where to go.
    gameData().setGameDisplayerLayerEnumValue(mapView());
    StoryState::shared().setMarkCurrentRPGGameReturnEnterRPGBigMapLayerFlag(start_.stage >
                                                                            kLastIntroductoryStage);
    silence();
    if (!hasIntroduction(GameIntroductionInfoLayer::kAfterBattle)) {
        // Without closing pages the result is reported at once. Otherwise the same method runs
        // when the pages are over.
        handleRPGGameSucceedOver();
        return;
    }
    createBlackBackImageOnCommonLayer(kPopupZ);
    showIntroduction(GameIntroductionInfoLayer::kAfterBattle, kPopupZ,
                     {this, &RPGGameScene::handleRPGGameSucceedOver});
}

void RPGGameScene::handleRPGGameSucceedOver() {
    // The dark backing was put up only together with the pages, so both are removed under one
    // test.
    if (introduction_) {
        deleteBlackBackImageOnCommonLayer();
        removeAndForget(introduction_);
    }
    playSound(result_ == ReportedResult::Won ? sounds::kVictory : sounds::kDefeated);
    // Nothing is shown yet: the result screen opens when the reply to this report is accepted.
    requests().sendReport(progressReport(start_, result_), ErrorId::kStoryProgressNotSaved,
                          {this, &RPGGameScene::menuRPGGameBtnCallBack},
                          RequestFrame::WhenOffline::Reconnect);
}

void RPGGameScene::
    onReceivedLocalRPGProgressDataSynchronousNetworkRPGProgressDataResponseReturnEvent(
        const LocalRPGProgressDataSynchronousNetworkRPGProgressDataResponse& reply) {
    if (!requests().acceptReport(reply)) {
        return;
    }
    report(PlayerOperation::StoryResultSynchronized);
    if (result_ == ReportedResult::Won) {
        // Must come before `showResult`, which reads the held stars again to find the new ones. A
        // lost battle changes no stars.
        applyWin(start_);
    }
    showResult();
    refreshUnlocks();
}

void RPGGameScene::showResult() {
    const bool won = result_ == ReportedResult::Won;
    const StarFlags held = heldStars(start_);
    // If the first star was held before and the first two are held now, only the second counts as
    // new. After a loss none does.
    const auto isNew = [&](std::size_t star) { return won && held[star] && !starsBefore_[star]; };
    const NodeCallback praise{this, &RPGGameScene::onSendClientSendBuyGamePraiseInfoRequest};
    // The hero is taken from the table, which must still be there. The praise callback is left
    // empty after a loss.
    auto* const result = RPGResultAccount::create(
        getGameLayer()->getMyHeroId(), won, start_.stage, start_.task, start_.difficulty,
        start_.gameType, isNew(0), isNew(1), isNew(2), won ? praise : NodeCallback{});
    result->registClickButtonEventListener({this, &RPGGameScene::againRPGGameBtnCallBack},
                                           {this, &RPGGameScene::menuRPGGameBtnCallBack},
                                           {this, &RPGGameScene::nextRPGGameBtnCallBack});
    result->registexitGameGoToGuideEvent({this, &GameScene::exitGameGoToGuide});
    result->registerToSeeBtnSpriteClickEndDelegate(
        {this, &RPGGameScene::onResponseForcedGuideToSeeBtnSpriteClickedEnd});
    addChild(result, kPopupZ, kResultTag);
}

void RPGGameScene::onSendClientSendBuyGamePraiseInfoRequest() {
    requests().send(ClientSendPraiseInfoRequest(kPraisePlace));
}

void RPGGameScene::onReceiveClientSendBuyGamePraiseInfoResponseEvent(
    const ClientSendPraiseInfoResponse& reply) {
    Node* const result = getChildByTag(kResultTag);
    // The result screen may be gone by the time the reply comes, and the reply is then dropped.
    if (result == nullptr || !requests().accept(reply, ErrorId::kDataOutOfStep)) {
        return;
    }
    if (auto* const prompt = result->getChildByTag<IloveLayer>(RPGResultAccount::kPraiseTag)) {
        prompt->playAnimiateWhenCloseCurrentLayer();
    }
    // Adds this place's bit and keeps those of the other places: 1 with a flag of 2 becomes 3.
    playerInfo().setMarkCurrentWhetherServerSendPraiseEmailOrGradedEmailFlag(
        playerInfo().getMarkCurrentWhetherServerSendPraiseEmailOrGradedEmailFlag() |
        ClientSendPraiseInfoRequest::flagOf(kPraisePlace));
    GooglePlayPaymentInterface::sharedGooglePlayPaymentInterface().handleConnectUsInFacebook(
        gameData().getNetworkConfigInfo().GrumbletonAppleStoreURLAddress);
}

// The ways out

void RPGGameScene::menuRPGGameBtnCallBack() {
    // A second tap, or one after another way out was taken, ends here.
    if (std::exchange(leaving_, true)) {
        return;
    }
    // Also reached before the end of a game, from a quit or a start that failed, so the report
    // tells the two apart.
    report(isGameOver() ? PlayerOperation::StoryResultBackToMenu
                        : PlayerOperation::StoryBattleQuit);
    // The view is the one stored last, by `onGameOver`, by the forced guide or before the battle.
    leaveFor(gameData().getGameDisplayerLayerEnumValue(),
             gameData().scenery().getRPGGameLoadingDisplayHeroID(start_.gameType, start_.stage,
                                                                 start_.task, start_.difficulty));
    playSound(sounds::kButton);
}

void RPGGameScene::againRPGGameBtnCallBack() {
    report(isGameOver() ? PlayerOperation::StoryResultPlayAgain
                        : PlayerOperation::StoryBattleRestarted);
    goToTask(start_);
}

void RPGGameScene::DemoGameBtnCallBack() {
    gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(
        PlayerOperation::DemonstrationStarted);
    // The difficulty is left at its default.
    goToTask({.gameType = start_.gameType, .stage = 1, .task = 1});
}

void RPGGameScene::nextRPGGameBtnCallBack() {
    report(PlayerOperation::StoryResultNextTask);
    RPGSharedMemory& map = storyMap(start_.gameType);
    StoryBattleStart next{.gameType = start_.gameType};
    // When there is no following task the player stays on the result screen.
    if (!map.getNextStageIDAndTaskID(start_.stage, start_.task, &next.stage, &next.task)) {
        return;
    }
    silence();
    playSound(sounds::kButton);
    const StarFlags held = heldStars(next);
    // The next task is saved with the stars it already has, so playing it again does not clear
    // them.
    map.saveTaskStatusWhenPlay(next.stage, next.task, held[0], held[1], held[2]);

    // Three cases: a stage without difficulties starts directly, a story player still in the
    // introduction keeps the current difficulty, and everyone else is asked.
    if (!hasDifficulties(next.gameType, next.stage)) {
        goToTask(next);
    } else if (next.gameType == GameType::Story && !isIntroductionOver()) {
        // Coming from a stage without difficulties, 0 is raised to 1, while 2 stays 2.
        next.difficulty = std::max(start_.difficulty, 1);
        goToTask(next);
    } else {
        askDifficulty(next);
    }
}

void RPGGameScene::askDifficulty(const StoryBattleStart& next) {
    // Looked up by tag at each use, because the callbacks are made before the dialog is.
    const auto dialog = [this] {
        return getChildByTag<RPGMissonInfoLayer>(RPGMissonInfoLayer::kTag);
    };
    const auto close = [this, dialog] {
        deleteBlackBackImageOnCommonLayer();
        dialog()->removeFromParent();
    };
    // Copies `next`, since the caller's variable is gone by the time the player chooses. The
    // difficulty is read at that moment too.
    const auto start = [this, dialog, next] {
        goToTask({next.gameType, next.stage, next.task, dialog()->getDifficultyLevel()});
    };
    createBlackBackImageOnCommonLayer(kPopupZ);
    secondaryLayerAppearAnimation(
        addChild(RPGMissonInfoLayer::create(next.gameType, next.stage, next.task,
                                            {.close = {this, close}, .ok = {this, start}},
                                            kDifficultyDialogPriority, true),
                 kPopupZ, RPGMissonInfoLayer::kTag));
}

void RPGGameScene::onResponseForcedGuideToSeeBtnSpriteClickedEnd(Node* button) {
    using enum GameHeroOrModeAnimationLayer::LookTag;
    report(PlayerOperation::StoryTutorialButton);
    View view = View::Lobby;
    // The tag of the button decides which view the menu opens, and some tags also set a mark in
    // the game data. Tags not listed lead back to the map.
    switch (button->getTag()) {
    case kLookNowhere:
        gameData().setMarkCurrentWhetherForcedGuidToBoughtSpecifiedCardFlag(true);
        view = View::StoryTask;
        break;
    case kLookAtTower:
        gameData().setMarkCurrentWhetherForcedGuidToSeePVCVarezoModeFlag(true);
        break;
    case kLookAt3V3:
        break;
    case kLookAtOneVersusOne:
    case kLookAtDailyTasks:
        gameData().setMarkCurrentWhetherExistPVP1V1ModeUnlockFlag(true);
        break;
    case kLookAtHero:
        view = View::Manual;
        break;
    case kLookAtAcademy:
    case kLookAtMultiPlayer:
    case kLookAtManual:
        break;
    default:
        view = mapView();
        break;
    }
    // Replaces the map view stored at the end of the game, and has to come before the call below,
    // which reads it.
    gameData().setGameDisplayerLayerEnumValue(view);
    menuRPGGameBtnCallBack();
}

void RPGGameScene::goToTask(const StoryBattleStart& next) {
    if (std::exchange(leaving_, true)) {
        return;
    }
    // The running game is stopped before the next battle is opened.
    funcStopGameServer();
    // Sets where the next battle's menu button will lead: to the lobby from stage 0, otherwise to
    // the map.
    gameData().setGameDisplayerLayerEnumValue(next.stage == 0 ? View::Lobby : mapView());
    goToStoryBattle(next);
}

} // namespace grumbleton
