#include "modes/dojo/PVCPracticeDojoGameScene.h"

#include "app/Connection.h"
#include "app/SceneRouter.h"
#include "data/GameConfigDataManage.h"
#include "data/SceneryTable.h"
#include "foundation/touch/TouchSprite.h"
#include "modes/dojo/DojoState.h"
#include "modes/dojo/PVCPracticeDojoResultLayer.h"
#include "modes/shop/BattleShop.h"
#include "net/DojoMessages.h"
#include "net/GameSetupMessages.h"
#include "net/LocalMessages.h"
#include "rules/hosts/LocalGameServer.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"

namespace grumbleton {
namespace {

constexpr std::uint8_t kLocalSeat = 0;

bool seatsFive(GameRoomMode mode) {
    return mode == GameRoomMode::DojoFivePlayers;
}

std::unique_ptr<GameServer> makeHost(GameRoomMode mode, GameRole role) {
    const auto variant = seatsFive(mode) ? GameServerType::FiveRage : GameServerType::EightRage;
    return std::make_unique<LocalGameServer>(variant, kNoTimeLimit, practiceSeatCount(mode), role);
}

} // namespace

PVCPracticeDojoGameScene::PVCPracticeDojoGameScene(GameRoomMode roomMode, GameRole role)
    : GameScene(makeHost(roomMode, role),
                seatsFive(roomMode) ? ModeType::FiveSeats : ModeType::FullTable,
                GameType::PracticeDojo, kNoTimeLimit),
      roomMode_(roomMode),
      role_(role) {}

PVCPracticeDojoGameScene::~PVCPracticeDojoGameScene() {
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

// The game

void PVCPracticeDojoGameScene::InitAllDisplayInterface() {
    continueOnLoadingTap({this, &PVCPracticeDojoGameScene::onResponseLoadingLayerClickedEndEvent});
}

void PVCPracticeDojoGameScene::onResponseLoadingLayerClickedEndEvent() {
    getGameServer()->startGame();
    audio().stopAllEffects();
    audio().stopBackgroundMusic();
    audio().ExtPlayBackgroundMusic("BGM_Wrenfold.mp3", true);
}

void PVCPracticeDojoGameScene::createGameLayer(int answerTime, ModeType mode,
                                               const GameLayer::Players& players,
                                               GameType gameType) {
    GameScene::createGameLayer(answerTime, mode, players, gameType);
    addTable(answerTime, mode, players, gameType,
             gameData().scenery().getBackgroundInfoAsID(SceneryTable::kPracticeBackground));
}

void PVCPracticeDojoGameScene::onReceivedBroadcastRolesEvent(const GameRolesGotResponse& message) {
    GameScene::onReceivedBroadcastRolesEvent(message);
    for (const auto& dealt : message.roles) {
        if (dealt.seat == kLocalSeat) {
            role_ = dealt.role;
            break;
        }
    }
}

// The result

void PVCPracticeDojoGameScene::onReceivedLocalServerNoticeClientAITrainingGameOverResponse(
    const LocalServerNoticeClientAITrainingGameOverResponse& message) {
    GameLayer* table = getGameLayer();
    if (table == nullptr || isGameOver()) {
        return;
    }
    table->setAllButtonOnQuickMenuLayerWetherEnable(false);
    table->hideAnswerBar();
    // Its YES would leave before the reward has reached the profile.
    if (quitQuestion_ && !quitQuestion_->isClosing()) {
        closePrompt(quitQuestion_);
    }
    audio().stopAllEffects();
    audio().stopBackgroundMusic();

    result_ = message.won ? ReportedResult::Won : ReportedResult::Lost;
    heroId_ = table->getMyHeroId();
    computerSeats_ = message.computerPlayers;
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
    return {
        static_cast<std::uint8_t>(getPVCPracticeDojoModePlayerNumber()), role_, {heroId_}, result_};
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
    const auto gains = applyPracticeSettlement(settlement, baseline_, gameData());
    PracticeResult result{result_ == ReportedResult::Won, role_, computerSeats_};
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
    if (isGameOver()) {
        leave();
        return;
    }
    quitQuestion_ =
        showQuestion(ErrorId::kConfirmQuitPractice, {this, &PVCPracticeDojoGameScene::leave}, {},
                     PromptDialogType::LargeYesNo);
}

void PVCPracticeDojoGameScene::againGameBtnCallBack(Node* button) {
    if (auto* pressed = dynamic_cast<TouchSprite*>(button)) {
        pressed->setIsCanTouch(false);
    }
    playSound(sounds::kGameStart);
    funcStopGameServer();
    useHeroLoadingScreen();
    goToScene(create(roomMode_, role_));
}

} // namespace grumbleton
