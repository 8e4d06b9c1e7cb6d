/*
 * Puts the praise button in the lobby, opens its popup and reports the player's confirmation to
 * the server. Confirming changes nothing on the client by itself: only an accepted reply removes
 * the button, records the praise in the player's flags and closes the popup. The member awaited_
 * ties a reply to a request made here.
 */
#include "meta/praise/PraiseFlow.h"

#include "app/RequestFrame.h"
#include "app/dialogs/IloveLayer.h"
#include "base/Log.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "data/StoryTable.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/MainMenuLayer.h"
#include "net/ProgressionMessages.h"

namespace grumbleton {
namespace {

using Place = ClientSendPraiseInfoRequest::Place;

/// Bits 4 to 7 of the flags: the player has praised or rated the game.
constexpr std::uint8_t kPraisedBits = 0xF0;

} // namespace

// Any one of the four upper bits is enough to withdraw the offer: flags of 0x10 do, 0x03 do not. A
// task that cannot be found counts as unfinished.
bool PraiseFlow::isPraiseDue() {
    const RPGTaskInfo* task =
        gameData().story().getRPGSharedMemory(GameType::Story)->getTaskInfoByID(4, 6);
    return (playerInfo().getMarkCurrentWhetherServerSendPraiseEmailOrGradedEmailFlag() &
            kPraisedBits) == 0 &&
           task != nullptr && task->getIsFristStarFinished();
}

PraiseFlow::PraiseFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    if (isPraiseDue()) {
        lobby.offer(LobbyEntry::Praise,
                    [this](Node*) { onResponsePlayerGamePraiseBtnClickedEnd(); });
    }
    notices().on(this, &PraiseFlow::onReceiveClientSendBuyGamePraiseInfoResponseEvent);
}

void PraiseFlow::onResponsePlayerGamePraiseBtnClickedEnd() {
    // Keeps a second click from stacking another popup on an open one.
    if (popup_) {
        return;
    }
    IloveLayer* popup = IloveLayer::createLoveMe();
    popup->setPosition(winCenter());
    popup->registeryesBtnClickedDelegate(
        [this](Node*) { onResponsePlayerGamePraiseLayerConfirmBtnClickedEnd(); });
    lobby().showPopup(popup, kPopupZ, kPopupTag);
    popup_ = popup;
}

void PraiseFlow::onResponsePlayerGamePraiseLayerConfirmBtnClickedEnd() {
    onSendClientSendBuyGamePraiseInfoRequest();
}

bool PraiseFlow::onSendClientSendBuyGamePraiseInfoRequest() {
    // A retry runs this whole method again, so awaited_ is set anew for the repeated request.
    awaited_ = lobby().requests().send(
        ClientSendPraiseInfoRequest(Place::MainMenu),
        {.retry = {this, [this] { onSendClientSendBuyGamePraiseInfoRequest(); }}});
    return awaited_;
}

void PraiseFlow::onReceiveClientSendBuyGamePraiseInfoResponseEvent(
    const ClientSendPraiseInfoResponse& reply) {
    // The wait ends before the reply is judged, so a refused reply clears it too. The popup then
    // stays open, and the player can confirm again.
    if (!std::exchange(awaited_, false) ||
        !lobby().requests().accept(reply, {ErrorId::kRequestRefused, ErrorId::kGeneralFailure})) {
        return;
    }
    if (MainMenuLayer* menu = lobby().getMainMenuLayer()) {
        menu->removeOffer(LobbyEntry::Praise);
    }
    PlayerInfo& player = playerInfo();
    // Adds this place's flag and keeps the bits already set.
    player.setMarkCurrentWhetherServerSendPraiseEmailOrGradedEmailFlag(
        player.getMarkCurrentWhetherServerSendPraiseEmailOrGradedEmailFlag() |
        ClientSendPraiseInfoRequest::flagOf(Place::MainMenu));
    if (IloveLayer* popup = popup_) {
        // Forgotten before the closing animation, so getPopup reports it closed at once.
        popup_ = nullptr;
        popup->playAnimiateWhenCloseCurrentLayer();
    }
    // The community's page is the settings' to open.
    logDebug("[praise] thanked; no page is opened from the lobby.");
}

} // namespace grumbleton
