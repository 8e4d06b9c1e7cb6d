/*
 * Takes the player from the lobby to a practice game through a chain of dialogs and server
 * replies. The chosen player count is kept in `mode_`, a join request fetches the energy, its
 * reply opens the set-up dialog, and the reply to a start request replaces the scene. Join replies
 * either open that dialog or just refresh its energy, and `isJoining_` tells the two apart. The
 * dialogs are held by weak references, so a reply that arrives after the set-up has closed finds
 * `setup_` empty.
 */
#include "modes/dojo/DojoFlow.h"

#include "app/SceneRouter.h"
#include "base/SettingsStore.h"
#include "data/Economy.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "lobby/MainMenuScene.h"
#include "lobby/choosers/MultiplayerFlow.h"
#include "lobby/choosers/PVCPeopleNumberModeSelectLayer.h"
#include "meta/shop/ShopFlow.h"
#include "modes/dojo/DojoState.h"
#include "modes/dojo/PVCPracticeDojoGameScene.h"
#include "modes/dojo/PVCPracticeDojoModeSelectlayer.h"
#include "net/DojoMessages.h"
#include "widgets/celebrations/GameRewardAnimationLayer.h"

namespace grumbleton {
namespace {

// Set in the settings at the first choice of a player count; until then that choice is overridden
// with five players.
constexpr const char* kFirstVisitDoneKey = "ForcedGuidPlayerClickGameMultiPlayerModeBtnFlag";
constexpr int kNoEnergy = 6;

} // namespace

DojoFlow::DojoFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offer(LobbyEntry::Practice, {this, &DojoFlow::onResponsePVC5PeopleModeBtnSpriteClicked});
    // Replies are subscribed to for the flow's whole life, not per dialog, so the handlers
    // themselves check whether the set-up is still open.
    notices().on(this, &DojoFlow::onReceiveGotClientJoinPVCPracticeDojoModeGameInfoResponse);
    notices().on(this, &DojoFlow::onReceivedClientSendStartPVEGameInfoReturnEvent);
    notices().on(this,
                 &DojoFlow::onReceiveGotClientReceivePVCPracticeDojoModeGameRewardInfoResponse);
}

void DojoFlow::chooseReturnView(GameDisplayerLayerEnum& view) {
    DojoState& state = DojoState::shared();
    // The flag is cleared as it is used, so one win opens the practice chooser once. Without it
    // `view` keeps the value it came with.
    if (state.getMarkCurrentPracticeDojoModeGameWhetherSucceedFlag()) {
        view = GameDisplayerLayerEnum::PracticeChooser;
        state.setMarkCurrentPracticeDojoModeGameWhetherSucceedFlag(false);
    }
}

void DojoFlow::onMenuBuilt() {
    // The multiplayer chooser gets the same wiring as the stand-alone one, so a count picked in
    // either ends in the same handler.
    if (auto* multiplayer = lobby().flow<MultiplayerFlow>()) {
        multiplayer->setPracticeWiring({this, &DojoFlow::connectChooser});
    }
}

void DojoFlow::onAccountRefreshed() {
    handleUpdateGamePVCPVCPracticeDojoModeSelectLayerWhenHappenDataAbnormal();
}

void DojoFlow::onLoggedInAgain() {
    // Must be cleared before the quiet request below: left true by a join that was cut off, it
    // would make the energy reply open a second set-up dialog.
    isJoining_ = false;
    onAccountRefreshed();
    // The profile holds no energy, and a start whose reply was lost has cost a point.
    if (setup_) {
        sendQuietly(ClientJoinPVCPracticeDojoModeGameInfoRequest{});
    }
}

void DojoFlow::onTimeAway(std::int64_t seconds) {
    if (setup_) {
        setup_->handlePVEGameRegularlyRefreshCurrentEnergy(seconds);
    }
}

// The player count

void DojoFlow::onResponsePVC5PeopleModeBtnSpriteClicked() {
    playSound("SFX_MainMenu_AITraining.mp3");
    lobby().removeGuide();
    lobby().explainOnFirstVisit(PVPModeSelectRoomType::PracticeDojo,
                                {this, &DojoFlow::showPVCPeopleNumberModeSelectLayer});
}

void DojoFlow::showPVCPeopleNumberModeSelectLayer() {
    chooser_ = PVCPeopleNumberModeSelectLayer::create(GameRoomMode::DojoFivePlayers);
    connectChooser(chooser_);
    chooser_->registerModeLayerCloseBtnClickedEndEventDelegate(
        {this, &DojoFlow::onResponsePVCPeopleNumberModeSelectLayerCloseButtonClicked});
    lobby().showPopup(chooser_);
}

void DojoFlow::connectChooser(PVCPeopleNumberModeSelectLayer* chooser) {
    // The mode is read at the click, not when the wiring is made. The lambda captures the
    // parameter because the multiplayer flow passes in its own chooser, which `chooser_` does not
    // hold.
    const auto chosen = [this, chooser] {
        onResponsePVCPeopleNumberModeSelectLayerSelectedCurrentMode(chooser->getCurrentModeType());
    };
    const auto explain = [this] {
        lobby().showGamePlayExplainLayer(PVPModeSelectRoomType::PracticeDojo);
    };
    chooser->registerCurrentLayerClickedResponseDelegate({this, chosen}, {this, explain});
}

void DojoFlow::onResponsePVCPeopleNumberModeSelectLayerCloseButtonClicked() {
    // The selection handler also calls this when the choice came from the multiplayer chooser;
    // `chooser_` is then empty and the background is left alone.
    if (chooser_) {
        lobby().deleteBlackBackImageOnCommonLayer();
        chooser_->playAnimiateWhenCloseCurrentLayer();
        chooser_.reset();
    }
}

void DojoFlow::onResponsePVCPeopleNumberModeSelectLayerSelectedCurrentMode(GameRoomMode mode) {
    onResponsePVCPeopleNumberModeSelectLayerCloseButtonClicked();
    if (auto* multiplayer = lobby().flow<MultiplayerFlow>()) {
        multiplayer->closeChooser();
    }
    lobby().removeGuide();

    SettingsStore& store = SettingsStore::shared();
    // Picking another table at the very first choice still gives DojoFivePlayers; from the second
    // choice on the pick counts. The flag is stored before the join is sent, so a refused join
    // uses up the first time too.
    if (store.getBoolForKey(kFirstVisitDoneKey)) {
        mode_ = mode;
    } else {
        mode_ = GameRoomMode::DojoFivePlayers;
        store.setBoolForKey(kFirstVisitDoneKey, true);
        store.flush();
    }
    sendClientJoinPVCPracticeDojoModeGameInfoRequest();
}

// The set-up

void DojoFlow::sendClientJoinPVCPracticeDojoModeGameInfoRequest() {
    // The flag takes the result of `send`, so the reply opens the dialog only if that was true. A
    // retry comes through here again and sets it anew.
    isJoining_ = lobby().requests().send(
        ClientJoinPVCPracticeDojoModeGameInfoRequest{},
        {.retry = {this, &DojoFlow::sendClientJoinPVCPracticeDojoModeGameInfoRequest}});
}

void DojoFlow::onReceiveGotClientJoinPVCPracticeDojoModeGameInfoResponse(
    const ClientJoinPVCPracticeDojoModeGameInfoResponse& reply) {
    // Reading and clearing in one step lets one join open one dialog. A later reply goes the
    // energy-only way, and a failed one leaves the old figures standing.
    if (!std::exchange(isJoining_, false)) {
        // Only the energy was asked for, and the dialog may have been closed since.
        if (setup_ && !reply.failed()) {
            setup_->setPlayerPVEModeEnergyInfo(reply.energy);
        }
        return;
    }
    const PromptText refusal{ErrorId::kRequestRefused, ErrorId::kGeneralFailure};
    if (lobby().requests().accept(reply, refusal)) {
        showGamePVCPVCPracticeDojoModeSelectLayer(reply.energy);
    }
}

void DojoFlow::showGamePVCPVCPracticeDojoModeSelectLayer(const PlayerEnergyInfo& energy) {
    setup_ = PVCPracticeDojoModeSelectlayer::create(mode_, GameRoleNone, energy);
    setup_->registerCurrentLayerClickedResponseDelegate(
        {this, &DojoFlow::onResposeGamePVCPVCPracticeDojoModeCloseBtnSpriteClickedEnd},
        {this, &DojoFlow::onSendStartPVEGameInfoRequest});
    if (auto* shop = lobby().flow<ShopFlow>()) {
        // Needs the dialog's layout to be finished, since the card button dereferenced here is
        // made there.
        shop->connect(*setup_->getCurrentGameSpecifiedCardBtnInfoLayer());
    }
    lobby().showPopup(setup_);
}

void DojoFlow::onResposeGamePVCPVCPracticeDojoModeCloseBtnSpriteClickedEnd() {
    if (setup_) {
        lobby().deleteBlackBackImageOnCommonLayer();
        setup_->playAnimiateWhenCloseCurrentLayer();
        lobby().setCurrentDisplayerLayerEnum(GameDisplayerLayerEnum::Lobby);
        setup_.reset();
    }
}

void DojoFlow::handleUpdateGamePVCPVCPracticeDojoModeSelectLayerWhenHappenDataAbnormal() {
    if (setup_) {
        setup_->updateCurrentPVCPracticeDojoModeSelectlayer();
    }
}

// The start

void DojoFlow::onSendStartPVEGameInfoRequest() {
    // The request is built empty: table and role are taken from `mode_` and the dialog once the
    // reply is in.
    lobby().requests().send(ClientSendStartPVEGameInfoRequest{},
                            {.retry = {this, &DojoFlow::onSendStartPVEGameInfoRequest}});
}

void DojoFlow::onReceivedClientSendStartPVEGameInfoReturnEvent(
    const ClientSendStartPVEGameInfoResponse& reply) {
    // Comes before the test of `setup_`, so that the request is finished even if the dialog has
    // gone.
    lobby().requests().finish();
    if (!setup_) {
        return;
    }
    if (reply.failed() || reply.getErrorCode() == kNoEnergy) {
        offerEnergy(reply.energy.secondsToNextPoint);
        return;
    }
    setup_->setPlayerPVEModeEnergyInfo(reply.energy);
    lobby().prepareToLeave(GameDisplayerLayerEnum::Lobby);
    goToScene(PVCPracticeDojoGameScene::create(mode_, setup_->getGamePlayerGameRole()));
}

void DojoFlow::offerEnergy(std::uint32_t secondsToNextPoint) {
    if (auto* shop = lobby().flow<ShopFlow>()) {
        // The caller has tested `setup_`, which matters because the callback holds the bare
        // pointer. New energy goes straight into the dialog's setter, past this flow.
        shop->energy().showPlayerBuyEnergyConfirmLayer(
            GameEnergyModeType::Practice, secondsToNextPoint,
            {setup_.get(), &PVCPracticeDojoModeSelectlayer::setPlayerPVEModeEnergyInfo});
    }
}

// A reward that was held back

void DojoFlow::sendClientReceivePVCPracticeDojoModeGameRewardInfoRequest() {
    // No retry: the re-login redraws the dialog.
    lobby().requests().send(ClientReceivePVCPracticeDojoModeGameRewardInfoRequest{});
}

void DojoFlow::onReceiveGotClientReceivePVCPracticeDojoModeGameRewardInfoResponse(
    const ClientReceivePVCPracticeDojoModeGameRewardInfoResponse& reply) {
    // The order of the operands matters: the reply goes through `acceptOrResynchronise` even when
    // no dialog is open.
    if (!lobby().requests().acceptOrResynchronise(reply, ErrorId::kDataOutOfStep) || !setup_) {
        return;
    }
    const BattleReward reward = setup_->getReward();
    PlayerInfo& player = playerInfo();
    player.setCurrentExp(player.getCurrentExp() + static_cast<int>(reward.experience));
    player.setGold(balanceAfterReward(player.getGold(), static_cast<int>(reward.gold)));
    player.setDiamond(balanceAfterReward(player.getDiamond(), static_cast<int>(reward.diamonds)));
    // Redrawing also rebuilds the reward records, so it precedes the animation that is created
    // from them.
    setup_->updateCurrentPVCPracticeDojoModeSelectlayer();
    lobby().popupParent()->addChild(
        GameRewardAnimationLayer::create(setup_->getCurrentGameRewardSpriteInfoArray()),
        GameRewardAnimationLayer::kZ);
}

} // namespace grumbleton
