/*
 * Runs the tower's side of the lobby: it asks the server for the player's progress, shows the
 * progress screen and carries out what its buttons ask for, up to entering the battle. Requests go
 * out from one method and their replies come back as notices to another, so what a reply needs is
 * kept in fields meanwhile: the action asked for, the heroes sent and the kind of revival.
 * reopens_ tells a rebuild of the screen already shown from a first opening, which loads pictures
 * and drops a curtain. Replies can arrive after the screen has gone, hence the many tests of
 * screen_.
 */
#include "modes/tower/TowerFlow.h"

#include <algorithm>

#include "app/SceneRouter.h"
#include "app/StoredAccount.h"
#include "app/loading/ResourceLoader.h"
#include "base/Format.h"
#include "base/SettingsStore.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroLevelTable.h"
#include "data/PlayerInfo.h"
#include "data/TowerTable.h"
#include "foundation/Build.h"
#include "foundation/Sheets.h"
#include "foundation/dialogs/Popups.h"
#include "lobby/CommonUILayer.h"
#include "lobby/LobbySign.h"
#include "lobby/MainMenuScene.h"
#include "lobby/ModeCarousel.h"
#include "meta/manual/ManualFlow.h"
#include "meta/manual/ManualScreens.h"
#include "meta/shop/ShopFlow.h"
#include "modes/tower/GameVarezoHeroSelectLayer.h"
#include "modes/tower/GameVarezoProgressInfoLayer.h"
#include "modes/tower/GameVarezoSelfHeroSprite.h"
#include "modes/tower/TowerRules.h"
#include "modes/tower/TowerTexts.h"
#include "modes/tower/VarezoGameScene.h"
#include "modes/tower/VarezoReliveHeroLayer.h"

namespace grumbleton {
namespace {

using View = GameDisplayerLayerEnum;

constexpr int kTowerName = 22; // Of the lobby's labels.
constexpr int kBestFloor = 36; // Of the ranking's.
constexpr int kScreenZ = 254;
constexpr int kRebuildCurtainTag = 4104;
// Seconds for each half of a rebuild: the curtain darkens for 0.5 s, the screen is replaced, and
// the curtain clears for another 0.5 s.
constexpr float kRebuildFade = 0.5F;
const PromptText kRefused{ErrorId::kRequestRefused, ErrorId::kGeneralFailure};
// The error code in the start reply that leads to the offer of energy instead of a notice.
constexpr int kNoEnergy = 6;
constexpr int kEverythingPriority = -65535;
constexpr int kEverythingZ = 65535;
// How long the start waits for the energy animation before the scene changes.
constexpr float kEnergyAnimationSeconds = 0.85F;
constexpr float kGuideDelay = 0.35F;
constexpr const char* kHeroSlotGuide = "ForcedGuidClickPVCVarezoModeHeroSlotBtn";

// Reads the player's data on each call, so the sign shows the floor and the record as they are
// stored at that moment.
ModeSummary summary() {
    const PlayerInfo& player = playerInfo();
    return {.name = languageText().getMainMenuLayerLabelInfo()[kTowerName],
            .figure = {"ui_icon_mainmenu_tower.png",
                       towerFloorTitle(player.getPlayerCurrentVarezoFloor(), "ffffff"),
                       kFontCaption, 1.32F},
            .best = ModeRecord{kBestFloor, player.getVarezoHistoryHighestFloors()}};
}

/// The record of the floor to play next, or the top one's.
const PagodaTowerInfo* currentFloorRecord() {
    // The table counts from 0 and floors from 1, so floor 5 is looked up at index 4. The result
    // may be null, and both callers test for it.
    return gameData().tower().getCurrentGamePagodaDetailDataInfo()->getPagodaTowerInfo(
        currentTowerFloor(playerInfo().getCurrentPlayerGameVarezoProgressInfo()) - 1);
}

} // namespace

// Ties the tower to its lobby entry and subscribes to the four replies handled below. Coming back
// from a battle uses the same open method as the button, so the progress is fetched again.
TowerFlow::TowerFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offer(LobbyEntry::Tower, {this, &TowerFlow::open});
    lobby.offerSign(
        LobbyEntry::Tower,
        {.stars = RPGUnlockGameModeEnum::Tower, .sound = sounds::kButton, .summary = summary});
    notices().on(this, &TowerFlow::onProgress);
    notices().on(this, &TowerFlow::onHeroesTaken);
    notices().on(this, &TowerFlow::onRevived);
    notices().on(this, &TowerFlow::onStarted);
    // A tower battle returns through the tower button itself.
    lobby.offerReturnView(
        View::Tower, {.open = {this, &TowerFlow::open}, .carousel = RPGUnlockGameModeEnum::Tower});
}

void TowerFlow::onLoggedInAgain() {
    // The earlier request counts as lost with the old session. If its reply still comes,
    // onProgress ignores it.
    isAsking_ = false;
}

void TowerFlow::open() {
    // True only if a guide was up and has now been removed; just that case is reported as the
    // guided step done.
    if (lobby().removeGuide()) {
        gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(PlayerOperation::TowerOpened);
    }
    playSound("SFX_MainMenu_Pagoda.mp3");
    // The request is handed over as the continuation, so that it can wait until the explanation of
    // a first visit is done with.
    lobby().explainOnFirstVisit(PVPModeSelectRoomType::Tower, {this, &TowerFlow::ask});
}

void TowerFlow::ask() {
    // Has to be set on each opening: a restart asked about earlier, even one the player declined,
    // leaves its own action here, and the tower would otherwise be restarted by being opened.
    action_ = ProgressRequest::Action::Fetch;
    sendProgress();
}

void TowerFlow::sendProgress() {
    // The action is a field so that a retry, which calls this method again without arguments,
    // repeats the same request.
    isAsking_ = lobby().requests().send(ProgressRequest(action_),
                                        {.retry = {this, &TowerFlow::sendProgress}});
    if (!isAsking_) {
        // Nothing went out, so no reply will come to use the mark. Left set, it would make a later
        // opening look like a rebuild.
        reopens_ = false;
    }
}

// The progress

/// A restart takes effect only here, once the server has made it: a failed restart leaves the
/// heroes as they were, so a revival afterwards still names them.
void TowerFlow::onProgress(const ClientGotServerGameVarezoPlayerProgressInfoResponse& reply) {
    // Clears the mark and tests its old value in one step, so a reply that nobody waits for, or a
    // second one to the same request, changes nothing.
    if (!std::exchange(isAsking_, false)) {
        return;
    }
    if (!lobby().requests().accept(reply, kRefused)) {
        reopens_ = false;
        return;
    }
    PlayerInfo& player = playerInfo();
    // The stored progress, the heroes, the passed floors and the current floor are separate copies
    // and must be updated together. The carousel comes after them because the sign's figure is
    // made from the stored floor.
    player.setCurrentPlayerGameVarezoProgressInfo(reply.progress);
    player.updateCurrentGameVarezoAllHeroInfo(reply.progress.towerHeroList);
    player.updateCurrentGameVarezoGamePlayerFloorInfo(reply.progress.passedFloorCount);
    player.setPlayerCurrentVarezoFloor(currentTowerFloor(reply.progress));
    if (ModeCarousel* carousel = lobby().getCarousel()) {
        carousel->updateVarezoCurrentFloors(); // the lobby's sign under the screen
    }
    lobby().updatePlayerPortraitShowLayerAndMoneyShowLayer();
    // A restart with its screen still up needs no loading, as the pictures are already there; it
    // goes behind the short curtain instead. In all other cases the pictures are loaded first.
    if (reopens_ && screen_) {
        dropRebuildCurtain();
        return;
    }
    lobby().getCommonUILayer()->showNetTransLayer();
    LoadList list = LoadList::ofPictureList("VarezoLayerLoadImageResourceNameList");
    // Noted before the list is moved into the loader; leave needs these names to unload the
    // sheets.
    sheets_ = list.images;
    lobby().loader().start(std::move(list), {this, &TowerFlow::showScreen});
}

void TowerFlow::showScreen() {
    lobby().getCommonUILayer()->removeNetTransLayer();
    // A rebuild comes here with the old screen still up, so it is taken away before the new one is
    // stored in screen_.
    removeAndForget(screen_);
    auto* screen =
        GameVarezoProgressInfoLayer::create(playerInfo().getCurrentPlayerGameVarezoProgressInfo());
    screen->registerGameVarezoProgressInfoLayerClickResponseDelegate(
        {.start = {this, [this] { onStart(); }},
         .confirmHeroes = {this, [this] { onConfirmHeroes(); }},
         .back = {this, [this] { onBack(); }},
         .restart = {this, &TowerFlow::onRestart},
         .relive = {this, [this] { onRelive(); }},
         .rulesTip = {this,
                      [this] { lobby().showGamePlayExplainLayer(PVPModeSelectRoomType::Tower); }},
         .manual = {this, &TowerFlow::onManual}});
    // The new screen has its own card buttons, so the shop must be connected again each time one
    // is made.
    if (auto* shop = lobby().flow<ShopFlow>()) {
        shop->connect(*screen->getCurrentGameSpecifiedCardBtnInfoLayer());
    }
    screen_ = lobby().getCommonUILayer()->addChild(screen, kScreenZ);
    // In a rebuild the curtain already hides the change, so the screen may be visible at once. On
    // an opening it stays hidden until the curtain has dropped.
    if (reopens_) {
        return;
    }
    screen->setVisible(false);
    lobby().mainMenuLayerBackSpriteAddAnimate(false);
    dropCurtain(lobby().getCommonUILayer(), {this, &TowerFlow::revealScreen});
}

void TowerFlow::revealScreen(Node* curtain) {
    curtain->removeFromParent();
    // The main menu goes and the tower appears in the same call, when the curtain has just been
    // taken away, so the lobby is not seen in between.
    lobby().hideMainMenuLayer();
    lobby().lockScreenAnimitionCompleteAfterCallBack();
    lobby().setCurrentDisplayerLayerEnum(View::Tower);
    if (screen_) {
        screen_->setVisible(true);
    }
    lobby().getCommonUILayer()->setVisible(true);
    lobby().switchRPGLayerHandleCommomUILayerMenuToInitialPoint();
    lobby().removeGuide();
    if (!SettingsStore::shared().getBoolForKey(AccountKeys::kTowerVisited)) {
        // Clicks are not answered during the short delay, so the player cannot leave the slot's
        // place before the guide points at it.
        gameData().setMarkCurrentGameWhetherResponseClickEventFlag(false);
        lobby().runAfter(kGuideDelay, {this, [this] { guideToHeroSlot(); }});
    }
}

/// A first visit points at the first hero slot; its touch opens the hero choice.
void TowerFlow::guideToHeroSlot() {
    // The screen may have gone during the delay. There is nothing to point at then, so clicks must
    // be answered again.
    if (!screen_) {
        gameData().setMarkCurrentGameWhetherResponseClickEventFlag(true);
        return;
    }
    lobby().showGuide(
        kHeroSlotGuide,
        {this, [this](Node*) {
             SettingsStore& store = SettingsStore::shared();
             // Stored when the slot is touched and not when the guide appears, so a player who
             // leaves before that is guided again on the next visit. The flush writes it out at
             // once.
             store.setBoolForKey(AccountKeys::kTowerVisited, true);
             store.flush();
             if (lobby().removeGuide()) {
                 gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(
                     PlayerOperation::TowerHeroChosen);
             }
             if (screen_) {
                 screen_->onResponseSelectHeroBtnClickedEndOnGameVarezoProgressInfoLayer(nullptr);
             }
         }});
}

/// The story's way to the tower: the lobby opens on it, once its sign lets the player in.
void TowerFlow::chooseReturnView(View& view) {
    if (!gameData().getMarkCurrentWhetherForcedGuidToSeePVCVarezoModeFlag()) {
        return;
    }
    // Cleared before the conditions are looked at: the story's wish counts for one return, even if
    // the tower is still locked or another view has been chosen.
    gameData().setMarkCurrentWhetherForcedGuidToSeePVCVarezoModeFlag(false);
    // Only the plain lobby is replaced; a view chosen for another reason stays as it is.
    if (view == View::Lobby && lobby().isOffered(LobbyEntry::Tower) &&
        isUnlocked(lobby().sign(LobbyEntry::Tower))) {
        view = View::Tower;
    }
}

void TowerFlow::dropRebuildCurtain() {
    DialogLayer* curtain =
        addTouchBlocker(lobby().getCommonUILayer(), kCurtainPriority, kPopupZ, kRebuildCurtainTag);
    // Starts clear but blocks touches from the first moment, so no button of the old screen can be
    // pressed while it darkens.
    curtain->setOpacity(0);
    curtain->runAction(sequence(fadeTo(kRebuildFade, 255), call(this, &TowerFlow::rebuildScreen)));
}

/// Behind the curtain: a new screen from the stored progress, then the curtain lifts.
void TowerFlow::rebuildScreen(Node* curtain) {
    showScreen();
    // reopens_ must last through showScreen, which would otherwise hide the new screen and drop a
    // second curtain. It is cleared only once this one has gone.
    curtain->runAction(sequence(fadeTo(kRebuildFade, 0), call([this](Node* done) {
                                    done->removeFromParent();
                                    reopens_ = false;
                                })));
}

void TowerFlow::onBack() {
    playSound(sounds::kCloseWindow);
    dropCurtain(lobby().getCommonUILayer(), {this, &TowerFlow::leave});
}

void TowerFlow::leave(Node* curtain) {
    curtain->removeFromParent();
    reopens_ = false;
    // Ends the watch on the balances that onManual may have started, since there is no screen left
    // to update.
    purchases_ = {};
    removeAndForget(screen_);
    lobby().showMainMenuLayer();
    lobby().setCurrentDisplayerLayerEnum(View::Lobby);
    // Comes after the screen has been removed, because the screen uses these pictures.
    for (const std::string& sheet : sheets_) {
        unloadSheet(sheet);
    }
}

// The heroes of a run

/// The hero choice's manual button: the page of the hero touched last, where it can be bought. A
/// purchase there frees the slots that it earns at once.
void TowerFlow::onManual(Node* button) {
    // The hero choice is found as the parent of the pressed button, so the button has to stay its
    // direct child.
    auto* choice = dynamic_cast<GameVarezoHeroSelectLayer*>(button->getParent());
    auto* manual = lobby().flow<ManualFlow>();
    if (choice == nullptr || manual == nullptr || manual->screens() == nullptr) {
        return;
    }
    std::uint16_t hero = choice->touchedHero();
    // 0 means that no hero has been touched yet. The first card's hero then stands in, and without
    // any card no page opens.
    if (hero == 0) {
        const std::vector<GameVarezoHeroCardSprite*> cards =
            choice->getAllVarezoHeroCardSpriteArrayList();
        if (cards.empty()) {
            return;
        }
        hero = static_cast<std::uint16_t>(cards.front()->getHeroCardInfo().getHeroCardID());
    }
    // Kept in a field because the watch lasts as long as this object does. A later visit to the
    // manual replaces it, and leaving the tower ends it.
    purchases_ = playerInfo().observeBalances([this] {
        if (screen_) {
            screen_->updateHeroAndHeroSlotLockStatusWhenGameManualQuit();
        }
    });
    manual->screens()->showHeroPage(hero);
}

void TowerFlow::onConfirmHeroes() {
    gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(
        PlayerOperation::HeroChoiceConfirmed);
    // Built afresh from the slots, leaving out those with hero 0. Slots holding 12, 0 and 7 give
    // two entries, each with the highest blood value unlocked for that hero. The list stays in the
    // field, where a retry and the reply both find it.
    heroes_.clear();
    for (GameVarezoSelfHeroSprite* slot : screen_->getAllGameVarezoSelfHeroSprite()) {
        if (const std::uint16_t id = slot->getCurrentSelectHeroID(); id != 0) {
            heroes_.add(
                {id, gameData().heroLevels().getSpecifiedHeroAlreadyUnlockMaxLimitBloodValue(id)});
        }
    }
    sendHeroes();
}

void TowerFlow::sendHeroes() {
    lobby().requests().send(ClientSendServerPlayerSelectedHeroListInfoRequest(heroes_),
                            {.retry = {this, &TowerFlow::sendHeroes}});
}

void TowerFlow::onHeroesTaken(const ClientSendServerPlayerSelectedHeroListInfoResponse& reply) {
    // Done before the reply is judged, so it happens on a refusal too.
    lobby().showlockScreenAnimition(0.15F);
    if (!lobby().requests().accept(reply, kRefused)) {
        return;
    }
    PlayerInfo& player = playerInfo();
    // The heroes stored are the ones that were sent; the reply is used only to learn whether they
    // were accepted.
    player.updateCurrentGameVarezoAllHeroInfo(heroes_);
    player.updateCurrentGameVarezoGamePlayerTicketsInfo();
    GameVarezoProgressInfo progress = player.getCurrentPlayerGameVarezoProgressInfo();
    progress.progressTail3 = GameVarezoProgressInfo::kNewRun;
    player.setCurrentPlayerGameVarezoProgressInfo(progress);
    if (screen_) {
        // The screen holds its own copy of the progress, apart from the player's. Both get the
        // heroes and the mark of a new run, and the start button is refreshed last because it has
        // to show the changed state.
        GameVarezoProgressInfo shown = screen_->getCurrentGameVarezoProgressInfo();
        shown.towerHeroList = heroes_;
        shown.progressTail3 = GameVarezoProgressInfo::kNewRun;
        screen_->setCurrentGameVarezoProgressInfo(shown);
        screen_->updateStartGameBtnSprite();
    }
}

// Restarting

void TowerFlow::onRestart(Node* button) {
    // Two buttons share this handler and differ by tag. The one for a run under way asks the
    // graver question and sends another action.
    const bool isRunUnderWay = button->getTag() == GameVarezoProgressInfoLayer::kRestartRunTag;
    // Chosen before the question, as restart receives nothing from it. If the player declines, the
    // value is left over without harm, since ask sets it again.
    action_ = isRunUnderWay ? ProgressRequest::Action::RestartFromSecondButton
                            : ProgressRequest::Action::Restart;
    lobby().showQuestion(
        isRunUnderWay ? ErrorId::kConfirmAbandonTowerRun : ErrorId::kConfirmTowerRestart,
        {this, &TowerFlow::restart});
}

void TowerFlow::restart() {
    // Makes the reply rebuild the screen in place instead of opening it like a first visit.
    reopens_ = true;
    sendProgress();
}

// Starting

void TowerFlow::onStart() {
    sendStart();
}

void TowerFlow::sendStart() {
    lobby().requests().send(ClientSendStartVarezoGameInfoRequest(),
                            {.retry = {this, &TowerFlow::sendStart}});
}

/// Only a lack of energy offers to buy some; any other refusal is told as one.
void TowerFlow::onStarted(const ClientSendStartVarezoGameInfoResponse& reply) {
    // Only closes the request here, where other replies use accept, because a lack of energy must
    // be told apart from a refusal before any notice appears.
    lobby().requests().finish();
    if (!screen_) {
        return;
    }
    if (reply.getErrorCode() == kNoEnergy) {
        if (auto* shop = lobby().flow<ShopFlow>()) {
            shop->energy().showPlayerBuyEnergyConfirmLayer(
                GameEnergyModeType::Tower, reply.remainingEnergy,
                {this, [this](const PlayerEnergyInfo& energy) {
                     if (screen_) {
                         // Runs when energy has been bought, perhaps much later, so the screen is
                         // tested again. It corrects the figures shown and does not start the
                         // floor.
                         screen_->updayeGameVarezoSurplusTimesAndMaxTimes(energy.remainingEnergy,
                                                                          energy.maxEnergy);
                         screen_->updateVarezoGameEnergyTimesLabel();
                     }
                 }});
        }
        return;
    }
    if (reply.failed()) {
        lobby().showNotice(kRefused);
        return;
    }
    // Invisible, but above everything and first to get touches, so that nothing can be pressed
    // between the accepted start and the change of scene. It is not taken away here.
    DialogLayer* blocker =
        addTouchBlocker(lobby().getCommonUILayer(), kEverythingPriority, kEverythingZ);
    blocker->setOpacity(0);
    // A run in progress goes straight in. Otherwise the energy animation is played first, and the
    // floor is entered 0.85 s later.
    if (playerInfo().getCurrentPlayerGameVarezoProgressInfo().progressTail3 ==
        GameVarezoProgressInfo::kRunInProgress) {
        enterFloor();
        return;
    }
    screen_->showVarezoGameEnergyConsumeAnimation();
    screen_->runAfter(kEnergyAnimationSeconds, {this, &TowerFlow::enterFloor});
}

void TowerFlow::enterFloor() {
    // The lobby has to be told before the scene is replaced. The battle scene is made from the
    // stored progress, which must be up to date by now.
    lobby().prepareToLeave(View::Lobby);
    goToScene(VarezoGameScene::createFor(playerInfo().getCurrentPlayerGameVarezoProgressInfo()));
}

// Reviving

void TowerFlow::onRelive() {
    // The dark backing belongs to the popup and is taken away in onRevived, together with it.
    lobby().createBlackBackImageOnCommonLayer(kPopupZ);
    auto* popup = VarezoReliveHeroLayer::create(
        currentTowerFloor(playerInfo().getCurrentPlayerGameVarezoProgressInfo()));
    popup->registerRelivebtnClickResponseDelegate({this, &TowerFlow::onReliveChosen});
    relive_ = lobby().getCommonUILayer()->addChild(popup, kPopupZ);
    secondaryLayerAppearAnimation(popup);
}

void TowerFlow::onReliveChosen(Node* button) {
    const PagodaTowerInfo* floor = currentFloorRecord();
    if (floor == nullptr) {
        return;
    }
    // Remembered for the reply, which must take off the price and update the heroes of the same
    // choice.
    revivesAll_ = button->getTag() == VarezoReliveHeroLayer::kReviveAllTag;
    // Filled only when all heroes are revived; the other choice sends an empty list.
    ArrayList<std::uint16_t> heroes;
    if (revivesAll_) {
        for (const std::uint16_t id : playerInfo().getPlayerVarezoGameHeroList()) {
            heroes.add(id);
        }
    }
    const int price =
        revivesAll_ ? floor->VarezoHeroRelivePrice : floor->VarezoHeroRestructuringPrice;
    auto* shop = lobby().flow<ShopFlow>();
    // Without a shop or enough diamonds nothing is sent, and the popup stays open for another
    // choice.
    if (shop == nullptr || !shop->purchases().judgeCurentGameCurrencyWhetherEnoughSupportPurchase(
                               GameRewardType::Diamonds, static_cast<std::uint32_t>(price))) {
        return;
    }
    // Never sent again by itself: the player sees the outcome and decides.
    lobby().requests().send(ClientSendGameVarezoHeroReliveInfoRequest(std::move(heroes)));
}

void TowerFlow::onRevived(const ClientSendGameVarezoHeroReliveInfoResponse& reply) {
    // The popup and its backing go whatever the server answered, so a refusal does not leave them
    // over the screen.
    lobby().deleteBlackBackImageOnCommonLayer();
    if (relive_) {
        relive_->playAnimiateWhenCloseCurrentLayer();
        relive_.reset();
    }
    const PagodaTowerInfo* floor = currentFloorRecord();
    // The reply is tested first, so that accept runs even when the floor has no record. In either
    // case the player's diamonds and heroes stay as they are.
    if (!lobby().requests().accept(reply, ErrorId::kDataOutOfStep) || floor == nullptr) {
        return;
    }
    PlayerInfo& player = playerInfo();
    if (revivesAll_) {
        // The new balance is worked out here from the same floor record that gave the price, so
        // the progress must not be changed before this point.
        player.setDiamond(player.getDiamond() - floor->VarezoHeroRelivePrice);
        player.updateGameVarezoHeroInfoWhenVarezoHeroRelive();
    } else {
        player.setDiamond(player.getDiamond() - floor->VarezoHeroRestructuringPrice);
        player.updateGameVarezoHeroInfoWhenVarezoHeroRestructuring();
    }
    GameVarezoProgressInfo progress = player.getCurrentPlayerGameVarezoProgressInfo();
    // The revived heroes belong to a new run, so the next start plays the energy animation again
    // instead of going straight in.
    progress.progressTail3 = GameVarezoProgressInfo::kNewRun;
    player.setCurrentPlayerGameVarezoProgressInfo(progress);
    lobby().updatePlayerPortraitShowLayerAndMoneyShowLayer();
    // Rebuilds the screen from the progress just stored, without asking the server again. The mark
    // has to be set before the curtain, because showScreen reads it.
    reopens_ = true;
    dropRebuildCurtain();
}

} // namespace grumbleton
