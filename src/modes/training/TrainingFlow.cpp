#include "modes/training/TrainingFlow.h"

#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "lobby/MainMenuScene.h"
#include "modes/training/AITrianResultAccount.h"
#include "modes/training/PVCResultLayer.h"
#include "net/TrainingMessages.h"

namespace grumbleton {
namespace {

constexpr std::uint16_t kTrainingHero = 5; ///< Who walks with the player at the road's start.

} // namespace

TrainingFlow::TrainingFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offer(LobbyEntry::AITraining, {this, [this] { open(); }});
    notices().on(this, &TrainingFlow::onRoad);
    notices().on(this, &TrainingFlow::onStarted);
    notices().on(this, &TrainingFlow::onResult);
}

void TrainingFlow::open() {
    if (chooser_ || isAsking_) {
        return;
    }
    isAsking_ = lobby().requests().send(ClientSendGotAITrainingRoadInfoRequest{},
                                        {.retry = {this, &TrainingFlow::open}});
}

void TrainingFlow::onRoad(const ClientSendGotAITrainingRoadInfoResponse& reply) {
    if (!std::exchange(isAsking_, false) ||
        !lobby().requests().accept(reply, ErrorId::kDataOutOfStep)) {
        return;
    }
    playerInfo().setPlayerDistance(reply.distance);
    auto* chooser = AITrianResultAccount::createSelectPlan();
    chooser->registerPVCModeButtonClickedEvent({this, &TrainingFlow::onModeChosen});
    chooser->registerAItrainningLayerCloseBtnClickedEndEventDelegate(
        {this, [this] { closeChooser(); }});
    chooser_ = chooser;
    lobby().showPopup(chooser);
}

void TrainingFlow::closeChooser() {
    if (AITrianResultAccount* chooser = chooser_.get()) {
        chooser_.reset();
        lobby().deleteBlackBackImageOnCommonLayer();
        chooser->playAnimiateWhenCloseCurrentLayer();
    }
}

void TrainingFlow::onModeChosen(Node* /*button*/) {
    if (AITrianResultAccount* chooser = chooser_.get()) {
        chosenRoom_ = chooser->getPVCModeGameRoomType();
        sendStart();
    }
}

void TrainingFlow::sendStart() {
    lobby().requests().send(
        ClientSendStartAITrainingGameInfoRequest(static_cast<std::uint8_t>(chosenRoom_)),
        {.retry = {this, &TrainingFlow::sendStart}});
}

void TrainingFlow::onStarted(const ClientSendStartAITrainingGameInfoResponse& reply) {
    if (lobby().requests().accept(reply, ErrorId::kRequestRefused)) {
        startedRoom_ = chosenRoom_;
        closeChooser();
    }
}

void TrainingFlow::finishGame(bool won) {
    if (startedRoom_ == 0) {
        return;
    }
    won_ = won;
    sendResult();
}

void TrainingFlow::sendResult() {
    lobby().requests().send(ClientSendAITrainingGameOverInfoRequest(won_),
                            {.retry = {this, &TrainingFlow::sendResult}});
}

void TrainingFlow::onResult(const ClientSendAITrainingGameOverInfoResponse& reply) {
    if (!lobby().requests().accept(reply, ErrorId::kDataOutOfStep) || startedRoom_ == 0) {
        return;
    }
    const bool duel = startedRoom_ == ClientSendStartAITrainingGameInfoRequest::kOneVersusOne;
    startedRoom_ = 0;
    // The board walks from where the player stood before the game to where the server says.
    playerInfo().setPlayerDistance(reply.distance - reply.gained);
    playerInfo().setGold(playerInfo().getGold() + reply.gold);
    playerInfo().setDiamond(playerInfo().getDiamond() + reply.diamonds);
    lobby().updatePlayerPortraitShowLayerAndMoneyShowLayer();
    auto* result = PVCResultLayer::create(reply.gained, won_, duel ? GameRoleLord : GameRoleGuard,
                                          kTrainingHero,
                                          duel ? ModeType::OneVersusOneLocal : ModeType::FiveSeats);
    result->registTouchEventListener({this,
                                      [this] {
                                          closeResult();
                                          open();
                                      }},
                                     {this, [this] { closeResult(); }});
    result_ = result;
    lobby().showPopup(result);
}

void TrainingFlow::closeResult() {
    if (PVCResultLayer* result = result_.get()) {
        result_.reset();
        lobby().deleteBlackBackImageOnCommonLayer();
        result->playAnimiateWhenCloseCurrentLayer();
    }
}

} // namespace grumbleton
