/*
 * Runs one visit to the lobby, from loading through arrival to departure. The flows fill three
 * maps with openers, signs and return views, and the bar, the menu and the arrival code read them.
 * Showing the lobby takes two steps: one puts the layers on the scene with their parts out of the
 * window, and a scheduled one brings them up to date and slides them in. Popups, prompts and the
 * waiting overlay hang on the top bar, so they do not depend on the menu layer being on the scene.
 * News of the profile refreshes the shell first and the flows after it.
 */
#include "lobby/MainMenuScene.h"

#include <algorithm>
#include <utility>

#include "app/SceneRouter.h"
#include "app/loading/LoadingLayer.h"
#include "base/Clock.h"
#include "base/Random48.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "foundation/dialogs/PlayerGuideLayer.h"
#include "lobby/guide/GuideFlow.h"
#include "lobby/menu/MainMenuLayer.h"
#include "lobby/menu/PlayerPortraitShowLayer.h"
#include "lobby/shell/LobbyCountdowns.h"
#include "lobby/shell/LobbyDialogs.h"
#include "lobby/shell/LobbyMotion.h"
#include "lobby/shell/ProfileCounts.h"
#include "net/AccountMessages.h"
#include "net/ProfileMessages.h"
#include "net/RoomMessages.h"

namespace grumbleton {
namespace {

constexpr int kGuideTag = 1012;
constexpr int kGuidePriority = -9999;
constexpr int kLockTag = 4102;
constexpr int kLockPriority = -384;
constexpr int kLeavingPriority = -65535;
constexpr int kTopmostZ = 65535;
// Marks the refresh blink, so that a second refresh can tell that one is still running.
constexpr int kBlinkAction = 1;

} // namespace

// The countdowns and dialogs exist from here on, while the bar, menu, flows and motion are null or
// empty until InitAllDisplayInterface.
MainMenuScene::MainMenuScene()
    : ProgressScene({.followingBannerZ = kTopmostZ,
                     .vipHeroDelay = 1.3F,
                     .followingLevelZ = kPopupZ,
                     .vipHeroZ = kPopupZ}),
      countdowns_(std::make_unique<LobbyCountdowns>(*this)),
      dialogs_(std::make_unique<LobbyDialogs>(*this)) {
    gameData().setCurrentGameSceneEnumValue(0);
    gameData().setMainMenuLayerInitializeSignFlag(false);
}

MainMenuScene::~MainMenuScene() {
    // A flow may still look at the shell while it goes.
    while (!flows_.empty()) {
        // Last made, first gone. The flow is off the list before it is destroyed at the end of the
        // pass, so a destructor that calls flow() or tellFlows() meets only flows that are still
        // whole.
        const std::unique_ptr<LobbyFlow> last = std::move(flows_.back());
        flows_.pop_back();
    }
    audio().stopBackgroundMusic();
    audio().stopAllEffects();
}

// Loading and arrival

bool MainMenuScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // The assignment replaces the whole list, so it has to come before the append; the other way
    // round the music and animations would be lost.
    loadList() = LoadList::ofPictureList("MainMenuSceneLoadImageResourceNameList");
    loadList().append(
        {.sounds = {kMusic}, .animations = {"cardglow"}, .armatures = {"ui_game_prompt"}});
    return true;
}

void MainMenuScene::registeServerEvent() {
    ProgressScene::registeServerEvent();
    dialogs_->observe(notices());
}

void MainMenuScene::loadingResourceFinishedCallBack() {
    InitAllDisplayInterface();
    // The flag is kept in gameData and not in the scene, so a later lobby does not send the
    // message again while it is set.
    if (!gameData().getMarkCurrentClientWhetherSendLordingFinishEnterGameInfoFlag()) {
        sendQuietly(ClientSendLordingFinishEnterGameInfoRequest{});
        gameData().setMarkCurrentClientWhetherSendLordingFinishEnterGameInfoFlag(true);
    }
}

void MainMenuScene::InitAllDisplayInterface() {
    gameData().setMainMenuLayerInitializeSignFlag(true);
    topBar_ = CommonUILayer::create(getPlayerProfileBandageCountNumber());
    // Flow constructors may use the top bar, so it is made before them. They also make the offers
    // that connect() and MainMenuLayer::create() are given below; if the flows came later, a
    // lookup made there would find nothing and the buttons would count as not offered.
    flows_ = LobbyFlows::shared().makeFor(*this);

    const LobbyOpeners openers = [this](LobbyEntry entry) { return opener(entry); };
    topBar_->connect(openers);
    menuLayer_ = MainMenuLayer::create(openers, [this](LobbyEntry entry) { return sign(entry); });
    motion_ = std::make_unique<LobbyMotion>(*topBar_, *menuLayer_);
    tellFlows(&LobbyFlow::onMenuBuilt);
    // Neither layer is on the scene yet. The loading layer stays until this call removes it.
    scheduleOnce(&MainMenuScene::afterSetProgressBarFullShowMainMenuLayer, 0.015F);
}

void MainMenuScene::afterSetProgressBarFullShowMainMenuLayer() {
    removeChild(getLoadingLayer());
    GameDisplayerLayerEnum view = gameData().getGameDisplayerLayerEnumValue();
    for (const std::unique_ptr<LobbyFlow>& each : flows_) {
        // The view is passed by reference, so each flow sees what the ones before it chose and the
        // last change wins. The result is stored again because the next method reads it from
        // gameData.
        each->chooseReturnView(view);
    }
    gameData().setGameDisplayerLayerEnumValue(view);
    updateDisplayerLayerWhenSceneReplace();
}

void MainMenuScene::updateDisplayerLayerWhenSceneReplace() {
    const auto offered = returnViews_.find(gameData().getGameDisplayerLayerEnumValue());
    // A forced logout gives the plain lobby even when a flow offers the view. The default
    // ReturnView then stands in: the carousel at Story, the top bar visible and nothing to open.
    const bool reopens = offered != returnViews_.end() && !dialogs_->isForcedOffline();
    const ReturnView view = reopens ? offered->second : ReturnView{};

    // Has to be set before the lobby is shown, as the scheduled second step turns the carousel by
    // it.
    setModeButtonType(view.carousel);
    showMainMenuLayer();
    // Comes after showMainMenuLayer, which makes the bar visible and would undo the hiding.
    topBar_->setVisible(!view.hidesTopBar);
    countdowns_->start();
    countdowns_->catchUp(gameData().getSystemTimeWhenSceneReplaceFront());
    // Comes last, so that the screen opens over a lobby already in place. The slide-in is still
    // only scheduled at this point, and the screen can cancel it with hideMainMenuLayer or
    // mainMenuLayerBackSpriteAddAnimate(false).
    view.open();
}

// What the flows offer

void MainMenuScene::offer(LobbyEntry entry, NodeCallback open) {
    // A second offer for the same entry replaces the first, so the flow made later wins. Signs and
    // return views follow the same rule.
    entries_[entry] = std::move(open);
}

void MainMenuScene::offerSign(LobbyEntry entry, LobbySign sign) {
    signs_[entry] = std::move(sign);
}

LobbySign MainMenuScene::sign(LobbyEntry entry) const {
    const auto found = signs_.find(entry);
    return found != signs_.end() ? found->second : LobbySign{};
}

void MainMenuScene::offerReturnView(GameDisplayerLayerEnum view, ReturnView reopening) {
    returnViews_[view] = std::move(reopening);
}

NodeCallback MainMenuScene::opener(LobbyEntry entry) const {
    const auto found = entries_.find(entry);
    return found != entries_.end() ? found->second : NodeCallback{};
}

bool MainMenuScene::isOffered(LobbyEntry entry) const {
    // An entry offered with an empty callback counts as not offered.
    return static_cast<bool>(opener(entry));
}

void MainMenuScene::open(LobbyEntry entry, Node* sender) {
    opener(entry)(sender);
}

MainMenuLayer* MainMenuScene::getMainMenuLayer() const {
    return menuLayer_.get();
}

void MainMenuScene::setCarousel(ModeCarousel* carousel) {
    // Needs the menu layer, so a flow can call this from onMenuBuilt on but not from its
    // constructor. The scene keeps only a weak reference, which is why carousel_ is tested before
    // use.
    carousel_ = menuLayer_->addChild(carousel);
}

// Showing and leaving the lobby

void MainMenuScene::showMainMenuLayer() {
    const auto now = Clock::current().calendarTime();
    // Reseeds the shared generator at each showing. A count of 5,000,123 gives 5 * 1000 + 123 =
    // 5123, and the cast keeps the low 32 bits.
    Random48::shared().seed(
        static_cast<std::uint32_t>(now.count() / 1'000'000 * 1000 + now.count() % 1'000'000));
    // Music that is still playing goes on instead of starting over when a full screen closes.
    if (!audio().isBackgroundMusicPlaying()) {
        audio().ExtPlayBackgroundMusic(kMusic, true);
    }
    showCommonUILayer();
    menuLayer_->setVisible(true);
    // After hideMainMenuLayer the same layer is added again, kept alive by menuLayer_; one that is
    // still on the scene must not be added twice.
    if (menuLayer_->getParent() == nullptr) {
        addChild(menuLayer_, 0, kMenuLayerTag);
    }
    motion_->makeMainMenuLayerAllSpriteOutScreen();
    setCurrentDisplayerLayerEnum(GameDisplayerLayerEnum::Lobby);
    showHeldNotices();
    scheduleOnce(&MainMenuScene::delayTimeShowMainMeunLayer, 0);
}

void MainMenuScene::showCommonUILayer() {
    if (topBar_->getParent() == nullptr) {
        addChild(topBar_, kPopupZ, kTopBarTag);
    }
    topBar_->setVisible(true);
    topBar_->getPlayerPortraitLayer()->updateRedCircleLabel(getPlayerProfileBandageCountNumber());
}

void MainMenuScene::holdNotice(PromptText text) {
    heldNotices_.push_back(text);
}

void MainMenuScene::showHeldNotices() {
    if (gameData().getMarkWhetherHappenTimeOutEventWhenPVPEnterGameFlag()) {
        // Cleared at once, so that the failure is reported a single time. Its notice joins the
        // queue behind those already held.
        gameData().setMarkWhetherHappenTimeOutEventWhenPVPEnterGameFlag(false);
        holdNotice(ErrorId::kGeneralFailure);
        sendQuietly(PlayerExitFromRoomRequest{});
    }
    // The queue is emptied before the first notice appears. One that is held while these are being
    // shown waits for the next showing and cannot disturb the loop.
    for (const PromptText text : std::exchange(heldNotices_, {})) {
        showNotice(text);
    }
    dialogs_->showPendingForcedOffline();
}

void MainMenuScene::delayTimeShowMainMeunLayer() {
    menuLayer_->updateBadges();
    tellFlows(&LobbyFlow::onMenuUpdated);
    showlockScreenAnimition(0.15F);
    if (carousel_) {
        carousel_->moveBtnForType(getModeButtonType());
    }
    motion_->delayPlayMainLayerBackSpriteAnimate();
    mainMenuLayerBackSpriteAddAnimate(true);
    tellFlows(&LobbyFlow::onLobbyShown);
    // Runs after every flow has had onLobbyShown, so the forced guide starts from what they have
    // set up. Without a GuideFlow the step is skipped.
    if (auto* guide = flow<GuideFlow>()) {
        guide->handleGameEnforcementGuideEvent();
    }
}

void MainMenuScene::hideMainMenuLayer() {
    // Otherwise a showing that is still scheduled would animate a menu layer that has left the
    // scene.
    unschedule(&MainMenuScene::delayTimeShowMainMeunLayer);
    menuLayer_->removeFromParent(false);
}

void MainMenuScene::mainMenuLayerBackSpriteAddAnimate(bool enter) {
    if (enter) {
        motion_->playFirstEnterGameAnimate(carousel_);
    } else {
        // A screen that opens on arrival must not have the lobby slide in over it.
        unschedule(&MainMenuScene::delayTimeShowMainMeunLayer);
        motion_->playMainMenuLayerLeaveAnimate(carousel_);
    }
}

void MainMenuScene::switchRPGLayerHandleCommomUILayerMenuToInitialPoint() {
    motion_->keepMainMenuLayerSpriteBackInitialPosition();
}

void MainMenuScene::showlockScreenAnimition(float seconds) {
    // The blocker removes itself after the given time; its tag lets
    // lockScreenAnimitionCompleteAfterCallBack remove it sooner.
    addTouchBlocker(topBar_, kLockPriority, kPopupZ, kLockTag)
        ->runAction(sequence(delay(seconds), removeSelf()));
}

void MainMenuScene::lockScreenAnimitionCompleteAfterCallBack() {
    topBar_->removeChildByTag(kLockTag);
}

void MainMenuScene::prepareToLeave(GameDisplayerLayerEnum returnView) {
    // Unlike the short lock, this blocker has no tag and no timed removal, so it stays on the bar
    // while the scene is being changed.
    addTouchBlocker(topBar_, kLeavingPriority, kTopmostZ);
    removeAllObservers();
    countdowns_->stop();
    // The next main menu reads this on arrival, offers it to its flows and looks it up among the
    // return views.
    gameData().setGameDisplayerLayerEnumValue(returnView);
    useHeroLoadingScreen();
    audio().stopBackgroundMusic();
    audio().stopAllEffects();
}

void MainMenuScene::removeAllObservers() {
    BaseScene::removeAllObservers();
    for (const std::unique_ptr<LobbyFlow>& each : flows_) {
        // Flows subscribe through lists of their own, so clearing only the scene's would leave
        // them reacting to replies after the lobby is left.
        each->notices().clear();
    }
}

void MainMenuScene::updateCurrentEnergyAndGameBufferWhenComeBackMainMenuScene(std::int64_t leftAt) {
    countdowns_->catchUp(leftAt);
}

// Shared dialogs

void MainMenuScene::showPopup(Node* popup, int backdropZ, int tag) {
    createBlackBackImageOnCommonLayer(backdropZ);
    // The larger z keeps the popup from landing below a backdrop that was raised above kPopupZ. At
    // an equal z the popup is the one added later.
    popupParent()->addChild(popup, std::max(kPopupZ, backdropZ), tag);
    secondaryLayerAppearAnimation(popup);
}

void MainMenuScene::showGamePlayExplainLayer(PVPModeSelectRoomType mode) {
    dialogs_->showExplanationAsTip(mode);
}

void MainMenuScene::explainOnFirstVisit(PVPModeSelectRoomType mode, Callback<> then) {
    dialogs_->explainOnFirstVisit(mode, std::move(then));
}

void MainMenuScene::requireNickname(Callback<> then) {
    if (playerInfo().getNickName().empty()) {
        dialogs_->showPlayerRegisterLayer(std::move(then));
    } else {
        then();
    }
}

void MainMenuScene::onResponseLookAnnouncementBtnSpriteClickedEnd() {
    dialogs_->showAnnouncement();
}

void MainMenuScene::onLogOutBtnClickBaseScene() {
    dialogs_->askToLogOut();
}

PlayerGuideLayer* MainMenuScene::showGuide(const std::string& step, NodeCallback touched) {
    gameData().setMarkCurrentGameWhetherResponseClickEventFlag(true);
    return topBar_->addChild(PlayerGuideLayer::create(step, std::move(touched), kGuidePriority),
                             kPopupZ, kGuideTag);
}

bool MainMenuScene::hasGuide() const {
    // May be asked before the lobby has loaded, when there is no bar yet; showGuide and
    // removeGuide need the bar.
    return topBar_ && topBar_->getChildByTag(kGuideTag) != nullptr;
}

bool MainMenuScene::removeGuide() {
    Node* guide = topBar_->getChildByTag<PlayerGuideLayer>(kGuideTag);
    topBar_->removeChild(guide);
    // The guide may be destroyed by now, so the pointer is only compared with null and not
    // followed.
    return guide != nullptr;
}

// The profile on screen

void MainMenuScene::updatePlayerPortraitShowLayerAndMoneyShowLayer() {
    // Profile news can come before the lobby is built. The menu layer is made after the top bar,
    // so this one test covers both.
    if (!menuLayer_) {
        return;
    }
    PlayerPortraitShowLayer* block = topBar_->getPlayerPortraitLayer();
    block->showProfile();
    block->updateRedCircleLabel(getPlayerProfileBandageCountNumber());
    menuLayer_->updateBadges();
}

void MainMenuScene::showCurrentSceneRefreshAnimation() {
    for (Node* layer : std::initializer_list<Node*>{topBar_.get(), menuLayer_.get()}) {
        // A layer that is off the scene is passed over, and so is one whose last blink has not
        // ended.
        if (layer->isRunning() && !layer->hasAction(kBlinkAction)) {
            layer->runAction(blink(0.5F, 1), kBlinkAction);
        }
    }
}

void MainMenuScene::onLoggedInAgain() {
    updatePlayerPortraitShowLayerAndMoneyShowLayer();
    tellFlows(&LobbyFlow::onLoggedInAgain);
}

void MainMenuScene::onAccountRefreshed() {
    // The bar, badges and carousel are renewed first, so flows get onMenuUpdated and then
    // onAccountRefreshed with the shell already up to date.
    onProgressChanged();
    tellFlows(&LobbyFlow::onAccountRefreshed);
    showCurrentSceneRefreshAnimation();
}

void MainMenuScene::onProgressChanged() {
    updatePlayerPortraitShowLayerAndMoneyShowLayer();
    topBar_->setMainMenuLayerGameBtnBandageVisible();
    tellFlows(&LobbyFlow::onMenuUpdated);
    if (carousel_) {
        carousel_->updateMultipModeScoreAndRank();
    }
}

// As the host of requests and prompts

void MainMenuScene::handleTimeOutWhenSendMessageToServer() {
    tellFlows(&LobbyFlow::onRequestTimedOut);
}

void MainMenuScene::onPromptDismissed() {
    tellFlows(&LobbyFlow::onPromptDismissed);
}

Node* MainMenuScene::popupParent() {
    return topBar_.get();
}

void MainMenuScene::showGameNetworkWaittingLayer() {
    topBar_->showNetTransLayer();
}

void MainMenuScene::deleteGameNetworkWaittingLayer() {
    topBar_->removeNetTransLayer();
}

void MainMenuScene::createBlackBackImageOnCommonLayer(int z) {
    topBar_->createBlackBackImageOnCommonLayer(z);
}

void MainMenuScene::deleteBlackBackImageOnCommonLayer() {
    topBar_->deleteBlackBackImageOnCommonLayer();
}

PromptMessageDialogLayer* MainMenuScene::showPrompt(std::string_view title,
                                                    const ArrayList<std::string>& lines,
                                                    PromptDialogType type) {
    topBar_->setVisible(true); // An unseen prompt would still take every touch.
    return topBar_->showErrorPrpmptLayer(title, lines, type);
}

} // namespace grumbleton
