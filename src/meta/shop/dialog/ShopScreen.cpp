/*
 * Runs the shop's life in the lobby as a chain of callbacks: press, short delay, picture loading,
 * hidden dialog, curtain, visible dialog. Closing drops a second curtain and removes the dialog in
 * its callback. A confirmed purchase goes out as a request, and the balances change only once an
 * accepted reply arrives. Between the two, bought_ holds the kind of purchase, while the item is
 * read from the shop's current tile. The shop is held weakly, so the steps that may outlive it
 * check it again.
 */
#include "meta/shop/dialog/ShopScreen.h"

#include "app/RequestFrame.h"
#include "app/loading/ResourceLoader.h"
#include "data/Economy.h"
#include "data/GameConfigDataManage.h"
#include "data/OperationReport.h"
#include "data/PlayerInfo.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/PlayerPortraitShowLayer.h"
#include "meta/shop/Purchases.h"
#include "meta/shop/currency/ShopBoughtItemSprite.h"
#include "meta/shop/dialog/ShopMainLayer.h"
#include "meta/shop/dialog/ShopMainMenuLayer.h"
#include "net/ShopMessages.h"
#include "widgets/ConfirmBuylayer.h"
#include "widgets/PictureListKeeper.h"

namespace grumbleton {
namespace {

using View = GameDisplayerLayerEnum;
using Tile = ShopMainMenuLayer::Tile;

constexpr const char* kPictures = "ShopMainLayerLoadImageResourceNameList";
constexpr float kOpeningDelay = 0.015F;
constexpr int kFirstMembershipFunction = 5;

// The kinds of purchase whose replies come to this class. A kind sold by a shop tab has to be
// listed here, or its reply never reaches the handler below.
constexpr PlayerBoughtType kShopKinds[] = {PlayerBoughtType::MembershipForDiamonds,
                                           PlayerBoughtType::BoostForGold,
                                           PlayerBoughtType::BoostForDiamonds};

void report(PlayerOperation operation) {
    gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(operation);
}

} // namespace

ShopScreen::ShopScreen(MainMenuScene& lobby, Purchases& purchases, Callback<> openCards,
                       Callback<> openManual)
    : lobby_(lobby),
      purchases_(purchases),
      openCards_(std::move(openCards)),
      openManual_(std::move(openManual)) {
    for (const PlayerBoughtType kind : kShopKinds) {
        purchases_.registerReplyHandler(
            kind, {this, &ShopScreen::onReceivedBuyProductReturnEventOnShopLayer});
    }
}

// Opening and closing

void ShopScreen::onShopButtonClicked(Node* button) {
    playSound("SFX_MainMenu_Shop.mp3");
    // The button is remembered so that closing can make it touchable again. One that is no
    // TouchSprite is remembered too, but its touch is left as it was.
    if (button != nullptr) {
        entryButton_ = button;
        if (auto* touchable = dynamic_cast<TouchSprite*>(button)) {
            touchable->setIsCanTouch(false);
        }
    }
    // opening_ covers the time from the press until the dialog exists, and shop_ the time from
    // then until its removal, so a second press cannot build a second shop.
    if (opening_ || shop_) {
        return;
    }
    opening_ = true;
    lobby_.showGameNetworkWaittingLayer();
    lobby_.runAfter(kOpeningDelay, {this, &ShopScreen::handleDisplayGameShopLayer});
}

// Building the dialog is left to the loader's callback, because its sprites need the pictures from
// this list.
void ShopScreen::handleDisplayGameShopLayer() {
    lobby_.loader().start(LoadList::ofPictureList(kPictures),
                          {this, &ShopScreen::showPlayerShopLayer});
}

void ShopScreen::showPlayerShopLayer() {
    lobby_.deleteGameNetworkWaittingLayer();
    if (lobby_.getCurrentDisplayerLayerEnum() == View::Lobby) {
        lobby_.mainMenuLayerBackSpriteAddAnimate(false);
    }
    if (const ModeCarousel* carousel = lobby_.getCarousel()) {
        lobby_.setModeButtonType(carousel->getBtnType());
    }
    Node* parent = lobby_.popupParent();
    ShopMainLayer* shop = ShopMainLayer::create();
    // As a child of the dialog, the keeper shares its lifetime, so the picture list is kept for as
    // long as the shop is there.
    shop->addChild(PictureListKeeper::create(kPictures));
    // Stays hidden until the curtain's callback shows it.
    shop->setVisible(false);
    shop_ = parent->addChildAt(shop, {}, kPopupZ, ShopMainLayer::kTag);
    // The view becomes Shop only when the lobby itself was showing. Over another view, such as the
    // manual, it stays unchanged, and closing then leaves the lobby's menu alone.
    if (lobby_.getCurrentDisplayerLayerEnum() == View::Lobby) {
        lobby_.setCurrentDisplayerLayerEnum(View::Shop);
    }
    dropCurtain(parent, {this, &ShopScreen::animitionAfterEnterShopMainLayerCallBack});
    // Cleared only after shop_ is set, which leaves no gap in the guard against a second press.
    opening_ = false;
}

void ShopScreen::animitionAfterEnterShopMainLayerCallBack(Node* curtain) {
    // The curtain goes first, so that it is taken away even when the shop has vanished in the
    // meantime.
    curtain->removeFromParent();
    ShopMainLayer* shop = shop_.get();
    if (shop == nullptr) {
        return;
    }
    const View view = lobby_.getCurrentDisplayerLayerEnum();
    // Over these three views the lobby's menu is not touched; in any other view it is hidden
    // behind the shop.
    if (view != View::Manual && view != View::StoryMap && view != View::OneVersusOneRank) {
        lobby_.hideMainMenuLayer();
        lobby_.lockScreenAnimitionCompleteAfterCallBack();
    }
    shop->setVisible(true);
    // The callbacks are attached only now, so nothing the hidden dialog might report reaches this
    // class earlier.
    shop->registerMainMenuButtonClickedDelegate({this, &ShopScreen::OnBnClickedMainMenuButton});
    shop->registerConfirmBuyButtonClickedDelegate(
        {this, &ShopScreen::OnConfirmBuyItemClickedOnShopLayer});
    shop->registerShopLayerCloseBtnClickedEndEventDelegate(
        {this, &ShopScreen::onResponseShopMainLayerCloseBtnClickedEndEvent});
    shop->registerShopLayerDiamondConvertGoldBtnClickedEndEventDelegate(
        {&purchases_, &Purchases::diamondConvertGoldBtnClickedEnd});
}

// Only starts the closing: the dialog stays in place, and shop_ stays set, until the curtain's
// callback removes it.
void ShopScreen::onResponseShopMainLayerCloseBtnClickedEndEvent() {
    if (!shop_) {
        return;
    }
    dropCurtain(lobby_.popupParent(),
                {this, &ShopScreen::exitGameShopLayerBackMainLayerPlayeAnimitionCallBack});
}

void ShopScreen::exitGameShopLayerBackMainLayerPlayeAnimitionCallBack(Node* curtain) {
    curtain->removeFromParent();
    removeAndForget(shop_);
    // The cast gives null both for a forgotten or destroyed button and for one that is no
    // TouchSprite, so no separate check is needed.
    if (auto* button = dynamic_cast<TouchSprite*>(entryButton_.get())) {
        button->setIsCanTouch(true);
    }
    entryButton_.reset();
    // Matches the change made on opening: the view is Shop only if the shop was entered from the
    // lobby.
    if (lobby_.getCurrentDisplayerLayerEnum() == View::Shop) {
        lobby_.setCurrentDisplayerLayerEnum(View::Lobby);
        lobby_.showMainMenuLayer();
    }
}

// The menu

void ShopScreen::OnBnClickedMainMenuButton(Node* menu) {
    const auto* items = static_cast<ShopMainMenuLayer*>(menu);
    ShopMainLayer* shop = shop_.get();
    switch (items->getClickedButtonType()) {
    case Tile::SpecialCards:
        report(PlayerOperation::ShopSpecialCardsButton);
        // Cards and heroes have screens of their own, so the shop begins to close before the other
        // screen is opened. Membership and boosts are tabs inside the shop, which stays.
        onResponseShopMainLayerCloseBtnClickedEndEvent();
        openCards_();
        break;
    case Tile::Membership:
        report(PlayerOperation::ShopMembershipButton);
        shop->showGameMemberShipContentInformation(
            gameData().shop().getAllShopPurchaseItemDetailInfo());
        break;
    case Tile::Heroes:
        report(PlayerOperation::ShopHeroesButton);
        onResponseShopMainLayerCloseBtnClickedEndEvent();
        openManual_();
        break;
    case Tile::Boosts:
        report(PlayerOperation::ShopBoostsButton);
        shop->showGameFunctionBufferContentInformation(
            gameData().shop().getAllShopPurchaseItemDetailInfo());
        break;
    default:
        break;
    }
}

// Purchases

void ShopScreen::OnConfirmBuyItemClickedOnShopLayer(Node* confirmation) {
    ShopMainLayer* shop = shop_.get();
    const ShopBoughtItemSprite* tile =
        shop != nullptr ? shop->getCurrentShopCurrencyConvertItemSprite() : nullptr;
    if (tile == nullptr) {
        return;
    }
    // Kept in a member because applyPurchase needs it when the reply arrives, long after this
    // confirmation has closed.
    bought_ = static_cast<ConfirmBuylayer*>(confirmation)->getPlayerBoughtType();
    const ShopPurchaseItemInfo& item = tile->getShopPurchaseItemInfo();
    // The shown price is a float; the conversion drops its fraction, so 99.9 is checked as 99.
    const auto price =
        static_cast<std::uint16_t>(static_cast<std::uint32_t>(item.getShopPurchaseShowPrice()));
    // Only a boost for gold is paid in gold; both other kinds cost diamonds.
    const bool inGold = bought_ == PlayerBoughtType::BoostForGold;
    const GameRewardType currency = inGold ? GameRewardType::Gold : GameRewardType::Diamonds;
    // Without enough of the currency no request is sent, and the profile stays as it is.
    if (purchases_.judgeCurentGameCurrencyWhetherEnoughSupportPurchase(currency, price)) {
        purchases_.sendBuyProductRequest(
            bought_, inGold ? PlayerBoughtType::PayGold : PlayerBoughtType::PayDiamonds,
            static_cast<std::uint16_t>(item.getShopPurchaseItemID()),
            {.retry = {this,
                       &ShopScreen::updatePlayerShopLayerWhenPlayerBoughtProductDataAbnormal}});
    }
}

void ShopScreen::onReceivedBuyProductReturnEventOnShopLayer(const BuyProductResponse& reply) {
    // A reply that is not accepted ends here, before any balance changes; the callback then brings
    // the display back in step.
    if (!purchases_.host().requests().acceptOrResynchronise(
            reply, ErrorId::kDataOutOfStep,
            {this, &ShopScreen::updatePlayerShopLayerWhenPlayerBoughtProductDataAbnormal})) {
        return;
    }
    ShopMainLayer* shop = shop_.get();
    ShopBoughtItemSprite* tile =
        shop != nullptr ? shop->getCurrentShopCurrencyConvertItemSprite() : nullptr;
    if (tile == nullptr) {
        // The shop has gone: the next login brings what was bought.
        return;
    }
    applyPurchase(tile->getShopPurchaseItemInfo());
    tile->playParticleSystemWithShopPurchaseItemSprite();
}

// Copies the effect of an accepted purchase into the local profile, then refreshes what shows it.
// It uses shop_ unchecked, so the caller must have made sure that the shop still exists.
void ShopScreen::applyPurchase(const ShopPurchaseItemInfo& item) {
    PlayerInfo& player = playerInfo();
    const float price = item.getShopPurchaseShowPrice();
    PlayerPortraitShowLayer* portrait = lobby_.getCommonUILayer()->getPlayerPortraitLayer();
    if (bought_ == PlayerBoughtType::BoostForGold) {
        player.setGold(balanceAfterPaying(player.getGold(), price));
    } else {
        player.setDiamond(balanceAfterPaying(player.getDiamond(), price));
        // Diamonds spent in the shop count towards the VIP grade, whose rise the server tells.
        player.setPlayerVIPCurrentRechargeValue(player.getPlayerVIPCurrentRechargeValue() +
                                                priceAmount(price));
    }
    if (bought_ == PlayerBoughtType::MembershipForDiamonds) {
        // Membership roles follow each other from function type 5 on: type 5 gives role 0, type 7
        // gives role 2. The enums have to keep the same order.
        player.setPlayerCurrentMembershipEnumValue(static_cast<GamePlayerMemberShipRole>(
            static_cast<int>(item.getShopPurchaseFunctionType()) - kFirstMembershipFunction));
        // The remaining time is replaced by the item's number, not added to.
        player.setPlayerCurrentMembershipSurplusTime(item.getShopPurchaseRealConvertNumber());
    } else {
        playSound(sounds::kGetItem);
    }
    // The shop's refresh expects a boost's time to be in the profile already, and nothing above
    // writes it, so keep the portrait's call ahead of it.
    portrait->updateMainMenuLayerGameBufferSpriteWhenBuySucceedFromShop(item);
    shop_->updateShopMainLayerGameBufferSpriteWhenBuySucceedFromShop(item);
    // Reads as the last step because the diamonds spent were added to the VIP value above.
    shop_->updateCurrentVIPValueProgressBarOnShopMainLayer();
}

// Serves both as the retry callback of a request and as the answer to a rejected reply. Closing
// works like the return button, so from an open tab it leads to the menu, and only from the menu
// out of the shop.
void ShopScreen::updatePlayerShopLayerWhenPlayerBoughtProductDataAbnormal() {
    lobby_.updatePlayerPortraitShowLayerAndMoneyShowLayer();
    if (ShopMainLayer* shop = shop_.get()) {
        shop->closeCurrentLayerFromParent();
    }
    lobby_.showCurrentSceneRefreshAnimation();
}

// News

void ShopScreen::onBoostsCountedDown() {
    // With no shop open there are no icons to bring up to date, so the news is dropped.
    if (ShopMainLayer* shop = shop_.get()) {
        shop->updateGameBufferSpritesAfterCountdown();
    }
}

void ShopScreen::onVipChanged() {
    if (ShopMainLayer* shop = shop_.get()) {
        shop->updateCurrentVIPValueProgressBarOnShopMainLayer();
    }
}

} // namespace grumbleton
