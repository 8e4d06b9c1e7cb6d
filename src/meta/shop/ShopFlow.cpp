/*
 * Joins the shop's parts to the lobby: it builds them around one shared `Purchases`, offers their
 * entries and passes clicks on to them. It also counts down the membership and tells the shop of
 * VIP news. The special-card screen opens and closes behind a curtain, with the actual switch made
 * in the curtain's callback. Throughout, the lobby's current view must match the screen in front,
 * so the steps that change screens set it as well.
 */
#include "meta/shop/ShopFlow.h"

#include <algorithm>
#include <utility>

#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/PlayerPortraitShowLayer.h"
#include "meta/manual/ManualFlow.h"
#include "meta/manual/ManualScreens.h"
#include "meta/shop/cards/GameSpecifiedCardBtnInfoLayer.h"
#include "meta/shop/cards/SpecialCardBuySprite.h"
#include "meta/shop/cards/SpecialCardConfigLayer.h"
#include "meta/shop/dialog/ShopScreen.h"
#include "meta/shop/offers/OfferScreen.h"
#include "net/ProgressionMessages.h"
#include "widgets/GameSpecifiedCardUseTimesSprite.h"

namespace grumbleton {

// `purchases_` is declared before the parts that borrow it, so it is built first and destroyed
// after them. Reordering the members would hand out a reference to an object not yet built.
ShopFlow::ShopFlow(MainMenuScene& lobby)
    : LobbyFlow(lobby),
      purchases_(lobby, notices()),
      energy_(purchases_, notices()),
      cards_(purchases_, notices()),
      shop_(std::make_unique<ShopScreen>(lobby, purchases_,
                                         Callback<>(this, &ShopFlow::showSpecifiedCardInfoLayer),
                                         Callback<>(this, &ShopFlow::openManualFromShop))),
      offers_(std::make_unique<OfferScreen>(lobby, purchases_, notices())) {
    purchases_.setOnCurrencyDialogToggled({this, &ShopFlow::onCurrencyDialogToggled});
    lobby.offer(LobbyEntry::Shop, {shop_.get(), &ShopScreen::onShopButtonClicked});
    lobby.offer(LobbyEntry::Promotions,
                {offers_.get(), &OfferScreen::showGameFirstChargeInfoLayer});
    lobby.offer(LobbyEntry::Money, {this, &ShopFlow::onMoneyButtonClicked});
    lobby.offer(LobbyEntry::SpecialCards, {this, &ShopFlow::showSpecifiedCardInfoLayer});
    lobby.offerReturnView(GameDisplayerLayerEnum::ShopToSpecialCards,
                          {.open = {this, &ShopFlow::showSpecifiedCardInfoLayer}});
    notices().on(this, &ShopFlow::onVipNews);
}

// Defined here, where `ShopScreen` and `OfferScreen` are complete types, as their
// `std::unique_ptr` members need for deletion.
ShopFlow::~ShopFlow() = default;

void ShopFlow::onBoostsCountedDown() {
    countMembershipDown(1);
    shop_->onBoostsCountedDown();
}

void ShopFlow::onTimeAway(std::int64_t seconds) {
    // The boosts have been counted down by then, with the membership's first minute.
    constexpr std::int64_t kMinute = 60;
    // Rounds up to whole minutes and leaves out the one already counted: 60 seconds give 0, 61
    // give 1 and 150 give 2. Zero seconds give -1, which `countMembershipDown` ignores.
    countMembershipDown((seconds + kMinute - 1) / kMinute - 1);
}

void ShopFlow::countMembershipDown(std::int64_t minutes) {
    PlayerInfo& player = playerInfo();
    if (minutes <= 0 ||
        player.getPlayerCurrentMembershipEnumValue() == GamePlayerMemberShipRole::None) {
        return;
    }
    // The subtraction is done in signed 64 bits, so 5 minutes left after 8 away make -3 and then
    // 0, where unsigned arithmetic would wrap to a huge time.
    const std::int64_t left =
        std::max<std::int64_t>(0, player.getPlayerCurrentMembershipSurplusTime() - minutes);
    player.setPlayerCurrentMembershipSurplusTime(static_cast<std::uint32_t>(left));
    // The role is cleared before the portrait layer is called, so whatever it reads from the
    // profile is already up to date.
    if (left == 0) {
        player.setPlayerCurrentMembershipEnumValue(GamePlayerMemberShipRole::None);
        lobby()
            .getCommonUILayer()
            ->getPlayerPortraitLayer()
            ->creatGameBufferSpriteDisplayInterface();
    }
}

void ShopFlow::onVipNews(const GotServerPlayerVIPLevelUpdateInfoResponse& news) {
    if (!news.failed()) {
        shop_->onVipChanged();
    }
}

void ShopFlow::openManualFromShop() {
    // Does nothing unless the manual's flow and its screens both exist. The way back is set before
    // the manual opens.
    if (const ManualFlow* manual = lobby().flow<ManualFlow>(); manual && manual->screens()) {
        manual->screens()->setReturnsToShop(true);
        lobby().open(LobbyEntry::Manual);
    }
}

void ShopFlow::connect(GameSpecifiedCardBtnInfoLayer& button) {
    button.registerGameSpecifiedCardBtnInfoLayerClickResponseDelegate(
        {this, &ShopFlow::onMoneyButtonClicked},
        {this, &ShopFlow::handleBoughtSpecifiedCardBtnSpriteClickedEvent});
}

void ShopFlow::onMoneyButtonClicked(Node* button) {
    // Both kinds of counter share this handler, and the button's parent tells them apart. A null
    // button goes to the currency dialog, which accepts null.
    if (button != nullptr &&
        dynamic_cast<GameSpecifiedCardUseTimesSprite*>(button->getParent()) != nullptr) {
        cards_.handleBoughtSpecifiedCardUseTimesBtnSpriteClickedEvent();
    } else {
        purchases_.diamondConvertGoldBtnClickedEnd(button);
    }
}

void ShopFlow::handleBoughtSpecifiedCardBtnSpriteClickedEvent(Node* tile) {
    // Nodes that are not card tiles, null included, are ignored.
    if (auto* selected = dynamic_cast<SpecialCardBuySprite*>(tile)) {
        const CardId card = selected->getSpecifiedCardID();
        SpecialCardConfigLayer* screen = selected->getLy();
        // The callback captures the screen and the card id by value, so it doesn't need the tile
        // again.
        cards_.offerCard(card, {screen, [screen, card] { screen->buyEXSucceed(card); }});
    }
}

void ShopFlow::onCurrencyDialogToggled(bool open) {
    using View = GameDisplayerLayerEnum;
    // The view changes only if the lobby itself was in front. Opened over the special cards, say,
    // the dialog leaves the view alone, and `coversLobby_` stays false so that closing doesn't
    // switch to the lobby by mistake.
    if (open && lobby().getCurrentDisplayerLayerEnum() == View::Lobby) {
        lobby().setCurrentDisplayerLayerEnum(View::Shop);
        coversLobby_ = true;
    } else if (!open && std::exchange(coversLobby_, false)) {
        lobby().setCurrentDisplayerLayerEnum(View::Lobby);
    }
}

// The special-card screen

void ShopFlow::showSpecifiedCardInfoLayer() {
    // Set from the first click on, while the curtain still falls, so a second click can't add
    // another screen.
    if (cardScreen_) {
        return;
    }
    cardScreen_ = SpecialCardConfigLayer::create(
        NodeCallback(this, &ShopFlow::handleBoughtSpecifiedCardBtnSpriteClickedEvent),
        NodeCallback(this, &ShopFlow::onMoneyButtonClicked));
    cardScreen_->registerSpecifiedCardConfigLayerReturnBtnClickDelegate(
        {this, &ShopFlow::onResponseGameSpecifiedCardInfoLayerReturnBtnClickedEnd});
    // Hidden until the curtain's callback shows it, or it would appear over the lobby too early.
    cardScreen_->setVisible(false);
    lobby().popupParent()->addChild(cardScreen_.get(), kPopupZ);
    lobby().mainMenuLayerBackSpriteAddAnimate(false);
    dropCurtain(lobby().popupParent(),
                {this, &ShopFlow::animitionAfterEnterSpecialCardConfigLayerCallBack});
}

// Swaps the screens behind the curtain, which is removed last so that the change isn't seen.
void ShopFlow::animitionAfterEnterSpecialCardConfigLayerCallBack(Node* curtain) {
    lobby().hideMainMenuLayer();
    lobby().lockScreenAnimitionCompleteAfterCallBack();
    lobby().switchRPGLayerHandleCommomUILayerMenuToInitialPoint();
    cardScreen_->setVisible(true);
    lobby().setCurrentDisplayerLayerEnum(GameDisplayerLayerEnum::SpecialCards);
    curtain->removeFromParent();
}

void ShopFlow::onResponseGameSpecifiedCardInfoLayerReturnBtnClickedEnd() {
    playSound(sounds::kCloseWindow);
    // The card screen stays in place until the curtain's callback removes it.
    dropCurtain(lobby().popupParent(),
                {this, &ShopFlow::exitGameSpecifiedCardLayerBackMainLayerPlayeAnimitionCallBack});
}

void ShopFlow::exitGameSpecifiedCardLayerBackMainLayerPlayeAnimitionCallBack(Node* curtain) {
    // Emptying the reference is what allows `showSpecifiedCardInfoLayer` to open the screen again.
    removeAndForget(cardScreen_);
    // The lobby is made the current view again before the shop is opened from it below.
    lobby().setCurrentDisplayerLayerEnum(GameDisplayerLayerEnum::Lobby);
    lobby().showMainMenuLayer();
    curtain->removeFromParent();
    // From the lobby, the screen is a page of the shop.
    lobby().open(LobbyEntry::Shop);
}

} // namespace grumbleton
