/*
 * Opens the main menu's shared dialogs as popups on the lobby scene and connects their buttons to
 * requests and follow-up callbacks. Weak references remember the explanation and nickname dialogs,
 * and emptying one marks its dialog as dealt with, so a repeated event finds nothing to do. The
 * nickname goes from the dialog to the server, and the waiting callback runs once the reply is
 * accepted. Both ways of logging out share one routine; the forced one also sets two flags, since
 * its prompt may have to wait until the loading layer is gone.
 */
#include "lobby/shell/LobbyDialogs.h"

#include <utility>

#include "app/SceneRouter.h"
#include "app/dialogs/GameAnnouncementDetailInfoLayer.h"
#include "app/dialogs/GamePlayerNickNameLayer.h"
#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "data/TextTables.h"
#include "foundation/Build.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/PlayerPortraitShowLayer.h"
#include "net/AccountMessages.h"
#include "widgets/GamePlayExplainLayer.h"

namespace grumbleton {
namespace {

constexpr int kNicknameTag = 1007;
constexpr int kExplanationTag = 1009;
constexpr int kAnnouncementTag = 1014;
constexpr int kTipBackdropZ = 256;
constexpr int kForcedOfflineZ = 65535;
/// Ahead of a guide, which would otherwise keep the touch from the only button that leads on.
constexpr int kForcedOfflinePriority = -10'000;

} // namespace

void LobbyDialogs::observe(NoticeObservers& notices) {
    notices.on(this, &LobbyDialogs::onReceivedPlayerRegisterReturnEvent);
    notices.on<GamePlayerForcedOfflineResponse>(
        [this](const auto&) { onReceivedServerNoticePlayerForcedOfflineEvent(); });
}

// Explanations and the announcement

void LobbyDialogs::showExplanationAsTip(PVPModeSelectRoomType mode) {
    // The callback reads tip_ when the pages are closed, because the pointer does not exist until
    // create has returned.
    tip_ = GamePlayExplainLayer::create(
        mode, NodeCallback{this, [this] { tip_->playAnimiateWhenCloseCurrentLayer(); }});
    // While the player is being guided to buy a card, a touch on the blank area must not close the
    // tip.
    tip_->setMarkCurrentLayerWhetherCanClickBlankAreaCloseFlag(
        !gameData().getMarkCurrentWhetherForcedGuidToBoughtSpecifiedCardFlag());
    tip_->setOnClosed({&lobby_, &MainMenuScene::deleteBlackBackImageOnCommonLayer});
    lobby_.showPopup(tip_, kTipBackdropZ, kExplanationTag);
}

void LobbyDialogs::explainOnFirstVisit(PVPModeSelectRoomType mode, Callback<> then) {
    // A mode whose pages were already seen goes straight on to `then`, with no dialog.
    if (SettingsStore::shared().getBoolForKey(GamePlayExplainLayer::seenKey(mode))) {
        then();
        return;
    }
    // The backdrop goes at once, because what follows brings its own.
    const auto start = [this, then] {
        // Emptying firstVisit_ before anything else lets `then` run once, even if the callback
        // fires again during the closing animation.
        if (GamePlayExplainLayer* pages = std::exchange(firstVisit_, {})) {
            lobby_.deleteBlackBackImageOnCommonLayer();
            pages->playAnimiateWhenCloseCurrentLayer();
            then();
        }
    };
    firstVisit_ = GamePlayExplainLayer::create(mode, NodeCallback{this, start});
    lobby_.showPopup(firstVisit_, MainMenuScene::kBackdropZ, kExplanationTag);
}

void LobbyDialogs::showAnnouncement() {
    auto* dialog = GameAnnouncementDetailInfoLayer::create();
    dialog->registerGameAnnouncementDetailInfoLayerCloseBtnClickedEndEventDelegate(
        {this, [this, dialog] {
             lobby_.deleteBlackBackImageOnCommonLayer();
             dialog->playAnimiateWhenCloseGameAnnouncementDetailInfoLayer();
         }});
    lobby_.showPopup(dialog, kPopupZ, kAnnouncementTag);
}

// The nickname

void LobbyDialogs::showPlayerRegisterLayer(Callback<> then) {
    afterNickname_ = std::move(then);
    nicknameDialog_ = GamePlayerNickNameLayer::create();
    nicknameDialog_->registerNickNameRegisterButtonClickedDelegate(
        {this, &LobbyDialogs::onPlayerRegisterClicked});
    nicknameDialog_->registerGamePlayerNickNameLayerCloseBtnClickedEndEventDelegate(
        {this, &LobbyDialogs::closePlayerRegisterLayer});
    lobby_.showPopup(nicknameDialog_, MainMenuScene::kBackdropZ, kNicknameTag);
}

void LobbyDialogs::onPlayerRegisterClicked() {
    gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(PlayerOperation::SignInOpened);
    // Kept because the reply handler writes this name into the profile and onto the portrait.
    sentNickname_ = nicknameDialog_->getCurrentPlayerInputNickName();
    lobby_.requests().send(RegistRoleInfoTeleRequest(sentNickname_));
}

void LobbyDialogs::closePlayerRegisterLayer() {
    // The field is emptied first, so a second press during the closing animation neither reports
    // the closing again nor removes another backdrop.
    if (GamePlayerNickNameLayer* dialog = std::exchange(nicknameDialog_, {})) {
        gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(PlayerOperation::SignInClosed);
        lobby_.deleteBlackBackImageOnCommonLayer();
        dialog->playAnimiateWhenCloseGamePlayerNickNameLayer();
    }
}

void LobbyDialogs::onReceivedPlayerRegisterReturnEvent(const RegistRoleInfoTeleResponse& reply) {
    if (!nicknameDialog_) {
        return;
    }
    lobby_.deleteBlackBackImageOnCommonLayer();
    removeAndForget(nicknameDialog_);
    if (lobby_.requests().accept(reply, ErrorId::kRequestRefused)) {
        playerInfo().setNickName(sentNickname_);
        lobby_.getCommonUILayer()->getPlayerPortraitLayer()->updatePlayerNickName(sentNickname_);
        // Emptied before it runs, so the callback may itself open the nickname dialog and leave a
        // new callback here without losing it.
        std::exchange(afterNickname_, {})();
    }
}

// Logging out

void LobbyDialogs::askToLogOut() {
    // Runs on the confirming button alone. Passing true makes the platform logout forget the
    // account, while a forced logout passes false and keeps it.
    const auto leave = [this] {
        logOut(true);
        returnToLogin();
    };
    lobby_.showQuestion(ErrorId::kConfirmLogout, {this, leave}, {}, PromptDialogType::LargeYesNo);
}

void LobbyDialogs::logOut(bool forgetAccount) {
    // The observers go before the connection does, so that notices arriving from here on no longer
    // reach the lobby.
    lobby_.removeAllObservers();
    disconnectFromServer();
    lobby_.handleDifferentPlatformLogoutEvent(forgetAccount);
}

void LobbyDialogs::onReceivedServerNoticePlayerForcedOfflineEvent() {
    logOut(false);
    forcedOffline_ = true;
    forcedOfflinePending_ = true;
    // During loading the prompt is put off: forcedOfflinePending_ stays set until
    // showPendingForcedOffline is called.
    if (lobby_.getLoadingLayer() == nullptr) {
        showPendingForcedOffline();
    }
}

void LobbyDialogs::showPendingForcedOffline() {
    // Reading and clearing the flag in one step keeps a repeated call from stacking a second
    // prompt.
    if (std::exchange(forcedOfflinePending_, false)) {
        showPlayerForcedOfflineErrorPrpmptOnMainMenuScene();
    }
}

void LobbyDialogs::showPlayerForcedOfflineErrorPrpmptOnMainMenuScene() {
    // The waiting layer and a switched-off click response would both keep the player from pressing
    // the prompt's button, so they are undone first.
    lobby_.deleteGameNetworkWaittingLayer();
    gameData().setMarkCurrentGameWhetherResponseClickEventFlag(true);
    const ErrorMessageStruct message = errorMessage(ErrorId::kForcedOffline);
    auto* prompt =
        PromptMessageDialogLayer::create(message.ErrorMessageTitle, message.ErrorMessageContentList,
                                         PromptDialogType::LargeOk, kForcedOfflinePriority);
    prompt->setMarkCurrentLayerWhetherCanClickBlankAreaCloseFlag(false);
    prompt->registerOKButtonClickedDelegate({this, [] { returnToLogin(); }});
    playSound(sounds::kError);
    // The backdrop and the prompt share one z, so the backdrop has to be added first to lie
    // beneath.
    lobby_.addChild(ColorLayer::create(Rgba{kBlack, 200}), kForcedOfflineZ);
    secondaryLayerAppearAnimation(lobby_.addChild(prompt, kForcedOfflineZ));
}

} // namespace grumbleton
