/*
 * Takes the player from the splash through the login to the main menu or the first battle. The
 * login layer says which kind of account is wanted, and the account found is kept as pending until
 * the server's reply, when it is stored. A timer limits the wait for an outside login service, and
 * both its schedule and a timed-out flag decide whether a late answer still counts. The steps are
 * joined by short schedules, which give the waiting layer a chance to appear before the work
 * begins. A failed connection leads to a question and, if the player agrees, another try.
 */
#include "app/login/LandedScene.h"

#include "app/ResourceFolders.h"
#include "app/SceneRouter.h"
#include "app/StoredAccount.h"
#include "app/loading/LoadingLayer.h"
#include "app/login/LandedLayer.h"
#include "app/login/LoginRefusal.h"
#include "base/Log.h"
#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "data/StoryTable.h"
#include "foundation/Build.h"
#include "foundation/touch/TouchSprite.h"
#include "net/AccountMessages.h"
#include "platform/DesktopActivity.h"
#include "platform/DeviceHelper.h"

namespace grumbleton {
namespace {

constexpr int kLayerZ = 1;
constexpr int kComicZ = 65535;
constexpr const char* kGuestName = "Default";

void report(PlayerOperation operation) {
    gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(operation);
}

} // namespace

// Marks a mode as visited when the player has at least the stars it needs: with a need of 30, 30
// stars give true and 29 give false. The false is written as well, so flags left by another
// account do not survive. The player's data must already be in memory.
void skipGuidesOfOpenModes() {
    const int stars =
        playerInfo().getPlayerAlreadyGotRPGStartNumberBySpecifiedLatestRPGProgressInfo(
            GameType::Story);
    for (const auto& [key, mode] :
         {std::pair{AccountKeys::kTowerVisited, RPGUnlockGameModeEnum::Tower},
          std::pair{AccountKeys::k3V3Visited, RPGUnlockGameModeEnum::Asynchronous3V3},
          std::pair{AccountKeys::kMultiplayerVisited, RPGUnlockGameModeEnum::MultiPlayer}}) {
        SettingsStore::shared().setBoolForKey(
            key, stars >= gameData().story().getSpecifiedGameModeNeedRPGStarNumber(mode));
    }
}

bool LandedScene::init() {
    // Everything here starts when the splash ends, so there must be one.
    gameData().setMarkCurrentWhetherLoadResourcesFlag(false);
    if (!BaseScene::init()) {
        return false;
    }
    removeChildByTag(LoadingLayer::kTag);
    gameData().setMarkCurrentWhetherLoadResourcesFlag(true);

    loadList() = LoadList::ofPictureList("LandedSceneLoadImageResourceNameList");
    // The comic is shown inside this scene, with no loading step before it, so its pictures are
    // loaded along with the login's.
    loadList().append(LoadList::ofOpeningComic());
    loadingImageResource();
    return true;
}

void LandedScene::registeServerEvent() {
    notices().on(this, &LandedScene::onReceivedLoginReturnEvent);
    notices().on(this, &LandedScene::onChangePasswordReply);
    notices().on(this, &LandedScene::onRetrieveReply);
    notices().on(this, &LandedScene::onRegisterReply);
}

void LandedScene::loadingDataResource() {
    gameData().loadLoginData();
    chooseLanguage();
}

void LandedScene::responseLoGoLayerExecuteCompleteOnBaseScene() {
    // This has to precede addLoginLayer, because the layer's constructor already reads the
    // language texts for its version label.
    loadingDataResource(); // The splash does not wait for the loader.
    // After a logout the update, the announcement and "touch to start" are skipped, and with them
    // the automatic login.
    if (returnedAfterLogout_) {
        addLoginLayer();
        showLoginButtons();
    } else {
        InitAllDisplayInterface();
    }
    Node* splash = getChildByTag(kSplashTag);
    // The splash is raised over the new login layer and uncovers it while fading. Without the
    // cascade its children would keep their full opacity.
    splash->setZOrder(kLayerZ + 1);
    splash->setCascadeOpacityEnabled(true);
    splash->runAction(sequence(fadeTo(1.5F, 0), removeSelf()));
}

void LandedScene::InitAllDisplayInterface() {
    addLoginLayer();
    layer_->updates().start();
}

void LandedScene::addLoginLayer() {
    // Music that is still playing goes on instead of starting again.
    if (!audio().isBackgroundMusicPlaying()) {
        audio().ExtPlayBackgroundMusic("MFX_Ambient.mp3", true);
    }
    layer_ = addChild(LandedLayer::create(*this), kLayerZ, kLayerTag);
    layer_->registerLandedLayerBtnTouchEventListener(
        {this, &LandedScene::onResponseStartGameBtnSpriteClickedEnd},
        {this, &LandedScene::onEmailPanelConfirmed});
}

void LandedScene::showLoginButtons() {
    // The layer is gone once the comic has begun.
    if (layer_ != nullptr) {
        layer_->createLandedLayerBtnSprite();
    }
}

// Choosing the account

void LandedScene::onResponseStartGameBtnSpriteClickedEnd(Node* button) {
    // The automatic login passes null, which the cast keeps as null. A real button stays locked
    // until stopWaitingForAccount, so a second press cannot start a second login.
    startButton_ = dynamic_cast<TouchSprite*>(button);
    if (startButton_ != nullptr) {
        startButton_->setIsCanTouch(false);
    }
    playSound(sounds::kButton);
    showGameNetworkWaittingLayer();
    scheduleOnce(&LandedScene::handleAndroidPlatformGameLoginProcessEvent, 0);
}

void LandedScene::handleAndroidPlatformGameLoginProcessEvent() {
    externalLoginTimedOut_ = false;
    // The timer must be running before the switch. Guest and e-mail accounts end the wait inside
    // it, and the failure handler ignores every call made while the timer is not scheduled.
    scheduleOnce(&LandedScene::onExternalLoginTimeOut, kExternalLoginSeconds);
    const auto& bridge = GooglePlayPaymentInterface::sharedGooglePlayPaymentInterface();
    const std::string device = DeviceHelper::getAndroidDeviceInfo();
    switch (layer_->getPlayerGameLandTypeEnum()) {
    case GameLandTypeEnum::Facebook:
        bridge.handleGameClientUseFacebookLoginEvent();
        break;
    case GameLandTypeEnum::GooglePlus:
        bridge.handleGameClientUseGooglePlusLoginEvent();
        break;
    case GameLandTypeEnum::Guest:
        handleAccountLoginSucceedEvent(kGuestName, kGuestName, device, AccountType::kGuest);
        break;
    case GameLandTypeEnum::Email: {
        // The account comes from the store, not from what is typed in the panels.
        const AccountIdentity stored = storedAccount();
        handleAccountLoginSucceedEvent(stored.accountId, stored.accountName, device,
                                       AccountType::kEmail);
        break;
    }
    case GameLandTypeEnum::GameCenter:
        // No service is called for this kind, so it goes straight to the failure path, which frees
        // the button and removes the waiting layer.
        handleGooglePlusLoginFailedEvent(0);
        break;
    }
}

// The common end of a wait, whether by success, failure or timeout. The button is forgotten after
// it is unlocked, so a later call does not touch it.
void LandedScene::stopWaitingForAccount() {
    unschedule(&LandedScene::onExternalLoginTimeOut);
    if (startButton_ != nullptr) {
        startButton_->setIsCanTouch(true);
    }
    startButton_.reset();
}

void LandedScene::handleGooglePlusLoginFailedEvent(int code) {
    // The running timer doubles as the sign that an answer is awaited. A failure reported after a
    // success or a timeout therefore changes nothing.
    if (!isScheduled(&LandedScene::onExternalLoginTimeOut)) {
        return;
    }
    stopWaitingForAccount();
    deleteGameNetworkWaittingLayer();
    // Other codes end the wait without a message.
    if (code == DesktopActivity::kLoginUnavailable) {
        showNotice(kNoExternalLogin);
    }
}

void LandedScene::onExternalLoginTimeOut() {
    // From here on a late success is dropped, until the next attempt clears the flag.
    externalLoginTimedOut_ = true;
    stopWaitingForAccount();
    deleteGameNetworkWaittingLayer();
    showNotice(ErrorId::kNoAnswer);
    showLoginButtons();
}

void LandedScene::handleAccountLoginSucceedEvent(const std::string& accountId,
                                                 const std::string& accountName,
                                                 const std::string& equipmentType,
                                                 const std::string& accountType) {
    if (externalLoginTimedOut_) {
        return;
    }
    stopWaitingForAccount();
    // Kept in a member because the login request, a retry after a lost connection and the final
    // storing all need it in later steps.
    pendingAccount_ = {accountId, accountName, equipmentType, accountType};
    if (isOtherAccountAfterLogout(pendingAccount_)) {
        markFirstLogin();
    }
    scheduleOnce(&LandedScene::asyncAddGameScenePlistDataResources, 0);
}

// Logging in

void LandedScene::asyncAddGameScenePlistDataResources() {
    // The qualified call gets round this class's own version, which loads just the login data and
    // the language.
    BaseScene::loadingDataResource();
    // The request is sent only over an open connection, and a failure of either step leads to the
    // same question.
    if (connectToServer() && sendLoginRequest(pendingAccount_)) {
        requests().awaitReply();
        return;
    }
    retryFullLogin_ = true;
    askToReconnect();
}

void LandedScene::askToReconnect() {
    deleteGameNetworkWaittingLayer();
    // The prompt gets 0.15 seconds to close. Then the waiting layer is put up, and the connection
    // is tried 0.015 seconds later, so that the layer can show first.
    const auto afterThePromptHasClosed = [this] {
        showGameNetworkWaittingLayer();
        scheduleOnce(&LandedScene::reconnect, 0.015F);
    };
    showQuestion(ErrorId::kNotConnected, {this, [this, afterThePromptHasClosed] {
                                              runAfter(0.15F, {this, afterThePromptHasClosed});
                                          }});
}

// Another failure asks again, so this goes round for as long as the player agrees. After a failed
// login the whole login step is repeated with the pending account; otherwise the connection alone
// is enough.
void LandedScene::reconnect() {
    if (!connectToServer()) {
        askToReconnect();
    } else if (retryFullLogin_) {
        asyncAddGameScenePlistDataResources();
    } else {
        deleteGameNetworkWaittingLayer();
    }
}

void LandedScene::handleTimeOutWhenSendMessageToServer() {
    showLoginButtons();
}

void LandedScene::onReceivedLoginReturnEvent(const LoginDeviceTeleResponse& reply) {
    requests().finish();
    if (reply.failed()) {
        showLoginRefusal(reply.getErrorCode());
        return;
    }
    logInfo("logged in as player {}", reply.account.playerID);
    gameData().setMarkWhetherLoginSucceedFromServerFlag(true);
    // The reply has to be in memory before the guides are skipped, since that step counts this
    // player's stars.
    updateCurrentPlayerDetailInfoInMemory(reply.account);
    // Asked before storeAccount, because afterwards the pending account would itself be the stored
    // one.
    if (isOtherAccountAfterLogout(pendingAccount_)) {
        skipGuidesOfOpenModes();
    }
    storeAccount(pendingAccount_);
    enterGame();
}

void LandedScene::showLoginRefusal(int errorCode) {
    switch (errorCode) {
    case LoginRefusal::kClientTooOld:
        showClientTooOldPrompt(*this);
        // A client that is too old does not get the login buttons back, unlike the other refusals.
        return;
    case LoginRefusal::kBarred:
        showNotice(ErrorId::kAccountBarred);
        break;
    case LoginRefusal::kUnknownAddress:
        showNotice(ErrorId::kUnknownEmail);
        break;
    case LoginRefusal::kWrongPassword:
        showNotice(ErrorId::kWrongPassword);
        break;
    case LoginRefusal::kBusy:
        showNotice(ErrorId::kGeneralFailure);
        break;
    default:
        logWarning("the server refused the login with code {}", errorCode);
        showNotice(ErrorId::kRequestRefused);
        break;
    }
    showLoginButtons();
}

// Entering the game

void LandedScene::enterGame() {
    const RPGTaskInfo* firstTask =
        gameData().story().getRPGSharedMemory(GameType::Story)->getTaskInfoByID(1, 1);
    // A missing task counts as unfinished, so such a player sees the comic as a new one does.
    if (firstTask != nullptr && firstTask->getIsFristStarFinished()) {
        goToMainMenu();
    } else {
        showGameCGAnimationOnMainMenuScene();
    }
}

void LandedScene::showGameCGAnimationOnMainMenuScene() {
    report(PlayerOperation::ComicShown);
    removeAndForget(layer_);
    if (const auto& createComic = SceneRouter::shared().openingComic) {
        addChild(createComic({this, &LandedScene::onComicClosed}), kComicZ);
    } else {
        // Without a registered comic the same closing step runs at once, so both ways reach the
        // first battle.
        onComicClosed(nullptr);
    }
}

void LandedScene::onComicClosed(Node* comic) {
    report(PlayerOperation::ComicClosed);
    removeChild(comic);
    // The handlers are removed before the scene is left, so that no later notice reaches it.
    removeAllObservers();
    gameData().setGameDisplayerLayerEnumValue(GameDisplayerLayerEnum::StoryMap);
    goToStoryBattle({.gameType = GameType::Story, .stage = 0, .task = 1});
    report(PlayerOperation::ComicClosedToStory);
}

} // namespace grumbleton
