/*
 * Runs the academy from the lobby: opens and closes its screen, sends the player's requests and
 * applies the server's answers. A request that changes a slot is noted in pending_ before it goes
 * out, and its reply handler reads the slot, hero and usually the price back from there. Handlers
 * change the profile and state_ first, then refresh the menu, and touch sprites last. The screen
 * lives only from the end of loading to the closing curtain, while state_ outlives it, so a reply
 * without a screen still takes effect. Server pushes bring their own ids and leave pending_ alone.
 */
#include "modes/academy/AcademyFlow.h"

#include "app/AccountImport.h"
#include "app/loading/ResourceLoader.h"
#include "base/Log.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/Sheets.h"
#include "foundation/dialogs/Popups.h"
#include "lobby/CommonUILayer.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/MainMenuLayer.h"
#include "lobby/menu/MenuButtons.h"
#include "meta/manual/ManualFlow.h"
#include "meta/manual/ManualScreens.h"
#include "meta/shop/ShopFlow.h"
#include "modes/academy/AcademyGuide.h"
#include "modes/academy/GameAcademyHeroLevelUpLayer.h"
#include "modes/academy/GameAcademyHeroPracticeCompleteGotExpInfoLayer.h"
#include "modes/academy/GameAcademyHeroPracticeDetailInfoLayer.h"
#include "modes/academy/GameAcademyHeroPracticeLayer.h"
#include "modes/academy/GameAcademyHeroSprite.h"
#include "modes/academy/PractisingHeroes.h"
#include "net/AcademyMessages.h"
#include "net/ProgressionMessages.h"
#include "net/ShopMessages.h"

namespace grumbleton {
namespace {

// Shared by the handlers below for replies to the academy's own requests; the slot purchase passes
// a single error id instead, as its reply comes through the shop.
const PromptText kRefusal{ErrorId::kRequestRefused, ErrorId::kGeneralFailure};
constexpr float kGuideDelay = 0.15F;

/// Set while the player, led by the tutorial, has left the academy and not yet reached the story.
bool returnGuidePending = false;

// Does nothing for a hero that has no entry in the player's hero data, so callers need not test
// for one first.
void setPracticeStatus(std::uint16_t heroID, HeroPracticeStatusInfo status) {
    if (HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroID)) {
        hero->setCurrentHeroWhetherPracticeStatusFlag(status);
    }
}

} // namespace

// Ties the academy to the lobby and to the server's messages. The menu button and the return view
// share one handler, so coming back to the academy also asks the server for a fresh slot list
// before the screen opens.
AcademyFlow::AcademyFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offerSign(LobbyEntry::Academy,
                    {.stars = RPGUnlockGameModeEnum::Academy,
                     .lockTip = []() -> const TextList& {
                         // The text is looked up when the tip is needed, not when the flow is
                         // built.
                         return languageText().getAcademyButtonLockTipInfoTxt();
                     },
                     .sound = "SFX_MainMenu_Academy.mp3"});
    lobby.offer(LobbyEntry::Academy,
                {this, [this](Node*) { onResponseGameAcademyModeBtnSpriteClickedEnd(); }});
    lobby.offerReturnView(
        GameDisplayerLayerEnum::Academy,
        {.open = {this, &AcademyFlow::onResponseGameAcademyModeBtnSpriteClickedEnd},
         .carousel = RPGUnlockGameModeEnum::Academy});
    notices().on(this, &AcademyFlow::onReceiveClientGotCurrentGameAcademyInfoEvent);
    notices().on(this, &AcademyFlow::onResponseGameAcademyHeroSlotUpgradeInfoEvent);
    notices().on(this, &AcademyFlow::onResponseGameAcadmyHeroStartPracticeInfoEvent);
    notices().on(this, &AcademyFlow::onResponseGameAcadmyHeroImmediatePracticeCompleteInfoEvent);
    notices().on(this, &AcademyFlow::onResponseGameAcadmyGotAlreadyPracticeCompleteHeroInfoEvent);
    notices().on(this, &AcademyFlow::onResponseClientUseAccelerationPropsConsumeInfoEvent);
    notices().on(this, &AcademyFlow::onResponseServerNoticeClientHeroPracticeCompleteInfoEvent);
    notices().on(this, &AcademyFlow::onResponseServerNoticeClientHeroSlotUnlockInfoEvent);
    notices().on(this, &AcademyFlow::onReceivedHeroLevelUp);
}

// A slot is unlocked by a shop purchase, so its reply does not arrive through notices() like the
// others. The shop routes it by purchase type, which must match the type that unlockSlot sends.
// Without a shop flow nothing is registered, and unlockSlot sends nothing either.
void AcademyFlow::onMenuBuilt() {
    if (auto* shop = lobby().flow<ShopFlow>()) {
        shop->purchases().registerReplyHandler(
            PlayerBoughtType::AcademySlot,
            {this, &AcademyFlow::handleClientGotServerGameAcademyRMBUnlockHeroSlotEvent});
    }
    updateAcademyHeroPracticeStatus();
}

// Brings the menu in line with the practice state: either the practising heroes are shown, or an
// unlocked academy button carries the "nobody" figure. Without a menu there is nothing to update;
// onMenuBuilt runs this again once there is one.
void AcademyFlow::updateAcademyHeroPracticeStatus() {
    MainMenuLayer* menu = lobby().getMainMenuLayer();
    if (menu == nullptr) {
        return;
    }
    MenuButton* academy = menu->getButton(LobbyEntry::Academy);
    // showPractisingHeroes both draws the heroes and counts them, so it stands first in the test:
    // the other way round, a locked button would skip the drawing. With two heroes practising the
    // figure is removed; with none and an unlocked button it is added.
    if (showPractisingHeroes(*menu->getUnderlay()) > 0 || academy->getIsBtnLock()) {
        // Passing null clears the figure, which lets the getFigure test below add it again later.
        // That same test keeps repeated calls from stacking a second figure on the button.
        menu->setFigure(LobbyEntry::Academy, nullptr);
    } else if (menu->getFigure(LobbyEntry::Academy) == nullptr) {
        menu->setFigure(LobbyEntry::Academy,
                        addNode(academy, Armature::create("college_nobody"),
                                {academy->getWidth() / 2 - 23, academy->getHeight() + 15},
                                {.scale = 0.9F, .z = 1, .tag = kAcademyFigureTag}));
    }
}

// To be called after a change to state_ or to a hero's practice status, once both are up to date,
// since the menu is redrawn from here.
void AcademyFlow::changed() {
    updateAcademyHeroPracticeStatus();
}

// Takes the time spent away off the running practices. The open screen keeps countdown labels of
// its own, so it is told the same number of seconds; otherwise labels and state_ would drift
// apart.
void AcademyFlow::onTimeAway(std::int64_t seconds) {
    state_.countDown(seconds);
    if (screen_) {
        screen_->updateGameAcademyHeroPracticeCountdownLabelWhenComeBackMainMenuScene(
            static_cast<long>(seconds));
    }
}

// Leaves the proposed view as it is; the academy has no view of its own to put in its place.
void AcademyFlow::chooseReturnView(GameDisplayerLayerEnum& /*view*/) {}

bool AcademyFlow::isReturnGuidePending() {
    return returnGuidePending;
}

// The id of the slot in view, or 0 when there is no screen or no current slot. Ids start at 1, as
// the price lookup by slotID - 1 further down shows, so 0 cannot be mistaken for a real slot.
std::uint8_t AcademyFlow::currentSlotID() const {
    const GameAcademyHeroSlotSprite* slot =
        screen_ ? screen_->getCurrentGameAcademyHeroSlotSprite() : nullptr;
    return slot != nullptr ? slot->getCurrentGameAcademySingleHeroSlotInfo().slotID : 0;
}

// Copies the slot from state_ into its sprite and returns the sprite. Call it after changing
// state_, or the sprite receives the old values. A result that is not null also proves that
// screen_ is set, which is why callers then use screen_ without testing it. The sprite is returned
// even when state_ does not have the slot; it then keeps what it had.
GameAcademyHeroSlotSprite* AcademyFlow::syncSlot(std::uint8_t slotID) {
    GameAcademyHeroSlotSprite* sprite =
        screen_ ? screen_->getGameAcademyHeroSlotSpriteBySpecifiedHeroSlotID(slotID) : nullptr;
    if (const AcademyState::Slot* slot = state_.slot(slotID);
        sprite != nullptr && slot != nullptr) {
        sprite->setCurrentGameAcademySingleHeroSlotInfo(*slot);
    }
    return sprite;
}

// Entering and leaving

void AcademyFlow::onResponseGameAcademyModeBtnSpriteClickedEnd() {
    // The tutorial's operation is reported only when a guide step was really there to remove, so
    // an ordinary visit does not count as one.
    if (lobby().removeGuide()) {
        gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(PlayerOperation::AcademyOpened);
    }
    // Tells the reply handler that this list was asked for in order to open the screen. It must be
    // set before sending; a retry repeats only the request and finds the flag still set.
    isOpening_ = true;
    onSendClientGotCurrentGameAcademyInfoRequestEvent();
}

// Maps the screen's events to requests. Each callback asks for the current slot when it runs, so
// one map serves all slots. The node passed along differs by event: the practice dialog for
// StartPractice, the clicked counter for Currency and the item's button for SpeedUp.
std::map<GameAcademyHeroPracticeLayerClickResponseEventEnum, NodeCallback> AcademyFlow::clickMap() {
    using Event = GameAcademyHeroPracticeLayerClickResponseEventEnum;
    return {
        {Event::Leave, {this, [this](Node*) { onResponseGameAcadmyQuitBtnClickedEnd(); }}},
        {Event::Upgrade, {this, [this](Node*) { upgradeSlot(currentSlotID()); }}},
        {Event::Unlock, {this, [this](Node*) { unlockSlot(currentSlotID()); }}},
        {Event::StartPractice,
         {this,
          [this](Node* node) {
              // The cast is unchecked: the screen has to send this event with the practice dialog
              // itself as the node, not with the button inside it.
              const auto* dialog = static_cast<GameAcademyHeroPracticeDetailInfoLayer*>(node);
              startPractice(currentSlotID(), screen_->getPlayerTemporarySelectNeedPracticeHeroID(),
                            dialog->getSelectedHour(), dialog->getRewardInfoType());
          }}},
        {Event::FinishNow, {this, [this](Node*) { finishNow(currentSlotID()); }}},
        {Event::Collect,
         {this,
          [this](Node*) {
              // The currency chosen for collecting lives in the completion dialog, so without that
              // dialog nothing is sent.
              if (GameAcademyHeroPracticeCompleteGotExpInfoLayer* dialog =
                      screen_->getCompletionDialog()) {
                  collect(currentSlotID(), dialog->getRewardInfoType());
              }
          }}},
        {Event::Currency,
         {this, [this](Node* counter) { lobby().open(LobbyEntry::Money, counter); }}},
        {Event::SpeedUp,
         {this,
          [this](Node* button) {
              // The button's tag holds the item's minutes. A button tagged 60 asks for a 60-minute
              // item; the value has to fit in 16 bits.
              useSpeedUpItem(currentSlotID(), static_cast<std::uint16_t>(button->getTag()));
          }}},
    };
}

// Runs when the pictures are loaded. The waiting layer goes first, even if a screen already
// exists, because the reply handler put it up before loading. The new screen stays invisible until
// the curtain's callback, so the player does not see it appear over the menu.
void AcademyFlow::showGameAcademyHeroPracticeLayer() {
    lobby().getCommonUILayer()->removeNetTransLayer();
    if (screen_) {
        return;
    }
    screen_ = GameAcademyHeroPracticeLayer::create(state_);
    screen_->registerGameAcademyHeroPracticeLayerClickResponseDelegate(clickMap());
    screen_->registerHeroPageOpener(heroPageOpener());
    screen_->setVisible(false);
    lobby().getCommonUILayer()->addChild(screen_.get(), 255);
    lobby().mainMenuLayerBackSpriteAddAnimate(false);
    dropCurtain(lobby().getCommonUILayer(),
                {this, &AcademyFlow::animitionAfterEnteGameAcademyHeroPracticeLayer});
    lobby().setCurrentDisplayerLayerEnum(GameDisplayerLayerEnum::Academy);
}

// Swaps menu and academy behind the curtain. The screen is tested again because it may have been
// removed since the curtain was dropped.
void AcademyFlow::animitionAfterEnteGameAcademyHeroPracticeLayer(Node* curtain) {
    curtain->removeFromParent();
    lobby().hideMainMenuLayer();
    lobby().lockScreenAnimitionCompleteAfterCallBack();
    if (screen_) {
        screen_->setVisible(true);
        screen_->showGameAcademyHeroPracticeLayerHeroSlotStatusTipInfo(
            GameAcademyStatusTip::RowHint);
    }
    lobby().getCommonUILayer()->setVisible(true);
    lobby().switchRPGLayerHandleCommomUILayerMenuToInitialPoint();
    if (academyGuideHeroPracticeLevel() == 1 && isAcademyGuideRunning()) {
        // Clicks are switched off until the tutorial step starts, so the player cannot act in
        // between. If the screen is gone by then, the step's handler switches them on again.
        gameData().setMarkCurrentGameWhetherResponseClickEventFlag(false);
        lobby().runAfter(0, {this, [this](Node*) {
                                 handleForcedGuidPlayerToGameAcademyPracticeHeroOnGameAcademy();
                             }});
    }
}

// Returns an empty function when the manual or its screens are not there, so the screen has to
// test it before calling. The returned function looks both up again on each call, as they may have
// gone since the screen was built.
std::function<void(std::uint16_t)> AcademyFlow::heroPageOpener() {
    auto* manual = lobby().flow<ManualFlow>();
    if (manual == nullptr || manual->screens() == nullptr) {
        return {};
    }
    return [this](std::uint16_t heroID) {
        if (auto* pages = lobby().flow<ManualFlow>();
            pages != nullptr && pages->screens() != nullptr) {
            pages->screens()->showHeroPage(heroID);
        }
    };
}

void AcademyFlow::onResponseGameAcadmyQuitBtnClickedEnd() {
    playSound(sounds::kCloseWindow);
    // Level 1 marks the tutorial's first part, which is played inside the academy. Leaving at
    // another level while the guide runs means that the next step is on the main menu.
    if (academyGuideHeroPracticeLevel() != 1 && isAcademyGuideRunning()) {
        returnGuidePending = true;
    }
    dropCurtain(
        lobby().getCommonUILayer(),
        {this, &AcademyFlow::exitGameAcademyHeroPracticeLayerBackMainLayerPlayeAnimitionCallBack});
}

void AcademyFlow::exitGameAcademyHeroPracticeLayerBackMainLayerPlayeAnimitionCallBack(
    Node* curtain) {
    // Clears screen_ as well as removing the node, so replies that arrive later see that there is
    // no screen. It comes before the sheets are unloaded, as the screen's sprites use their
    // pictures.
    removeAndForget(screen_);
    // The exchange empties sheets_ while the old names are walked through, so a sheet is not
    // unloaded twice if this runs again before the next load.
    for (const std::string& sheet : std::exchange(sheets_, {})) {
        unloadSheet(sheet);
    }
    lobby().setCurrentDisplayerLayerEnum(GameDisplayerLayerEnum::Lobby);
    lobby().showMainMenuLayer();
    curtain->removeFromParent();
    lobby().removeGuide();
    if (academyGuideHeroPracticeLevel() != 1 && isAcademyGuideRunning()) {
        // Input stays off while the carousel turns to the story button; the step that points at
        // the button follows after kGuideDelay.
        gameData().setMarkCurrentGameWhetherResponseClickEventFlag(false);
        if (ModeCarousel* carousel = lobby().getCarousel()) {
            carousel->moveBtnForType(RPGUnlockGameModeEnum::Story);
        }
        lobby().runAfter(kGuideDelay,
                         {this, [this](Node*) {
                              handleGameAcademyReturnBtnForcedGuidClickRPGBtnOnMainMenuScene();
                          }});
    }
}

// The tutorial

void AcademyFlow::handleForcedGuidPlayerToGameAcademyPracticeHeroOnGameAcademy() {
    // This runs a moment after it was scheduled, and the screen may have closed meanwhile. No step
    // will be shown then, so clicks must be switched on again here or the player would be stuck.
    if (!screen_) {
        gameData().setMarkCurrentGameWhetherResponseClickEventFlag(true);
        return;
    }
    lobby().showGuide("ForcedGuidClickGameAcademyHeroSoltBtn",
                      {this, [this](Node*) {
                           // The player answers the step at some later time, so the screen is
                           // tested once more.
                           if (!screen_) {
                               return;
                           }
                           GameAcademyHeroSlotSprite* slot =
                               screen_->getCurrentGameAcademyHeroSlotSprite();
                           if (slot != nullptr) {
                               // Both halves of a touch are played, begin and then end, so the
                               // slot reacts just as it does to a real tap.
                               screen_->onResponseGameAcademyHeroSlotSpriteClickedBegin(slot);
                               screen_->onResponseGameAcademyHeroSlotSpriteClickedEnd(slot);
                           }
                       }});
}

void AcademyFlow::handleForcedGuidClickGameAcademyKingLeoHerPracticeGotExpBtnOnGameAcademy() {
    if (screen_) {
        screen_->handleForcedGuidClickGameAcademyKingLeoHeroSpriteOnGameAcademy();
    }
}

void AcademyFlow::handleGameAcademyReturnBtnForcedGuidClickRPGBtnOnMainMenuScene() {
    // Cleared when the step toward the story is put up, not when the player follows it; from here
    // on isReturnGuidePending answers false.
    returnGuidePending = false;
    // The step itself is the sender, so that the map opens at the newest stage; the story's
    // entry takes the step away.
    lobby().showGuide("ForcedGuidClickGameRPGBtn",
                      {this, [this](Node* step) { lobby().open(LobbyEntry::Story, step); }});
}

// Sending

bool AcademyFlow::canPay(SingleRewardInfo price) {
    auto* shop = lobby().flow<ShopFlow>();
    // Free and zero prices pass even without a shop. Any other price needs the shop's check of the
    // balance, so a price of 50 diamonds fails when there is no shop flow.
    return price.currencyType == GameRewardType::Free || price.currencyValue == 0 ||
           (shop != nullptr &&
            shop->purchases().judgeCurentGameCurrencyWhetherEnoughSupportPurchase(price));
}

// Tests the price, notes the request and sends it. There is one pending_ for all requests, so a
// new one overwrites the last, and a handler must read what belongs to its own request. A price
// that cannot be paid leaves pending_ as it was. False means that nothing was sent.
bool AcademyFlow::send(const TelegramBase& request, Pending pending) {
    if (!canPay(pending.price)) {
        return false;
    }
    pending_ = pending;
    return lobby().requests().send(request);
}

void AcademyFlow::onSendClientGotCurrentGameAcademyInfoRequestEvent() {
    lobby().requests().send(
        ClientGotServerAcademyInfoRequest{},
        {.retry = {this, &AcademyFlow::onSendClientGotCurrentGameAcademyInfoRequestEvent}});
}

// Here a Free price stops the request, although canPay would let it through: an upgrade is sent
// only when it has a real price. An unknown slot takes the default price into the same test.
void AcademyFlow::upgradeSlot(std::uint8_t slotID) {
    const AcademyState::Slot* slot = state_.slot(slotID);
    const SingleRewardInfo price =
        slot != nullptr ? AcademyState::upgradePrice(*slot) : SingleRewardInfo{};
    if (price.currencyType != GameRewardType::Free) {
        send(ClientSendServerBookRoomUpgradeInfoRequest(slotID),
             {.slotID = slotID, .price = price});
    }
}

void AcademyFlow::unlockSlot(std::uint8_t slotID) {
    const SingleRewardInfo price = AcademyState::unlockPrice(slotID);
    auto* shop = lobby().flow<ShopFlow>();
    // The shop sends this purchase, so send() is not used and its two duties are done by hand: the
    // price test here, and filling pending_ just before the request.
    if (shop == nullptr || price.currencyType == GameRewardType::Free || !canPay(price)) {
        return;
    }
    pending_ = {.slotID = slotID, .price = price};
    // The slot's id serves as the product id, and the purchase type leads the reply to the handler
    // registered in onMenuBuilt.
    shop->purchases().sendBuyProductRequest(PlayerBoughtType::AcademySlot,
                                            PlayerBoughtType::PayDiamonds, slotID);
}

// Hours and currency are kept in pending_ besides the price, because state_ is told of the
// practice only when the server agrees and takes both from there.
void AcademyFlow::startPractice(std::uint8_t slotID, std::uint16_t heroID, std::uint8_t hours,
                                GameRewardType currency) {
    send(ClientSendServerHeroStartReadBookInfoRequest(slotID, heroID, hours, currency),
         {.slotID = slotID,
          .heroID = heroID,
          .hours = hours,
          .currency = currency,
          .price = AcademyState::practicePrice(hours, currency)});
}

// The price here serves only to test whether the player can pay. The amount taken from the profile
// comes with the reply, as the practice goes on running down meanwhile.
void AcademyFlow::finishNow(std::uint8_t slotID) {
    const AcademyState::Slot* slot = state_.slot(slotID);
    if (slot != nullptr) {
        send(ClientSendServerHeroInstantlyFinishReadBookInfoRequest(slotID,
                                                                    GameRewardType::Diamonds),
             {.slotID = slotID, .heroID = slot->heroID, .price = AcademyState::finishPrice(*slot)});
    }
}

// The price depends on both the slot and the currency picked in the dialog. The hero's id is noted
// now, so the reply can still find the hero whatever has become of the slot.
void AcademyFlow::collect(std::uint8_t slotID, GameRewardType currency) {
    const AcademyState::Slot* slot = state_.slot(slotID);
    if (slot != nullptr) {
        send(ClientSendServerGetFinishedReadBookHeroInfoRequest(slotID, currency),
             {.slotID = slotID,
              .heroID = slot->heroID,
              .currency = currency,
              .price = AcademyState::collectPrice(*slot, currency)});
    }
}

// Minutes both name the item in the request and tell the reply handler how much time to take off.
// No price is given, since the item itself is what gets used up.
void AcademyFlow::useSpeedUpItem(std::uint8_t slotID, std::uint16_t minutes) {
    send(ClientSendAccelerationPropsConsumeInfoRequest(slotID, minutes),
         {.slotID = slotID, .minutes = minutes});
}

// Replies

void AcademyFlow::onReceiveClientGotCurrentGameAcademyInfoEvent(
    const ClientGotServerAcademyInfoResponse& reply) {
    // Read and cleared before the reply is judged. Otherwise a refused opening would leave the
    // flag set, and a later reply could open the screen unasked.
    const bool isOpening = std::exchange(isOpening_, false);
    if (!lobby().requests().accept(reply, kRefusal)) {
        return;
    }
    state_.replace(reply);
    // From now on pushes may look up slots in state_; before the first accepted list they change
    // no slot.
    isKnown_ = true;
    changed();
    // The screen needs a slot to show; a reply without one has been logged.
    if (isOpening && !screen_ && !state_.slots().empty()) {
        lobby().getCommonUILayer()->showNetTransLayer();
        LoadList list = LoadList::ofPictureList("AcademyLayerLoadImageResourceNameList");
        // The names are copied before the list is moved into the loader, since they are needed to
        // unload the sheets on leaving.
        sheets_ = list.images;
        lobby().loader().start(std::move(list),
                               {this, &AcademyFlow::showGameAcademyHeroPracticeLayer});
    }
}

// Writes the profile's balances to the screen, so it has to come after the payment in each
// handler.
void AcademyFlow::refreshCounters() {
    if (screen_) {
        screen_->updateGoldAndDiamondNumberOnGameManualSingleHeroInfoLayer(
            static_cast<unsigned>(playerInfo().getGold()),
            static_cast<unsigned>(playerInfo().getDiamond()));
    }
}

void AcademyFlow::onResponseGameAcademyHeroSlotUpgradeInfoEvent(
    const ClientSendServerBookRoomUpgradeInfoResponse& reply) {
    if (!lobby().requests().accept(reply, kRefusal)) {
        return;
    }
    // Charges the price noted at sending; the reply is only asked whether the request succeeded.
    payFromProfile(pending_.price.currencyType, pending_.price.currencyValue);
    state_.upgraded(pending_.slotID);
    refreshCounters();
    changed();
    GameAcademyHeroSlotSprite* slot =
        screen_ ? screen_->getGameAcademyHeroSlotSpriteBySpecifiedHeroSlotID(pending_.slotID)
                : nullptr;
    if (slot == nullptr) {
        return;
    }
    slot->handleGameAcademyHeroSlotSpriteLevelUpCompletedAnimation();
    // An upgrade can be bought while a hero is being chosen. The chosen hero is then kept in the
    // slot and the dialog is rebuilt for the slot's level; without the dialog the slot is shown as
    // open and empty.
    if (GameAcademyHeroPracticeDetailInfoLayer* practice = screen_->getPracticeDialog()) {
        slot->showGameAcademyHeroSelectHeroStatusInfo(
            screen_->getPlayerTemporarySelectNeedPracticeHeroID(), true);
        practice->createCurrentPracticeInfolayer(
            slot->getCurrentGameAcademySingleHeroSlotInfo().slotLevel);
    } else {
        slot->showGameAcademyHeroSlotAlreadyCompleteUnlockNoHeroPracticeStatusInfo(true);
    }
}

void AcademyFlow::handleClientGotServerGameAcademyRMBUnlockHeroSlotEvent(
    const BuyProductResponse& reply) {
    if (!lobby().requests().accept(reply, ErrorId::kRequestRefused)) {
        return;
    }
    // The balance was tested with the whole diamonds and pays the price as the table has it.
    const ArrayList<GameAcademyHeroSlotDetailInfo>& details =
        gameData().modes().getGameAcademyHeroSlotDetailInfoArrayList();
    // Slot 1 is entry 0 of the table. A slot beyond its end costs nothing here instead of reading
    // outside the list.
    const float price = details.hasIndex(pending_.slotID - 1)
                            ? details.at(pending_.slotID - 1).AcademyHeroSlotUnlockCurrencyValue
                            : 0.0F;
    PlayerInfo& player = playerInfo();
    // The price may have a fraction, and the cast drops what is left of it: 100 diamonds less 29.5
    // gives 70.5, stored as 70. The maximum keeps the balance from falling below zero.
    player.setDiamond(
        std::max(0, static_cast<int>(static_cast<float>(player.getDiamond()) - price)));
    gameData().updateGameServerFirstChargeDetailInfo(FirstChargeCommodityEnum::AcademySlot,
                                                     pending_.slotID);
    state_.opened(pending_.slotID, true);
    refreshCounters();
    changed();
    if (GameAcademyHeroSlotSprite* slot = syncSlot(pending_.slotID)) {
        slot->showGameAcademyHeroSlotAlreadyCompleteUnlockNoHeroPracticeStatusInfo(false);
        slot->handleGameAcademyHeroSlotSpriteUnlockCompletedAnimation();
    }
}

void AcademyFlow::onResponseGameAcadmyHeroStartPracticeInfoEvent(
    const ClientSendServerHeroStartReadBookInfoResponse& reply) {
    if (!lobby().requests().accept(reply, kRefusal)) {
        return;
    }
    payFromProfile(pending_.price.currencyType, pending_.price.currencyValue);
    state_.started(pending_.slotID, pending_.heroID, pending_.hours, pending_.currency);
    // Set before changed(), so the menu is refreshed with the hero already practising.
    setPracticeStatus(pending_.heroID, HeroPracticeStatusInfo::Practising);
    refreshCounters();
    changed();
    if (GameAcademyHeroSlotSprite* slot = syncSlot(pending_.slotID)) {
        slot->showGameAcademyHeroSlotHeroPracticeStatusInfo();
        if (GameAcademyHeroSprite* card =
                screen_->getGameAcademyHeroSpriteBySpecifiedHeroID(pending_.heroID)) {
            card->updateCurrentHero();
        }
        // The dialog has done its work once the practice runs, so it is closed through the handler
        // of its own close button; null stands in for the button.
        screen_->onResponseGameAcademyHeroPracticeDetailInfoLayerCloseBtnClickedEnd(nullptr);
        screen_->handleHeroStratPracticeShowGameAccelerationPropsDetailInfoNode();
    }
}

void AcademyFlow::onResponseGameAcadmyHeroImmediatePracticeCompleteInfoEvent(
    const ClientSendServerHeroInstantlyFinishReadBookInfoResponse& reply) {
    if (!lobby().requests().accept(reply, kRefusal)) {
        return;
    }
    // What the server charged, whatever the client estimated.
    payFromProfile(reply.currency, reply.pricePaid);
    state_.finished(pending_.slotID);
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(pending_.heroID);
    // Only a practising hero becomes finished. If the server's own notice came first, the status
    // is Finished already, and a hero who has since become Idle is not pulled back.
    if (hero != nullptr &&
        hero->getCurrentHeroWhetherPracticeStatusFlag() == HeroPracticeStatusInfo::Practising) {
        setPracticeStatus(pending_.heroID, HeroPracticeStatusInfo::Finished);
    }
    refreshCounters();
    changed();
    if (GameAcademyHeroSlotSprite* slot = syncSlot(pending_.slotID)) {
        slot->handleGameAcademyHeroSlotSpriteHeroSlotSpriteImmediatelyCompletedAnimation();
        slot->showGameAcademyHeroSlotHeroPracticeAlreadyCompleteStatusInfo();
        screen_->updateHeroPracticeProgressTimerWhenHeroImmediatePracticeCompleteSucceed();
        screen_->handleHeroPracticeCompleteShowGotExpInfoNode();
    }
}

void AcademyFlow::onResponseGameAcadmyGotAlreadyPracticeCompleteHeroInfoEvent(
    const ClientSendServerGetFinishedReadBookHeroInfoResponse& reply) {
    // Runs before the reply is judged, so a refusal gets the short screen lock too.
    lobby().showlockScreenAnimition(0.15F);
    if (!lobby().requests().accept(reply, kRefusal)) {
        return;
    }
    // The dialog animates from the experience that the hero had.
    if (GameAcademyHeroPracticeCompleteGotExpInfoLayer* dialog =
            screen_ ? screen_->getCompletionDialog() : nullptr) {
        dialog->playSuccessReceiveExpAnimation(reply.practiceLevel);
    }
    payFromProfile(pending_.price.currencyType, pending_.price.currencyValue);
    if (HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(pending_.heroID)) {
        hero->setCurrentHeroPracticeLevel(reply.practiceLevel);
        hero->setCurrentHeroPracticeExperience(reply.practiceExperience);
        hero->setCurrentHeroPracticeMaxExperience(reply.practiceMaxExperience);
        // The hero is free for another practice from here on; the slot itself is emptied by
        // collected() below.
        hero->setCurrentHeroWhetherPracticeStatusFlag(HeroPracticeStatusInfo::Idle);
    }
    importLordship(reply.lordship, playerInfo());
    state_.collected(pending_.slotID);
    refreshCounters();
    changed();
    if (GameAcademyHeroSlotSprite* slot = syncSlot(pending_.slotID)) {
        slot->showGameAcademyHeroSlotAlreadyCompleteUnlockNoHeroPracticeStatusInfo(false);
    }
    if (screen_) {
        screen_->removeChildByTag(GameAcademyHeroPracticeLayer::kGuideTag);
    }
}

void AcademyFlow::onResponseClientUseAccelerationPropsConsumeInfoEvent(
    const ClientSendAccelerationPropsConsumeInfoResponse& reply) {
    // The wait is ended directly instead of through accept(), so a failure returns without passing
    // kRefusal on, and neither state_ nor the screen changes.
    lobby().requests().finish();
    if (reply.failed()) {
        return;
    }
    state_.usedSpeedUpItem(pending_.slotID, pending_.minutes);
    changed();
    if (screen_) {
        // Hands the shortened practice to the sprite before the screen updates its display of the
        // items; the returned sprite is not needed.
        syncSlot(pending_.slotID);
        screen_->updateAccelerationPropsDisplayWhenAccelerationPropsUseSucceed(pending_.minutes);
    }
}

// Pushes. The scene has already marked the hero's practice finished and queued its prompt.

void AcademyFlow::onResponseServerNoticeClientHeroPracticeCompleteInfoEvent(
    const ServerSendClientHeroFinishedReadBookResponse& message) {
    if (message.failed()) {
        return;
    }
    // Taken before the state changes and read again afterwards for its id, so finishedHero() has
    // to leave the slots where they are in memory. A null slot, for an unknown hero or before the
    // first list, still lets the menu refresh.
    const AcademyState::Slot* slot = isKnown_ ? state_.slotOfHero(message.heroID) : nullptr;
    if (isKnown_) {
        state_.finishedHero(message.heroID);
    }
    changed();
    GameAcademyHeroSlotSprite* sprite = slot != nullptr ? syncSlot(slot->slotID) : nullptr;
    if (sprite == nullptr) {
        return;
    }
    sprite->showGameAcademyHeroSlotHeroPracticeAlreadyCompleteStatusInfo();
    // A slot hidden behind another slot's view stays hidden; the one in view shows its end.
    if (screen_->getMarkCurrentWhetherGameAcademySelectHeroFlag() &&
        sprite != screen_->getCurrentGameAcademyHeroSlotSprite()) {
        // Opacity alone would leave the hidden slot open to touches, so they are switched off as
        // well. Cascading makes the slot's children vanish along with it.
        sprite->setGameAcademyHeroSlotSpriteIsCanTouch(false);
        sprite->setCascadeOpacityEnabled(true);
        sprite->setOpacity(0);
    } else {
        sprite->handleGameAcademyHeroSlotSpriteHeroSlotSpriteImmediatelyCompletedAnimation();
    }
}

void AcademyFlow::onResponseServerNoticeClientHeroSlotUnlockInfoEvent(
    const ServerSendClientBookRoomUpgradedResponse& message) {
    if (message.failed() || !isKnown_) {
        return;
    }
    const AcademyState::Slot* before = state_.slot(message.slotID);
    // Level 0 means closed. A slot that is already open, perhaps because it was bought or the news
    // came twice, is left alone, so its level and practice are not reset. Only a slot missing from
    // state_ is logged.
    if (before == nullptr || before->slotLevel != 0) {
        if (before == nullptr) {
            logWarning("The academy has no slot {} to open; the news is skipped", message.slotID);
        }
        return;
    }
    // The flag is false here and true after a purchase, which tells state_ the two ways of opening
    // apart.
    state_.opened(message.slotID, false);
    changed();
    if (GameAcademyHeroSlotSprite* slot = syncSlot(message.slotID)) {
        slot->handleGameAcademyHeroSlotSpriteUnlockCompletedAnimation();
        slot->showGameAcademyHeroSlotAlreadyCompleteUnlockNoHeroPracticeStatusInfo(false);
    }
}

} // namespace grumbleton
