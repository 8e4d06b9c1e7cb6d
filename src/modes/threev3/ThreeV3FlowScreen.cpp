// The 3v3 sign's way in: the first-visit pages, the nickname, the mode's screen with its opening
// and closing, its buttons, and the way into a fight.

#include "app/SceneRouter.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "foundation/Sheets.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "lobby/CommonUILayer.h"
#include "lobby/MainMenuScene.h"
#include "meta/shop/ShopFlow.h"
#include "modes/threev3/Asynchronous3V3FightRecordLayer.h"
#include "modes/threev3/Asynchronous3V3GameScene.h"
#include "modes/threev3/GameAsynchronous3V3InfoLayer.h"
#include "modes/threev3/ThreeV3Flow.h"

namespace grumbleton {
namespace {

using Screen = GameAsynchronous3V3InfoLayer;
using View = GameDisplayerLayerEnum;

constexpr int kScreenZ = 255;
// Gives the closing movement time to play before the curtain drops.
constexpr float kLeavingDelay = 0.4F;

} // namespace

// The steps are chained by callbacks: the first-visit pages, then the nickname, then the request
// for the mode's state. The screen itself appears only after onModeInfo() has accepted the reply
// and the pictures are loaded.
void ThreeV3Flow::open() {
    playSound("SFX_MainMenu_AITraining.mp3");
    lobby().removeGuide();
    lobby().setModeButtonType(RPGUnlockGameModeEnum::Asynchronous3V3);
    lobby().explainOnFirstVisit(PVPModeSelectRoomType::Asynchronous3V3,
                                {this, [this] {
                                     lobby().requireNickname({this, [this] { askModeInfo(); }});
                                 }});
}

void ThreeV3Flow::showScreen() {
    // Comes before the test for an open screen, so the waiting layer that onModeInfo() put up goes
    // away on either path.
    lobby().deleteGameNetworkWaittingLayer();
    if (screen_) {
        return;
    }
    auto* screen = Screen::create(record_);
    // Built hidden under the lobby. revealScreen() makes it visible once the curtain is down, so
    // the change of views is not seen.
    screen->setVisible(false);
    // screen_ is a weak reference and the UI layer holds the screen. Callbacks that run later must
    // therefore test screen_ again.
    screen_ = lobby().getCommonUILayer()->addChild(screen, kScreenZ);
    screen->showGameAsynchronous3V3InfoLayerArmature({"3v3in", "3v3stand01"});
    auto* shop = lobby().flow<ShopFlow>();
    Screen::ClickMap clicks{
        {Screen::kReturn, {this, &ThreeV3Flow::onQuit}},
        {Screen::kSearch, {this, &ThreeV3Flow::onSearchPressed}},
        {Screen::kStart, {this, &ThreeV3Flow::onStartPressed}},
        {Screen::kFightRecords, [this](Node*) { askFightRecords(); }},
        {Screen::kRevenge, {this, &ThreeV3Flow::onRevengePressed}},
        {Screen::kBuyShield, {this, &ThreeV3Flow::onShieldPressed}},
        {Screen::kManual, [this](Node* sender) { lobby().open(LobbyEntry::Manual, sender); }},
        {Screen::kSaveTeam, {this, &ThreeV3Flow::onSaveTeamPressed}},
        {Screen::kHelp,
         [this](Node*) {
             lobby().showGamePlayExplainLayer(PVPModeSelectRoomType::Asynchronous3V3);
         }},
    };
    // The money button and the card button layer belong to the shop's handlers and stay
    // unconnected without it. The map must be complete before the call below, which moves it into
    // the screen.
    if (shop != nullptr) {
        clicks[Screen::kMoney] = {shop, &ShopFlow::onMoneyButtonClicked};
        shop->connect(*screen->getCurrentGameSpecifiedCardBtnInfoLayer());
    }
    screen->registerGameAsynchronous3V3InfoLayerClickResponseDelegate(std::move(clicks));
    lobby().mainMenuLayerBackSpriteAddAnimate(false);
    lobby().setCurrentDisplayerLayerEnum(View::Asynchronous3V3);
    dropCurtain(lobby().getCommonUILayer(), {this, &ThreeV3Flow::revealScreen});
}

// Runs from the curtain's callback with the curtain itself as the argument, which has to be
// removed here. The lobby's menu is hidden before the mode's screen is shown in its place.
void ThreeV3Flow::revealScreen(Node* curtain) {
    curtain->removeFromParent();
    lobby().hideMainMenuLayer();
    lobby().lockScreenAnimitionCompleteAfterCallBack();
    if (screen_) {
        screen_->setVisible(true);
    }
    lobby().getCommonUILayer()->setVisible(true);
    lobby().switchRPGLayerHandleCommomUILayerMenuToInitialPoint();
}

// Closing takes three steps: the closing movement, after a delay the curtain, and leave() behind
// it. The sender is ignored, which lets closeAfterSeasonEnd() pass null.
void ThreeV3Flow::onQuit(Node* /*sender*/) {
    if (!screen_) {
        return;
    }
    playSound(sounds::kCloseWindow);
    screen_->showGameAsynchronous3V3InfoLayerArmature({"3v3out"});
    lobby().runAfter(kLeavingDelay, [this](Node*) {
        dropCurtain(lobby().getCommonUILayer(), {this, &ThreeV3Flow::leave});
    });
}

void ThreeV3Flow::closeAfterSeasonEnd() {
    onQuit(nullptr);
}

void ThreeV3Flow::leave(Node* curtain) {
    curtain->removeFromParent();
    // The screen goes before its sheets are unloaded below, so that it is not left drawing from
    // pictures that have been released.
    removeAndForget(screen_);
    // An opponent lasts for one visit. After reopening, startFight() refuses until a new search
    // has succeeded.
    opponent_.reset();
    lobby().showMainMenuLayer();
    lobby().setCurrentDisplayerLayerEnum(View::Lobby);
    for (const std::string& sheet : sheets_) {
        unloadSheet(sheet);
    }
}

// The screen's buttons

void ThreeV3Flow::onSearchPressed(Node* /*screen*/) {
    searchOpponent();
}

void ThreeV3Flow::onRevengePressed(Node* /*screen*/) {
    if (screen_ == nullptr) {
        return;
    }
    // No selected row means no request. The row's player ID becomes the target of a free search,
    // and takeRevenge() turns away ID 0.
    if (const auto* row = screen_->getCurrentAsynchronous3V3FightSingleRecordSprite()) {
        takeRevenge(row->getPlayerId());
    }
}

/// A fight ends a shield that an attack gave, so the player is asked first.
void ThreeV3Flow::onStartPressed(Node* /*screen*/) {
    // The open screen's copy of the record goes first, and record_ stands in when there is no
    // screen. With 3600 seconds left, a shield from an attack brings up the question, while a
    // bought one goes straight to startFight().
    const Game3V3ModeSelfPlayerInfo shown =
        screen_ ? screen_->getCurrentGame3V3ModeSelfPlayerInfo() : record_;
    if (shown.shieldSeconds != 0 && !shown.royalShield) {
        lobby().showQuestion(ErrorId::kConfirmDropShield, {this, [this] { startFight(); }});
        return;
    }
    startFight();
}

void ThreeV3Flow::onSaveTeamPressed(Node* /*screen*/) {
    if (screen_) {
        saveTeam(screen_->getSelfHeroCardEntries());
    }
}

void ThreeV3Flow::onShieldPressed(Node* /*screen*/) {
    if (screen_) {
        buyShield(screen_->getGameAsynchronous3V3ShildID());
    }
}

// Refreshes the lobby's own display even when the screen is closed, then the screen's counters.
// Both follow the profile, so call it after a payment has been applied.
void ThreeV3Flow::showCounters() {
    lobby().updatePlayerPortraitShowLayerAndMoneyShowLayer();
    if (screen_) {
        const PlayerInfo& player = playerInfo();
        screen_->updateGoldAndDiamondNumberOnGameAsynchronous3V3InfoLayer(
            static_cast<std::uint32_t>(player.getGold()),
            static_cast<std::uint32_t>(player.getDiamond()));
    }
}

// Into the fight

void ThreeV3Flow::onStartMovement(Armature* /*armature*/, MovementEventType event,
                                  const std::string& /*name*/) {
    // Other movement events are ignored: entering on the start event would cut the animation off.
    if (event == MovementEventType::Complete) {
        enterBattle();
    }
}

void ThreeV3Flow::enterBattle() {
    lobby().deleteGameNetworkWaittingLayer();
    // The movement ends some time after the reply, so the screen or the opponent may be gone. The
    // waiting layer has been removed by then, which keeps the lobby usable.
    if (!screen_ || !opponent_) {
        return;
    }
    // Both sides are copied before prepareToLeave(), so the battle is built from values that do
    // not depend on the screen or on opponent_ still being there.
    const Game3V3ModeSelfPlayerInfo own = screen_->getCurrentGame3V3ModeSelfPlayerInfo();
    const Game3V3ModeCounterpartPlayerInfo opponent = *opponent_;
    // The hero in slot 2 decides the loading screen. It is read here because the screen is still
    // known to exist.
    const std::uint16_t loadingHero =
        screen_->getGame3V3ModeSingleHeroInfoBySpecifiedHeroSlotID(2, false).heroID;
    lobby().prepareToLeave(View::Asynchronous3V3);
    useHeroLoadingScreen(loadingHero);
    goToScene(Asynchronous3V3GameScene::create(own, opponent));
}

// The lobby's clock

void ThreeV3Flow::onSecondPassed() {
    if (screen_) {
        screen_->showCurrentPlayerShiedSuplyTimeInfoLabel();
    }
}

// The time away is handed over in one amount, unlike the tick in onSecondPassed(). onAttacked()
// calls the same method with 0 seconds and true.
void ThreeV3Flow::onTimeAway(std::int64_t seconds) {
    if (screen_) {
        screen_->updateShiedSuplyTimeInfoLabelWhenComeBackMainMenuScene(seconds, false);
    }
}

void ThreeV3Flow::onPromptDismissed() {
    if (screen_) {
        screen_->updateAsynchronous3V3GameHeroSlotStatus();
    }
}

void ThreeV3Flow::onRequestTimedOut() {
    if (screen_) {
        // Stops only the animation. The search still counts as unanswered, because the server may
        // have taken it, and a login after this makes onLoggedInAgain() mark its price as unknown.
        screen_->stopSearchNewOpponentAnimation();
    }
}

} // namespace grumbleton
