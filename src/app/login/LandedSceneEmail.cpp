// The login scene's e-mail accounts: checking the panels, sending them, and the replies.

#include "app/StoredAccount.h"
#include "app/login/EmailPanels.h"
#include "app/login/LandedLayer.h"
#include "app/login/LandedScene.h"
#include "app/login/LoginRefusal.h"
#include "base/SettingsStore.h"
#include "net/AccountMessages.h"
#include "platform/CredentialStore.h"
#include "platform/DeviceHelper.h"

namespace grumbleton {

using enum EmailLoginEditBoxTypeEnum;

// Also called by onRegisterReply, which passes LogIn to log in with the address and password just
// registered. The form is checked first, so nothing goes out while findMistake reports something.
// LogIn sends no e-mail request but takes the path of an account login.
void LandedScene::onEmailPanelConfirmed(EmailPanel panel) {
    const EmailForm& form = layer_->getEmailPanels()->form();
    if (const std::optional<EmailForm::Mistake> mistake = form.findMistake(panel)) {
        showMistake(*mistake);
        return;
    }
    switch (panel) {
    case EmailPanel::LogIn:
        externalLoginTimedOut_ = false;
        showGameNetworkWaittingLayer();
        // The address goes in as the account id and the password as the account name; kEmail tells
        // the handler which kind of account they belong to.
        handleAccountLoginSucceedEvent(form.address, form.password, DeviceHelper::GetPCMacAddress(),
                                       AccountType::kEmail);
        break;
    case EmailPanel::Register:
        sendEmailRequest(ClientSendPlayerRegisterEmailLandInfoRequest(
            form.address, form.password, DeviceHelper::getAndroidDeviceInfo(),
            DeviceHelper::GetPCMacAddress()));
        break;
    case EmailPanel::ChangePassword:
        sendEmailRequest(ClientSendPlayerModifyEmailLandPasswordInfoRequest(
            form.address, form.password, form.newPassword));
        break;
    case EmailPanel::RetrievePassword:
        sendEmailRequest(
            ClientSendPlayerRetrieveEmailLandPasswordInfoRequest(form.retrieveAddress));
        break;
    }
}

void LandedScene::showMistake(const EmailForm::Mistake& mistake) {
    layer_->getEmailPanels()->handleEditBoxContentInfoGrammaticalErrorsStatus(mistake.box);
    showNotice(mistake.errorId);
}

// The callers pass temporaries, so the request lives only as long as this call; without a
// connection it is not sent.
void LandedScene::sendEmailRequest(const TelegramBase& request) {
    if (connectToServer()) {
        requests().send(request);
    } else {
        retryFullLogin_ = false;
        askToReconnect();
    }
}

// True only when the reply may be acted on, and then the layer and its panels are there for the
// caller to use. `refusals` pairs a server code with the box and notice for it: code 8 after a
// registration marks RegisterAddress with kEmailTaken. A code missing from the list goes on to
// requests().accept.
bool LandedScene::acceptEmailReply(
    const TelegramBase& reply, std::initializer_list<std::pair<int, EmailForm::Mistake>> refusals) {
    if (!requests().isWaiting() || layer_ == nullptr || layer_->getEmailPanels() == nullptr) {
        return false; // Nothing was asked.
    }
    for (const auto& [code, mistake] : refusals) {
        if (reply.failed() && reply.getErrorCode() == code) {
            // This path does not reach accept, so the request is ended here, before the player
            // corrects the box and sends again.
            requests().finish();
            showMistake(mistake);
            return false;
        }
    }
    return requests().accept(reply, ErrorId::kNotConnected);
}

void LandedScene::onRegisterReply(const ClientSendPlayerRegisterEmailLandInfoResponse& reply) {
    if (acceptEmailReply(
            reply, {{LoginRefusal::kAddressTaken, {RegisterAddress, ErrorId::kEmailTaken}}})) {
        SettingsStore::shared().setStringForKey(AccountKeys::kEmailAddress,
                                                layer_->getEmailPanels()->form().address);
        markFirstLogin();
        onEmailPanelConfirmed(EmailPanel::LogIn);
    }
}

void LandedScene::onChangePasswordReply(
    const ClientSendPlayerModifyEmailLandPasswordInfoResponse& reply) {
    if (!acceptEmailReply(
            reply, {{LoginRefusal::kWrongPassword, {ChangeOldPassword, ErrorId::kWrongPassword}},
                    {LoginRefusal::kUnknownAddress, {ChangeAddress, ErrorId::kUnknownEmail}}})) {
        return;
    }
    EmailPanels& panels = *layer_->getEmailPanels();
    SettingsStore::shared().setStringForKey(AccountKeys::kId, panels.form().address);
    SettingsStore::shared().flush();
    // On this panel form().password is the old password, so newPassword is the one to keep with
    // the address.
    CredentialStore::current().save(panels.form().address, panels.form().newPassword);
    panels.updateEmailModifyEditBoxPlaceHolder();
    showNotice(ErrorId::kPasswordChanged);
}

void LandedScene::onRetrieveReply(
    const ClientSendPlayerRetrieveEmailLandPasswordInfoResponse& reply) {
    if (acceptEmailReply(
            reply, {{LoginRefusal::kUnknownAddress, {RetrieveAddress, ErrorId::kUnknownEmail}}})) {
        // Nothing of the account changes here: the reply only confirms the request, so the stored
        // id and password stay as they are.
        showNotice(ErrorId::kRetrievalMailSent);
        layer_->getEmailPanels()->showFindPasswordSucceedCurrentLayerCountdownLabel();
    }
}

} // namespace grumbleton
