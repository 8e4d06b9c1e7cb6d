/*
 * Runs one training game on a local host and then settles it with the server. The end of the game
 * goes through onGameOver() and sendResult() to onSettled(), which rebuilds distance, gold and
 * diamonds from their values before the rewards and shows the account. From there the scene is
 * replaced by a new one through sendStartAgain() and onStartedAgain(), or left for the chooser.
 */
#include "modes/training/TrainingGameScene.h"

#include "app/Connection.h"
#include "app/SceneRouter.h"
#include "data/Economy.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "modes/training/AITrianResultAccount.h"
#include "modes/training/TrainingRoad.h"
#include "net/LocalMessages.h"
#include "net/RequestNumber.h"
#include "net/TrainingMessages.h"
#include "rules/hosts/LocalGameServer.h"

namespace grumbleton {
namespace {

constexpr int kFiveSeats = 5;
constexpr int kNoEnergy = 6;

bool isDuelRoom(int roomType) {
    return roomType == AITrianResultAccount::kOneVersusOneRoom;
}

// A duel seats two, and any other room number gives the five-seat game. The constructor asks
// isDuelRoom() again for the mode, so host and mode agree.
std::unique_ptr<GameServer> makeHost(int roomType) {
    if (isDuelRoom(roomType)) {
        return std::make_unique<LocalGameServer>(GameServerType::Duel, kNoTimeLimit, 2,
                                                 GameRoleNone);
    }
    // The rage game, as in the practice dojo.
    return std::make_unique<LocalGameServer>(GameServerType::FiveRage, kNoTimeLimit, kFiveSeats,
                                             GameRoleNone);
}

} // namespace

TrainingGameScene::TrainingGameScene(int roomType)
    : PracticeTableScene(makeHost(roomType),
                         isDuelRoom(roomType) ? ModeType::OneVersusOneLocal : ModeType::FiveSeats,
                         GameRoleNone),
      roomType_(roomType) {}

bool TrainingGameScene::isDuel() const {
    return isDuelRoom(roomType_);
}

bool TrainingGameScene::init() {
    if (!GameScene::init()) {
        return false;
    }
    loadList().append(LoadList::ofPictureList("PVCPracticeDojoGameSceneLoadImageResourceNameList"));
    loadList().images.emplace_back("training");
    loadList().images.emplace_back(isDuel() ? "gameui_ splitshadow_2p" : "gameui_ splitshadow_5p");
    return true;
}

void TrainingGameScene::registeServerEvent() {
    GameScene::registeServerEvent();
    notices().on(this, &TrainingGameScene::onGameOver);
    notices().on(this, &TrainingGameScene::onSettled);
    notices().on(this, &TrainingGameScene::onStartedAgain);
}

// The result

void TrainingGameScene::onGameOver(
    const LocalServerNoticeClientAITrainingGameOverResponse& message) {
    GameLayer* table = getGameLayer();
    // A second notice of the end is ignored, which keeps the result from being sent and the money
    // from being noted twice.
    if (table == nullptr || isGameOver()) {
        return;
    }
    isOver_ = true;
    won_ = message.won;
    heroId_ = table->getMyHeroId();
    // Noted before the report goes out, because onSettled() adds the rewards to these two values.
    goldBefore_ = playerInfo().getGold();
    diamondsBefore_ = playerInfo().getDiamond();
    endedOffline_ = !isConnected();
    closeTable(*table);
    playSound(won_ ? sounds::kVictory : sounds::kDefeated);
    // A delay of 0 sends the report from the scheduler and not from inside this notice.
    scheduleOnce(&TrainingGameScene::sendResult, 0);
}

// A game that ended offline noted a profile that may be old, so the first login after it notes the
// money again. The exchange makes later logins leave the values alone, as those may already hold
// the rewards.
void TrainingGameScene::onLoggedInAgain() {
    // The report has not gone out yet, so this profile is still without the chests.
    if (std::exchange(endedOffline_, false)) {
        goldBefore_ = playerInfo().getGold();
        diamondsBefore_ = playerInfo().getDiamond();
    }
}

void TrainingGameScene::sendResult() {
    requests().sendReport(ClientSendAITrainingGameOverInfoRequest(won_),
                          ErrorId::kResultNotReported, {this, &TrainingGameScene::leave});
}

// The reply gives the distance after the game: with 1200 and a gain of 150 the profile is set back
// to 1050, and the 150 is handed to the account to walk.
void TrainingGameScene::onSettled(const ClientSendAITrainingGameOverInfoResponse& settlement) {
    if (!requests().acceptReport(settlement)) {
        return;
    }
    PlayerInfo& player = playerInfo();
    // The account walks from where the player stood before the game to where the server says.
    player.setPlayerDistance(settlement.distance - settlement.gained);
    player.setGold(balanceAfterReward(goldBefore_, settlement.gold));
    player.setDiamond(balanceAfterReward(diamondsBefore_, settlement.diamonds));
    showAccount(settlement.gained);
}

void TrainingGameScene::showAccount(int gained) {
    auto* account = AITrianResultAccount::create(gained, heroId_, won_, getModeType(),
                                                 getLocalRole(), &trainingAwards());
    // Sharing needs a social network, which this build has none of: those two stay locked.
    account->registTouchEventListener({this, [this](Node*) { sendStartAgain(); }},
                                      {this, [this](Node*) { leave(); }}, {}, {});
    account_ = addChild(account, kPopupZ);
}

// Again

void TrainingGameScene::sendStartAgain() {
    if (isStartingAgain_) {
        return;
    }
    playSound(sounds::kGameStart);
    if (againNumber_ == 0) {
        againNumber_ = newRequestNumber();
    }
    isStartingAgain_ = requests().send(ClientSendStartAITrainingGameInfoRequest(
        static_cast<std::uint8_t>(roomType_), againNumber_));
}

void TrainingGameScene::onStartedAgain(const ClientSendStartAITrainingGameInfoResponse& reply) {
    if (!std::exchange(isStartingAgain_, false)) {
        return;
    }
    // Handled before accept() is asked, which would be given the general refusal error.
    if (reply.failed() && reply.getErrorCode() == kNoEnergy) {
        // The chooser offers energy for sale.
        requests().finish();
        leave();
        return;
    }
    if (!requests().accept(reply, ErrorId::kRequestRefused)) {
        return;
    }
    // The host of the finished game is stopped before its scene is replaced. againNumber_ needs no
    // reset, since the new scene starts with 0.
    funcStopGameServer();
    useHeroLoadingScreen();
    goToScene(create(roomType_));
}

// Leaving

void TrainingGameScene::menuGameBtnCallBack() {
    if (isGameOver()) {
        leave();
        return;
    }
    askToQuit({this, &TrainingGameScene::leave});
}

} // namespace grumbleton
