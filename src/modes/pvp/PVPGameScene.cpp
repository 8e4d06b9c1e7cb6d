/*
 * Runs a networked battle scene from the end of loading to the way out. It tells the server that
 * loading is done and waits for the start under a timer; creating the table swaps that timer for a
 * heartbeat watchdog. Four kinds of game-over message lead through endGame(), which lets the first
 * one pass, to a result board laid over the table. Two flags steer everything else: gameOver_
 * silences the disconnect prompts and decides whether leaving is an escape, and left_ makes sure
 * that the scene is left once, whichever of the exits comes first.
 */
#include "modes/pvp/PVPGameScene.h"

#include "app/Connection.h"
#include "app/SceneRouter.h"
#include "app/loading/LoadingLayer.h"
#include "base/Log.h"
#include "battle/panels/HeroLayer.h"
#include "battle/table/opening/TableOpening.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "modes/pvp/GamePVP1V1RankModeResultLayer.h"
#include "modes/pvp/GamePVPCustomModeSettlementLayer.h"
#include "modes/pvp/GamePVPModeSettlementLayers.h"
#include "modes/pvp/PvpResults.h"
#include "modes/shop/BattleShop.h"
#include "net/GameEventMessages.h"
#include "net/GameRequests.h"
#include "net/GameSetupMessages.h"
#include "net/NotificationQueue.h"
#include "net/SettlementMessages.h"
#include "rules/hosts/NetGameServer.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"

namespace grumbleton {
namespace {

// Timers are cancelled by name, so scheduling and unscheduling must use the same constant.
constexpr const char* kStartTimer = "game start";
constexpr const char* kHeartbeatTimer = "heartbeat";
constexpr int kAutoPlayPanelTag = 80;
constexpr int kBannerZ = 1;
constexpr std::size_t kDeathText = 22;

// Picks the shadow picture by player count; eight and all counts not listed share the last one.
// The space after the underscore is part of the names.
const char* splitShadow(int players) {
    switch (players) {
    case 2:
        return "gameui_ splitshadow_2p";
    case 3:
        return "gameui_ splitshadow_3p";
    case 4:
        return "gameui_ splitshadow_4p01";
    case 5:
        return "gameui_ splitshadow_5p";
    case 6:
        return "gameui_ splitshadow_6p";
    case 7:
        return "gameui_ splitshadow_7p01";
    default:
        return "gameui_ splitshadow_8p";
    }
}

// The pointer is followed without a check, so the room's data has to exist before this is called.
GameRoomAllPlayerInfo& room() {
    return *gameData().getGameRoomAllPlayerInfoObjectPtr();
}

} // namespace

// The scene gets a server object that plays over the network: its requests go out through
// sendQuietly(), whose result is handed back to it.
PVPGameScene::PVPGameScene(int turnSeconds, ModeType mode, GameType gameType, int playerCount)
    : GameScene(std::make_unique<NetGameServer>(
                    [](const TelegramBase& request) { return sendQuietly(request); }),
                mode, gameType, turnSeconds),
      playerCount_(playerCount) {}

PVPGameScene::~PVPGameScene() = default;

bool PVPGameScene::init() {
    if (!GameScene::init()) {
        return false;
    }
    // Added after the base class has set itself up. The shadow depends on the number of players,
    // so it cannot stand in the fixed picture list.
    loadList().append(LoadList::ofPictureList("PVPGameSceneLoadImageResourceNameList"));
    loadList().images.emplace_back(splitShadow(playerCount_));
    loadList().sounds.emplace_back("BGM_Arena.mp3");
    return true;
}

void PVPGameScene::registeServerEvent() {
    GameScene::registeServerEvent();
    // One handler per kind of ending. Both ways of leaving drop them again with
    // removeAllObservers().
    notices().on(this,
                 &PVPGameScene::onReceivedNetWorkServerNoticeClientPVPStandardModeGameOverResponse);
    notices().on(this,
                 &PVPGameScene::onReceivedNetWorkServerNoticeClientPVP1V1ModeGameOverResponse);
    notices().on(this,
                 &PVPGameScene::onReceivedNetWorkServerNoticeClientPVP1V1RankModeGameOverResponse);
    notices().on(this,
                 &PVPGameScene::onReceivedNetWorkServerNoticeClientPVPCustomModeGameOverResponse);
}

// The start

void PVPGameScene::loadingDataResource() {
    GameScene::loadingDataResource();
    if (!sendLoadingEndAndGameStartRequest()) {
        // Without a connection no start can come: waiting behind the loading screen would be for
        // ever.
        scheduleOnce("no connection",
                     {this, &PVPGameScene::handleCurrentPVPModeEnterGameLoadingFailed}, 0);
    }
}

bool PVPGameScene::sendLoadingEndAndGameStartRequest() {
    // The timer below is set only when the request has gone out. A false result leaves no timer
    // behind, and the caller must deal with the failure itself.
    if (!isConnected() || !sendQuietly(ClientNoticeServerLoadingEndAndGameStartRequest{})) {
        return false;
    }
    // The limit on waiting for the start; createGameLayer() cancels it when the table comes.
    scheduleOnce(kStartTimer, {this, &PVPGameScene::handleCurrentPVPModeEnterGameLoadingFailed},
                 kStartSeconds);
    return true;
}

void PVPGameScene::InitAllDisplayInterface() {
    // Whatever was still playing is stopped before the battle music begins. Free 1v1 has its own
    // track, and all other modes share the second.
    getGameServer()->startGame();
    audio().stopAllEffects();
    audio().stopBackgroundMusic();
    audio().ExtPlayBackgroundMusic(
        getModeType() == ModeType::OneVersusOneFree ? "BGM_Arena.mp3" : "BGM_Wrenfold.mp3", true);
}

void PVPGameScene::onReceivedBroadcastGameStartEvent(const GameStartGotResponse& message) {
    // A refused start never reaches the base class. The loading screen and the pending requests
    // are cleared away first, then the same exit is taken as for a timeout.
    if (message.failed()) {
        if (LoadingLayer* loading = getLoadingLayer()) {
            loading->removeFromParent();
        }
        requests().cancel();
        handleCurrentPVPModeEnterGameLoadingFailed();
        return;
    }
    GameScene::onReceivedBroadcastGameStartEvent(message);
}

void PVPGameScene::createGameLayer(int answerTime, ModeType mode, const GameLayer::Players& players,
                                   GameType gameType) {
    // The start has arrived, so the timeout must go before anything else; left running, it would
    // throw the player out of a battle in progress.
    unschedule(kStartTimer);
    GameScene::createGameLayer(answerTime, mode, players, gameType);
    if (GameLayer* table = addTable(answerTime, mode, players, gameType, nullptr)) {
        table->setBackPic("");
        // A server that falls silent right after the start must not hang the battle.
        armHeartbeatWatchdog();
    }
}

void PVPGameScene::handleCurrentPVPModeEnterGameLoadingFailed() {
    // The timer, a refused start, a missing connection and a return from the background can all
    // lead here; the first one counts.
    if (left_) {
        return;
    }
    left_ = true;
    unschedule(kStartTimer);
    gameData().setMarkWhetherHappenTimeOutEventWhenPVPEnterGameFlag(true);
    // From here on no message may reach a scene that is being left, and neither table updates nor
    // scheduled actions may go on.
    removeAllObservers();
    if (GameLayer* table = getGameLayer()) {
        table->unscheduleUpdate();
    }
    stopAllActions();
    leaveBattleFor(GameDisplayerLayerEnum::Lobby);
}

// During the game

void PVPGameScene::armHeartbeatWatchdog() {
    // The old timer goes first, so each heartbeat restarts the full wait.
    unschedule(kHeartbeatTimer);
    scheduleOnce(kHeartbeatTimer,
                 {this, &PVPGameScene::handleNotReceivedServerSendClientHeartbeatInfoEvent},
                 kHeartbeatSeconds);
}

void PVPGameScene::onReceivedServerSendClientHeartbeatInfoResponseEvent(
    const ServerSendClientHeartbeatInfoResponse& /*message*/) {
    unschedule(kHeartbeatTimer);
    // Without a table there is no battle to watch, so the timer stays off.
    if (getGameLayer() != nullptr) {
        armHeartbeatWatchdog();
    }
}

void PVPGameScene::handleNotReceivedServerSendClientHeartbeatInfoEvent() {
    // endGame() cancels the timer, but a heartbeat that arrives afterwards arms it again as long
    // as the table stands. This test keeps the prompt off the result board.
    if (!gameOver_) {
        logWarning("No heartbeat from the server for {} s", kHeartbeatSeconds);
        showPromptMessageDialogLayerWhenPVPGameDisconnected();
    }
}

void PVPGameScene::onReceivedDisconnectedInfoEvent() {
    if (!gameOver_) {
        showPromptMessageDialogLayerWhenPVPGameDisconnected();
    }
}

void PVPGameScene::onReceivedBroadcastPlayerEnterStatusEvent(
    const PlayerEnterCertainStatusResponse& message) {
    GameLayer* table = getGameLayer();
    if (table == nullptr) {
        // Before the start there is no seat panel to read.
        return;
    }
    const bool local = table->isLocalSeat(message.m_SeatNumber);
    // Read before the base class handles the message, so the test below uses the role held at that
    // moment. For other seats the lord is a mere filler, since "local" already rules them out.
    const GameRole role = local ? table->localPanel().getRole() : GameRoleLord;
    GameScene::onReceivedBroadcastPlayerEnterStatusEvent(message);
    // The banner is for a player who died while others may play on: not in free 1v1, and not for
    // the lord.
    if (getModeType() != ModeType::OneVersusOneFree && local &&
        message.m_PlayStatusID == PlayerStatusDead && role != GameRoleLord) {
        showDeathBanner();
    }
}

void PVPGameScene::showDeathBanner() {
    GameLayer* table = getGameLayer();
    const Size window = winSize();
    Sprite* strip = addSprite(table, "gameui_hosting_01.png", {}, {.z = kBannerZ});
    // Stretches the strip sideways; the 0.6F used for its height returns in the position below, so
    // that its lower edge sits on the bottom of the window.
    strip->setScaleX(300);
    strip->setScaleY(0.6F);
    strip->setPosition(window.width / 2, strip->getContentSize().height * 0.6F / 2);
    Sprite* plate =
        addSprite(table, "ui_bg_rpg_starlist_txtbg.png", {}, {.scale = 1.15F, .z = kBannerZ});
    // Both parts are remembered because showBoard() has to take them away when the game ends.
    deathStrip_ = strip;
    deathPlate_ = plate;
    const Size plateSize = plate->getContentSize() * 1.15F;
    // The size already includes the scale, so the plate's lower edge lies 55 above the bottom.
    plate->setPosition(window.width / 2 - 30, 55 + plateSize.height / 2);
    addLabel(plate, languageText().getGameUITipTitleInfoTxt()[kDeathText],
             {plateSize.width / 2 - 30, plateSize.height / 2},
             {.font = kFontCaption, .scale = 1.15F, .alignment = TextAlignment::Center});
}

// The endings

bool PVPGameScene::endGame() {
    // Lets the first ending through and turns away the rest, so that a repeated message neither
    // counts the game again nor opens a second board.
    if (std::exchange(gameOver_, true)) {
        return false;
    }
    unschedule(kHeartbeatTimer);
    return true;
}

void PVPGameScene::showBoard(Node* board) {
    // The table is tidied even when no board could be made, so a null board still ends play at the
    // table.
    if (GameLayer* table = getGameLayer()) {
        table->setAllButtonOnQuickMenuLayerWetherEnable(false);
        table->hideAnswerBar();
        if (Node* autoPlay = table->getChildByTag(kAutoPlayPanelTag)) {
            autoPlay->removeFromParent();
        }
        // "The game goes on without you" is over with the game, and would cross the board.
        for (Sprite* part : {deathStrip_.get(), deathPlate_.get()}) {
            // Both are empty when no banner was shown.
            if (part != nullptr) {
                part->removeFromParent();
            }
        }
    }
    if (board != nullptr) {
        addChild(board, kPopupZ);
    }
}

/// The two settlements per player differ only in the board and in what they count.
template <class Board, class Message>
void PVPGameScene::settleAndShow(const Message& message, bool standard) {
    // Has to come before the settlement, which must not run twice for one game.
    if (!endGame()) {
        return;
    }
    audio().stopAllEffects();
    audio().stopBackgroundMusic();
    // Settling comes before the board is created, and its result lists who won. The loop plays one
    // sound, for the local player, but reports each player's role result to the table.
    const auto settled = settleNetworkedGame(message.players, message.heroResults, message.lordship,
                                             standard, gameData());
    for (const SettledPlayer& player : settled) {
        if (player.local) {
            playSound(player.won ? sounds::kVictory : sounds::kDefeated);
        }
        if (GameLayer* table = getGameLayer()) {
            table->opening().roleResult(player.role, player.won);
        }
    }
    // Decided at compile time: a message type without a winningStreak member skips this block, so
    // one template serves both messages.
    if constexpr (requires { message.winningStreak; }) {
        playerInfo().setPlayerPVP1V1StreakTimes(message.winningStreak);
    }
    // Kept in a member because a click on a portrait comes back later and needs the board's
    // upgrade layer.
    board_ =
        Board::create(&room(), message.players, message.experience, message.heroResults,
                      NodeCallback{this, &PVPGameScene::onResponseHeroLevelUpProtraitClickedEnd});
    if (board_) {
        board_->registerGamePVPModeReturnBtnFaceBookShareBtnTwitterShareBtnClickedDelegate(
            {this, &PVPGameScene::onResponseGamePVPModeReturnBtnClickedWithGameScene});
    }
    showBoard(board_.get());
}

void PVPGameScene::onReceivedNetWorkServerNoticeClientPVPStandardModeGameOverResponse(
    const GamePVPStandardModeOverResponse& message) {
    // The last argument tells the settlement whether this was a standard game.
    settleAndShow<GamePVPStandardModeSettlementLayer>(message, true);
}

void PVPGameScene::onReceivedNetWorkServerNoticeClientPVP1V1ModeGameOverResponse(
    const ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse& message) {
    settleAndShow<GamePVP1V1FreeModeSettlementLayer>(message, false);
}

void PVPGameScene::onReceivedNetWorkServerNoticeClientPVP1V1RankModeGameOverResponse(
    const ServerNoticeClientPVPStandard1V1RankModeGameOverResponse& message) {
    // The ranked ending shows the outcome sent by the server and runs no settlement here.
    if (!endGame()) {
        return;
    }
    audio().stopBackgroundMusic();
    auto* board = GamePVP1V1RankModeResultLayer::create(
        message.outcome, static_cast<std::uint16_t>(playerInfo().getPlayerID()));
    if (board != nullptr) {
        board->registTouchEventListener(
            {this, &PVPGameScene::onResponseGamePVPModeReturnBtnClickedWithGameScene});
    }
    showBoard(board);
}

void PVPGameScene::onReceivedNetWorkServerNoticeClientPVPCustomModeGameOverResponse(
    const GamePVPCustomModeOverResponse& message) {
    if (!endGame()) {
        return;
    }
    audio().stopBackgroundMusic();
    // Whether the game was won comes from the message, the role from the room's data. Besides the
    // usual return, this board has a second way out, to the guide.
    auto* board = GamePVPCustomModeSettlementLayer::create(
        message.result == SinglePlayerGamePVPModeWinOrLoseInfo::kWon, localRole());
    if (board != nullptr) {
        board->registClickButtonEventListener(
            {this, &PVPGameScene::onResponseGamePVPModeReturnBtnClickedWithGameScene});
        board->registexitGameGoToGuideEvent({this, &GameScene::exitGameGoToGuide});
    }
    showBoard(board);
}

void PVPGameScene::onResponseHeroLevelUpProtraitClickedEnd(Node* portrait) {
    // Only the boards made by settleAndShow() are kept in board_; without one there is nothing to
    // open.
    if (board_) {
        showHeroPageOfPortrait(*this, board_->getHeroUpgradeLayer(), portrait);
    }
}

// Leaving

GameRole PVPGameScene::localRole() const {
    return room().getSingleGameRoomPlayerInfoByPlayerID(playerInfo().getPlayerID()).role;
}

// Without a table the hero counts as alive, so leaving before the start is treated as leaving a
// running game.
bool PVPGameScene::isLocalHeroAlive() const {
    GameLayer* table = getGameLayer();
    return table == nullptr || table->localPanel().getIsSelfAlive();
}

// Does nothing outside free 1v1, so callers need not check the mode.
void PVPGameScene::countEscape() {
    if (getModeType() == ModeType::OneVersusOneFree) {
        countOneVersusOneGame(playerInfo(), localRole(), OneVersusOneOutcome::Escape);
    }
}

GameDisplayerLayerEnum PVPGameScene::returnView() const {
    return getModeType() == ModeType::OneVersusOneFree ? GameDisplayerLayerEnum::OneVersusOneChooser
                                                       : GameDisplayerLayerEnum::MultiplayerChooser;
}

void PVPGameScene::onResponseGamePVPModeReturnBtnClickedWithGameScene(Node* /*sender*/) {
    // Asks first only if leaving would be an escape. After the end, or once the hero is dead, the
    // player goes straight out.
    if (!gameOver_ && isLocalHeroAlive()) {
        showQuestion(
            ErrorId::kConfirmQuitPVP,
            {this, &PVPGameScene::onResponsePVCVarezoResultLayerConfirmQuitYESBtnSpriteClickedEnd});
        return;
    }
    onResponsePVCVarezoResultLayerConfirmQuitYESBtnSpriteClickedEnd();
}

void PVPGameScene::onResponsePVCVarezoResultLayerConfirmQuitYESBtnSpriteClickedEnd() {
    if (left_) {
        return;
    }
    // Worked out before the server object is stopped and the scene left, while the table still
    // shows how the hero stands.
    const bool escaping = !gameOver_ && isLocalHeroAlive();
    // Message processing stops first, so nothing queued is handled while the game is being taken
    // down.
    NotificationQueue::sharedNotificationQueue().stopProcessMessage();
    getGameServer()->stopGame();
    if (isConnected()) {
        sendQuietly(ClientNoticeServerCurrentPlayerQuitGameRequest{});
    } else {
        logInfo("Left a game without a connection; the server will count it");
    }
    playSound(sounds::kButton);
    if (escaping) {
        countEscape();
        // An escape ends the winning streak in all modes, though countEscape() records it in free
        // 1v1 alone.
        playerInfo().setPlayerPVP1V1StreakTimes(0);
    }
    leaveTo(returnView());
}

void PVPGameScene::updateCurrentEnergyAndGameBufferWhenComeBackMainMenuScene(
    std::int64_t /*leftAt*/) {
    // Coming back matters only if the connection was lost meanwhile in a PVP game that has not
    // been left yet.
    if (isConnected() || getGameType() != GameType::PVP || left_) {
        return;
    }
    // While the loading screen is up there is no battle to explain, so this goes out as a failed
    // start, to the lobby.
    if (getLoadingLayer() != nullptr) {
        handleCurrentPVPModeEnterGameLoadingFailed();
        return;
    }
    // The notice cannot be closed by tapping beside it, so the player has to answer it and so
    // leave the dead game.
    showNotice(ErrorId::kDisconnectedInBackground,
               {this, &PVPGameScene::onResponsePromptMessageDialogLayerOkBtnSpriteClicked})
        ->setMarkCurrentLayerWhetherCanClickBlankAreaCloseFlag(false);
}

void PVPGameScene::onResponsePromptMessageDialogLayerOkBtnSpriteClicked() {
    if (left_) {
        return;
    }
    // Only a game that was still being played is an escape; a finished one was counted already.
    if (!gameOver_ && isLocalHeroAlive()) {
        countEscape();
    }
    NotificationQueue::sharedNotificationQueue().stopProcessMessage();
    leaveTo(returnView());
}

void PVPGameScene::leaveTo(GameDisplayerLayerEnum view) {
    // Set first, so that an exit triggered during the steps below finds the scene already left.
    // The steps match those of the failed start, but the view to return to is the caller's choice.
    left_ = true;
    removeAllObservers();
    if (GameLayer* table = getGameLayer()) {
        table->unscheduleUpdate();
    }
    stopAllActions();
    leaveBattleFor(view);
}

} // namespace grumbleton
