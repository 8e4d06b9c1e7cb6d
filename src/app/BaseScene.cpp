/*
 * Takes a scene from its construction to the moment its subclass may build the interface, and
 * holds the prompts and backdrops shown over it. Loading is a chain in which each step calls or
 * schedules the next: the entered scene subscribes to its notices, then come the load list, the
 * data files and the final callback. On a cold start the splash stands in between, and its
 * completion callback starts the load list.
 */
#include "app/BaseScene.h"

#include "app/AccountImport.h"
#include "app/ResourceFolders.h"
#include "app/StoredAccount.h"
#include "app/loading/GameLoGoLayer.h"
#include "app/loading/LoadingLayer.h"
#include "base/SettingsStore.h"
#include "data/FreeRefill.h"
#include "data/GameConfigDataManage.h"
#include "data/ModeTable.h"
#include "data/TextTables.h"
#include "foundation/dialogs/NetTransLayer.h"
#include "net/ProfileMessages.h"

namespace grumbleton {
namespace {

/// Between two steps of loading, so that a frame is drawn.
constexpr float kStepDelay = 0.015F;

} // namespace

BaseScene::~BaseScene() {
    // Done in the body, while the members still exist; it also covers lists that other screens
    // added through loader().
    loader_.unloadAll();
}

bool BaseScene::init() {
    // Built while the last screen still shows: its pictures reach the renderer as it first draws,
    // once the last screen's have gone.
    const Texture::LaterUploads later;
    rebuildSearchPaths();
    gameData().readGameLoadImageResourceNameDictionaryPlist();

    auto* loading = LoadingLayer::create(gameData().getLoadingLayerInitializeNeedAllMaterial());
    // handleDifferentPlatformLogoutEvent clears this flag, so a scene built after a logout takes
    // the splash path below unless the flag has been set again.
    if (gameData().getMarkCurrentWhetherLoadResourcesFlag()) {
        addChild(loading, kPopupZ, LoadingLayer::kTag);
        return true;
    }
    addChild(loading, 0, LoadingLayer::kTag);
    addChild(GameLoGoLayer::create(), 0, kSplashTag)
        ->registerLoGoLayerExecuteCompleteDelegate(
            {this, &BaseScene::responseLoGoLayerExecuteCompleteOnBaseScene});
    return true;
}

void BaseScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    // The last scene's nodes are gone only now, and with them the hold on its pictures.
    Director::shared().purgeCachedData();
    asynchronousLoadingResouce();
}

void BaseScene::asynchronousLoadingResouce() {
    NotificationQueue::sharedNotificationQueue().startProcessMessage();
    // The drain is scheduled rather than run here, so the handlers registered next are in place
    // before it hands out a first notice.
    schedule(
        "notices", [] { NotificationQueue::sharedNotificationQueue().drain(); },
        NotificationQueue::kDrainInterval);
    registeServerEvent();
    // While the splash is still a child, its completion callback starts the loading; starting here
    // too would run the chain twice.
    if (getChildByTag<GameLoGoLayer>(kSplashTag) == nullptr) {
        loadingImageResource();
    }
}

void BaseScene::removeAllObservers() {
    notices_.clear();
    requests_.cancel();
}

// Loading

LoadingLayer* BaseScene::getLoadingLayer() const {
    return getChildByTag<LoadingLayer>(LoadingLayer::kTag);
}

void BaseScene::loadingImageResource() {
    scheduleOnce(&BaseScene::asynchronousLoadingResouceOnBaseScene, kStepDelay);
}

void BaseScene::asynchronousLoadingResouceOnBaseScene() {
    // The list is read only now, after the scene has entered, which is why a subclass can fill it
    // after calling this class's init.
    loader_.start(loadList_,
                  {this, [this] { scheduleOnce(&BaseScene::onResourcesLoaded, kStepDelay); }});
}

void BaseScene::onResourcesLoaded() {
    // Must finish before the callback scheduled below, because that one builds the interface and
    // may read the tables.
    loadingDataResource();
    scheduleOnce(&BaseScene::loadingResourceFinishedCallBack, kStepDelay);
}

void BaseScene::loadingDataResource() {
    gameData().loadStartupData();
    chooseLanguage(); // Reading the settings again forgets the device's language.
}

// Overlay, backdrops and prompts

void BaseScene::showGameNetworkWaittingLayer() {
    NetTransLayer::showOn(this);
}

void BaseScene::deleteGameNetworkWaittingLayer() {
    NetTransLayer::removeFrom(this);
}

void BaseScene::createBlackBackImageOnCommonLayer(int z) {
    backdrops_.push(this, z);
}

void BaseScene::deleteBlackBackImageOnCommonLayer() {
    backdrops_.pop();
}

PromptMessageDialogLayer* BaseScene::showPrompt(std::string_view title,
                                                const ArrayList<std::string>& lines,
                                                PromptDialogType type) {
    // Pushed before the prompt is added at the same z, so that the prompt lies over it. Nothing
    // here takes it off again: that is done through deleteBlackBackImageOnCommonLayer.
    backdrops_.push(this, kPopupZ);
    auto* prompt = addChild(PromptMessageDialogLayer::create(title, lines, type, kPromptPriority),
                            kPopupZ, kPromptTag);
    prompt->setMarkCurrentLayerWhetherCanClickBlankAreaCloseFlag(false);
    secondaryLayerAppearAnimation(prompt);
    return prompt;
}

PromptMessageDialogLayer* BaseScene::showPromptMessageDialogLayerOnBaseScene(
    std::uint32_t errorId, PromptDialogType type) {
    const ErrorMessageStruct message = errorMessage(errorId);
    // Naming the class makes the call non-virtual, so a subclass that overrides showPrompt does
    // not redirect this prompt.
    return BaseScene::showPrompt(message.ErrorMessageTitle, message.ErrorMessageContentList, type);
}

// Services

void BaseScene::updateCurrentPlayerDetailInfoInMemory(const AccountInfo& account) {
    importAccount(account, gameData());
}

void BaseScene::handleDifferentPlatformLogoutEvent(bool forgetAccount) {
    gameData().setMarkCurrentWhetherLoadResourcesFlag(false);
    gameData().setMarkCurrentClientWhetherSendLordingFinishEnterGameInfoFlag(false);
    SettingsStore& store = SettingsStore::shared();
    if (forgetAccount) {
        store.setBoolForKey(AccountKeys::kLoggedOut, true);
        store.setStringForKey(AccountKeys::kId, "");
        store.flush();
    }
    // The account type is not touched above, so it can still be read after the id has been
    // blanked.
    if (store.getStringForKey(AccountKeys::kType) == AccountType::kGooglePlus) {
        GooglePlayPaymentInterface::sharedGooglePlayPaymentInterface()
            .handleGameClientUseGooglePlusLogOutEvent();
    }
}

void BaseScene::handleYouTubeVideoPlayEvent(const std::string& url, bool /*highDefinition*/) {
    audio().ExtPauseBackgroundMusic();
    GooglePlayPaymentInterface::sharedGooglePlayPaymentInterface().handleYouTuBeVideoPlay(url);
    // A full-screen player stops the game's clock, so this fires on the way back. A desktop
    // browser leaves the game running, and never says that the video is over.
    scheduleOnce("video over", {this, [this] { handleYouTubeVideoPlayResultEvent(0); }}, 1);
}

void BaseScene::handleYouTubeVideoPlayResultEvent(int /*result*/) {
    // Ends the pause made in handleYouTubeVideoPlayEvent, so an override has to call this or
    // resume the music itself.
    audio().ExtResumePlayBackgroundMusic();
}

bool BaseScene::sendGetPlayerStatuseRequest() {
    return sendQuietly(GetPlayerStatusTeleRequest{});
}

int BaseScene::getGameSpecifiedCardUseTimesGotTimeID(std::int64_t time, std::uint8_t period) {
    const int own = freeRefillPeriod(*gameData().modes().getLevelClockInfo(), time);
    // Dividing and multiplying by 100 blanks the two period digits and keeps the day: an own
    // number ending in 1503, asked for period 1, becomes one ending in 1500 and then 1501. A
    // period must stay below 100, or it would carry into the day.
    return period == 0 ? own : own / 100 * 100 + period;
}

} // namespace grumbleton
