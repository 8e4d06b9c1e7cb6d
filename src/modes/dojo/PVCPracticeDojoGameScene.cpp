/*
 * Runs a practice game on a server within the app, then settles it with the remote one. The local
 * game-over message closes the table and fixes the result, a scheduled call sends the report, and
 * the reply is applied against a baseline taken at the end before the board opens. `result_`
 * doubles as the game's state: while it is Abandoned the game counts as running, which decides
 * whether quitting asks first and whether the destructor sends a report.
 */
#include "modes/dojo/PVCPracticeDojoGameScene.h"

#include "app/Connection.h"
#include "app/SceneRouter.h"
#include "data/GameConfigDataManage.h"
#include "foundation/touch/TouchSprite.h"
#include "modes/dojo/DojoState.h"
#include "modes/dojo/PVCPracticeDojoResultLayer.h"
#include "modes/shop/BattleShop.h"
#include "net/DojoMessages.h"
#include "net/LocalMessages.h"
#include "rules/hosts/LocalGameServer.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"

namespace grumbleton {
namespace {

bool seatsFive(GameRoomMode mode) {
    return mode == GameRoomMode::DojoFivePlayers;
}

// A free function, because its result is an argument of the base constructor, when the scene's own
// members do not exist yet.
std::unique_ptr<GameServer> makeHost(GameRoomMode mode, GameRole role) {
    const auto variant = seatsFive(mode) ? GameServerType::FiveRage : GameServerType::EightRage;
    return std::make_unique<LocalGameServer>(variant, kNoTimeLimit, practiceSeatCount(mode), role);
}

} // namespace

PVCPracticeDojoGameScene::PVCPracticeDojoGameScene(GameRoomMode roomMode, GameRole role)
    : PracticeTableScene(makeHost(roomMode, role),
                         seatsFive(roomMode) ? ModeType::FiveSeats : ModeType::FullTable, role),
      roomMode_(roomMode) {}

PVCPracticeDojoGameScene::~PVCPracticeDojoGameScene() {
    // `result_` is still Abandoned here and `heroId_` still has its initial 1, as both are set
    // only at the game's end. A finished game is skipped, so it is not reported a second time.
    if (!isGameOver()) {
        sendQuietly(report());
    }
}

bool PVCPracticeDojoGameScene::init() {
    if (!GameScene::init()) {
        return false;
    }
    loadList().append(LoadList::ofPictureList("PVCPracticeDojoGameSceneLoadImageResourceNameList"));
    loadList().images.emplace_back(seatsFive(roomMode_) ? "gameui_ splitshadow_5p"
                                                        : "gameui_ splitshadow_7p01");
    return true;
}

void PVCPracticeDojoGameScene::registeServerEvent() {
    GameScene::registeServerEvent();
    notices().on(
        this,
        &PVCPracticeDojoGameScene::onReceivedLocalServerNoticeClientAITrainingGameOverResponse);
    notices().on(
        this,
        &PVCPracticeDojoGameScene::onReceiveGotClientReceivePVCPracticeDojoModeGameWinInfoResponse);
}

// The result

void PVCPracticeDojoGameScene::onReceivedLocalServerNoticeClientAITrainingGameOverResponse(
    const LocalServerNoticeClientAITrainingGameOverResponse& message) {
    GameLayer* table = getGameLayer();
    // The first game-over message stands; a repeated one would otherwise take a new baseline and
    // schedule a second report.
    if (table == nullptr || isGameOver()) {
        return;
    }
    closeTable(*table);

    result_ = message.won ? ReportedResult::Won : ReportedResult::Lost;
    heroId_ = table->getMyHeroId();
    computerSeats_ = message.computerPlayers;
    // Needs `heroId_`, set just above, and must be taken before a settlement changes the game
    // data.
    baseline_ = takePracticeBaseline(gameData(), heroId_);
    endedOffline_ = !isConnected();
    gameData().setGameDisplayerLayerEnumValue(GameDisplayerLayerEnum::PracticeChooser);
    playSound(message.won ? sounds::kVictory : sounds::kDefeated);
    scheduleOnce(&PVCPracticeDojoGameScene::sendClientReceivePVCPracticeDojoModeGameWinInfoRequest,
                 0);
}

void PVCPracticeDojoGameScene::onLoggedInAgain() {
    // The report has not gone out yet, so this profile is still without the reward. Unlike the old
    // one, it does hold a purchase whose reply was lost with the connection.
    if (std::exchange(endedOffline_, false)) {
        baseline_ = takePracticeBaseline(gameData(), heroId_);
    }
}

ClientReceivePVCPracticeDojoModeGameWinInfoRequest PVCPracticeDojoGameScene::report() const {
    return {static_cast<std::uint8_t>(getPVCPracticeDojoModePlayerNumber()),
            getLocalRole(),
            {heroId_},
            result_};
}

void PVCPracticeDojoGameScene::sendClientReceivePVCPracticeDojoModeGameWinInfoRequest() {
    requests().sendReport(report(), ErrorId::kResultNotReported,
                          {this, &PVCPracticeDojoGameScene::leave});
}

void PVCPracticeDojoGameScene::onReceiveGotClientReceivePVCPracticeDojoModeGameWinInfoResponse(
    const ClientReceivePVCPracticeDojoModeGameWinInfoResponse& settlement) {
    if (!requests().acceptReport(settlement)) {
        return;
    }
    // Applied after a defeat too; only the board's heroes, experience and gold are left unfilled
    // then.
    const auto gains = applyPracticeSettlement(settlement, baseline_, gameData());
    PracticeResult result{result_ == ReportedResult::Won, getLocalRole(), computerSeats_};
    // Written for a defeat as well, so that a win left over from an earlier game does not reopen
    // the chooser.
    DojoState::shared().setMarkCurrentPracticeDojoModeGameWhetherSucceedFlag(result.won);
    if (result.won) {
        result.heroes = gains;
        result.experience = settlement.experience;
        result.gold = settlement.gold;
    }
    const NodeCallback heroClick{
        this, &PVCPracticeDojoGameScene::onResponseHeroLevelUpProtraitClickedEnd};
    board_ = addChild(PVCPracticeDojoResultLayer::create(std::move(result), heroClick), kPopupZ);
    board_->registClickButtonEventListener({this, &PVCPracticeDojoGameScene::menuGameBtnCallBack});
    board_->registexitGameGoToGuideEvent({this, &GameScene::exitGameGoToGuide});
}

void PVCPracticeDojoGameScene::onResponseHeroLevelUpProtraitClickedEnd(Node* card) {
    if (board_) {
        showHeroPageOfPortrait(*this, board_->getHeroUpgradeLayer(), card);
    }
}

// Leaving

void PVCPracticeDojoGameScene::menuGameBtnCallBack() {
    // A finished game is left without a question. One quit midway is reported as abandoned when
    // the scene is destroyed.
    if (isGameOver()) {
        leave();
        return;
    }
    askToQuit({this, &PVCPracticeDojoGameScene::leave});
}

void PVCPracticeDojoGameScene::againGameBtnCallBack(Node* button) {
    // Turns the button off so that a second tap cannot start another game. A node that is no
    // TouchSprite, or null, fails the cast and is passed over.
    if (auto* pressed = dynamic_cast<TouchSprite*>(button)) {
        pressed->setIsCanTouch(false);
    }
    playSound(sounds::kGameStart);
    funcStopGameServer();
    useHeroLoadingScreen();
    // The role passed on is the one dealt, so a player who had asked for a random role replays the
    // role they got instead of drawing again.
    goToScene(create(roomMode_, getLocalRole()));
}

} // namespace grumbleton
