/*
 * Opens the training chooser from the lobby and starts the game chosen in it, in two rounds of
 * request and reply. open() asks for the road, and onRoad() stores the distance and shows the
 * chooser; a tap there leads through onModeChosen() and sendStart() to onStarted(), which changes
 * the scene. Each round has a flag that sending sets and its reply clears, so second taps and
 * replies that nobody waits for are dropped.
 */
#include "modes/training/TrainingFlow.h"

#include "app/SceneRouter.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "lobby/MainMenuScene.h"
#include "meta/shop/ShopFlow.h"
#include "modes/training/AITrianResultAccount.h"
#include "modes/training/TrainingGameScene.h"
#include "net/RequestNumber.h"
#include "net/TrainingMessages.h"

namespace grumbleton {
namespace {

constexpr int kNoEnergy = 6;

} // namespace

TrainingFlow::TrainingFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    // The road opens with the practice that it walks by.
    lobby.offerSign(LobbyEntry::AITraining,
                    {.stars = RPGUnlockGameModeEnum::PracticeFivePlayers,
                     .lockTip = []() -> const TextList& {
                         return languageText().getMainLayerAItrainingButtonLockTipTxt();
                     },
                     .sound = sounds::kButton});
    lobby.offer(LobbyEntry::AITraining, {this, [this] { open(); }});
    lobby.offerReturnView(GameDisplayerLayerEnum::AITraining,
                          {.open = {this, &TrainingFlow::open}});
    notices().on(this, &TrainingFlow::onRoad);
    notices().on(this, &TrainingFlow::onStarted);
}

// Frees both rounds, since a flag left set would block open() and onModeChosen(). startNumber_
// stays, so a start tapped again still carries the number of the unanswered one.
void TrainingFlow::onLoggedInAgain() {
    isAsking_ = false;
    isStarting_ = false;
}

void TrainingFlow::open() {
    if (chooser_ || isAsking_) {
        return;
    }
    lobby().removeGuide();
    // The flag takes the result of send(), so a send that reports false leaves open() free to be
    // called again.
    isAsking_ = lobby().requests().send(ClientSendGotAITrainingRoadInfoRequest{},
                                        {.retry = {this, &TrainingFlow::open}});
}

void TrainingFlow::onRoad(const ClientSendGotAITrainingRoadInfoResponse& reply) {
    // The exchange comes first and clears the flag even when accept() then turns the reply down.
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
        // Forgotten before the closing animation plays, so a second call does nothing and open()
        // can already ask again.
        chooser_.reset();
        lobby().deleteBlackBackImageOnCommonLayer();
        chooser->playAnimiateWhenCloseCurrentLayer();
    }
}

void TrainingFlow::onModeChosen(Node* /*button*/) {
    if (AITrianResultAccount* chooser = chooser_.get(); chooser && !isStarting_) {
        chosenRoom_ = chooser->getPVCModeGameRoomType();
        if (startNumber_ == 0) {
            startNumber_ = newRequestNumber();
        }
        sendStart();
    }
}

void TrainingFlow::sendStart() {
    isStarting_ = lobby().requests().send(ClientSendStartAITrainingGameInfoRequest(
                                              static_cast<std::uint8_t>(chosenRoom_), startNumber_),
                                          {.retry = {this, &TrainingFlow::sendStart}});
}

void TrainingFlow::onStarted(const ClientSendStartAITrainingGameInfoResponse& reply) {
    if (!std::exchange(isStarting_, false)) {
        return;
    }
    // Looked at before accept(), because a lack of energy leads to the offer and not to the
    // general refusal. startNumber_ is kept, so the start sent after the refill repeats the same
    // number.
    if (reply.failed() && reply.getErrorCode() == kNoEnergy) {
        lobby().requests().finish();
        // The chooser would keep every touch from the offer; a refill starts the game chosen.
        closeChooser();
        if (auto* shop = lobby().flow<ShopFlow>()) {
            shop->energy().showPlayerBuyEnergyConfirmLayer(
                GameEnergyModeType::Practice, reply.energy.secondsToNextPoint,
                {this, [this](const PlayerEnergyInfo&) { sendStart(); }});
        }
        return;
    }
    // The server has charged for the game, so it is played even if the chooser has gone.
    if (!lobby().requests().accept(reply, ErrorId::kRequestRefused)) {
        return;
    }
    // Answered, so the next game gets a number of its own.
    startNumber_ = 0;
    closeChooser();
    lobby().prepareToLeave(GameDisplayerLayerEnum::Lobby);
    goToScene(TrainingGameScene::create(chosenRoom_));
}

} // namespace grumbleton
