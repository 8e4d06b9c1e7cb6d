/*
 * Connects the lobby's gift code entry, the input dialog and the server's reply. Opening the entry
 * creates the dialog, its Confirm callback sends the stored code, and the reply comes back as a
 * notice that is turned into a prompt. Two members carry the state: dialog_ tells whether a dialog
 * is open, and awaited_ whether a reply is still expected.
 */
#include "meta/redeem/RedeemCodeFlow.h"

#include "app/Connection.h"
#include "app/RequestFrame.h"
#include "base/Log.h"
#include "lobby/MainMenuScene.h"
#include "meta/redeem/GameRedeemCodeInputLayer.h"
#include "net/ProgressionMessages.h"

namespace grumbleton {

RedeemCodeFlow::RedeemCodeFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offer(LobbyEntry::RedeemCode,
                [this](Node*) { onResponseInputGameRedeemCodeBtnSpriteClickedEnd(); });
    notices().on(this, &RedeemCodeFlow::onReceivedGameRedeemCodeRewardInfoReturnEvent);
}

void RedeemCodeFlow::onResponseInputGameRedeemCodeBtnSpriteClickedEnd() {
    if (dialog_) {
        return;
    }
    auto* dialog = GameRedeemCodeInputLayer::create();
    dialog->registerGameRedeemCodeRegisterButtonClickedDelegate(
        [this](Node*) { onPlayeGameRedeemCodeInputConfirmClickedEnd(); });
    dialog->registerGamePlayerNickNameLayerCloseBtnClickedEndEventDelegate(
        [this](Node*) { closeGameRedeemCodeInputLayer(); });
    lobby().showPopup(dialog, kPopupZ, kDialogTag);
    dialog_ = dialog;
}

void RedeemCodeFlow::onPlayeGameRedeemCodeInputConfirmClickedEnd() {
    if (dialog_) {
        sendGotGameRedeemCodeRewardInfoRequest(dialog_->getCurrentPlayerInputGameRedeemCodeInfo());
    }
}

bool RedeemCodeFlow::sendGotGameRedeemCodeRewardInfoRequest(const std::string& code) {
    logDebug("[gift code] Start.");
    // Nothing is sent again after a reconnection: the player confirms once more.
    awaited_ = lobby().requests().send(ClientSendGotGameRedeemCodeRewardInfoRequest(code));
    return awaited_ || isConnected();
}

void RedeemCodeFlow::onReceivedGameRedeemCodeRewardInfoReturnEvent(
    const ClientSendGotGameRedeemCodeRewardInfoResponse& reply) {
    // The flag is read and cleared in one step, so one request accepts one reply. A reply that
    // comes after the timeout has cleared the flag is dropped here as well.
    if (!std::exchange(awaited_, false)) {
        return;
    }
    // The request is finished before the dialog is looked at, because the player may have closed
    // it while waiting.
    lobby().requests().finish();
    if (dialog_ && !dialog_->isClosing()) {
        dialog_->showPromptInfoAccordingToGameRedeemCodeErrorEnumValue(
            redeemPromptOf(reply.failed(), reply.getErrorCode()));
    }
}

void RedeemCodeFlow::closeGameRedeemCodeInputLayer() {
    if (!dialog_) {
        return;
    }
    lobby().deleteBlackBackImageOnCommonLayer();
    dialog_->playAnimiateWhenCloseGamePlayerNickNameLayer();
    // The reference is dropped while the dialog is still shrinking, so the entry can open a new
    // one at once and a second close call returns early.
    dialog_ = nullptr;
}

} // namespace grumbleton
