/*
 * Runs a purchase from the balance test to the booking of the goods. A price that can't be paid
 * opens the shortage dialog, whose OK button leads on to the gold exchange. A request that goes
 * out leaves its kind in `currentPlayerBoughtType_`, and the reply takes it from there to find its
 * handler in `handlers_`. Open dialogs are kept as weak references in `dialogs_`, each with a
 * backdrop of its own, so they must be closed through `closeDialog` to keep the two in step.
 */
#include "meta/shop/Purchases.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/Log.h"
#include "data/Economy.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "meta/shop/currency/ShopCurrencyConvertItemSprite.h"
#include "meta/shop/currency/ShopGoldBoughtInfoLayer.h"
#include "net/ShopMessages.h"
#include "widgets/GameCurrencyLackInfoLayer.h"
#include "widgets/GameCurrencySprite.h"

namespace grumbleton {
namespace {

// The shortage dialog has fixed depths of its own, not the `kPopupZ` of `showDialog`; its backdrop
// lies one below it.
constexpr int kShortageBackdropZ = 256;
constexpr int kShortageZ = 257;

// Clamps instead of wrapping: 70000 becomes 65535 as a `std::uint16_t`, where a bare cast would
// give 4464.
template <class Integer>
Integer saturated(std::uint32_t amount) {
    return static_cast<Integer>(
        std::min<std::uint32_t>(amount, std::numeric_limits<Integer>::max()));
}

} // namespace

// Currencies other than diamonds and gold leave the profile as it is. The balance isn't tested
// here, so the caller must have done so.
void payFromProfile(GameRewardType currency, std::uint32_t amount) {
    PlayerInfo& player = playerInfo();
    if (currency == GameRewardType::Diamonds) {
        player.setDiamond(player.getDiamond() - saturated<int>(amount));
    } else if (currency == GameRewardType::Gold) {
        player.setGold(player.getGold() - saturated<int>(amount));
    }
}

Purchases::Purchases(RequestHost& host, NoticeObservers& notices) : host_(host) {
    // This one subscription takes the buy-product replies; kinds other than the gold exchange need
    // `registerReplyHandler` before their first request.
    notices.on(this, &Purchases::onReceivedBuyProductReturnEvent);
    registerReplyHandler(PlayerBoughtType::GoldForDiamonds,
                         {this, &Purchases::onReceivedBuyProductReturnEventOnShopLayer});
}

// Dialogs

void Purchases::showDialog(DialogLayer* dialog) {
    host_.createBlackBackImageOnCommonLayer(kPopupZ);
    dialogs_.emplace_back(host_.popupParent()->addChild(dialog, kPopupZ));
    secondaryLayerAppearAnimation(dialog);
}

void Purchases::closeDialog(Node* dialog) {
    const auto open = std::ranges::find(dialogs_, dialog, &WeakRef<DialogLayer>::get);
    // Dialogs leave the list on their first closing, so a second call for the same one ends here
    // and can't take away another dialog's backdrop.
    if (dialog == nullptr || open == dialogs_.end()) {
        return;
    }
    // The pointer is taken out first, since erasing the entry invalidates `open`.
    DialogLayer* const closing = open->get();
    dialogs_.erase(open);
    host_.deleteBlackBackImageOnCommonLayer();
    closing->playAnimiateWhenCloseCurrentLayer();
    if (closing == currencyDialog_.get()) {
        // Forgetting the dialog at once lets `showCurrencyExchangeInfoLayer` open a new one.
        currencyDialog_.reset();
        onToggled_(false);
    }
}

void Purchases::closeAllDialogs() {
    // Walks a reversed copy, newest dialog first, because `closeDialog` erases from `dialogs_`
    // during the loop.
    for (const WeakRef<DialogLayer>& dialog : std::vector(dialogs_.rbegin(), dialogs_.rend())) {
        closeDialog(dialog.get());
    }
}

// The balance check

bool Purchases::judgeCurentGameCurrencyWhetherEnoughSupportPurchase(SingleRewardInfo price) {
    return judgeCurentGameCurrencyWhetherEnoughSupportPurchase(price.currencyType,
                                                               price.currencyValue);
}

bool Purchases::judgeCurentGameCurrencyWhetherEnoughSupportPurchase(GameRewardType currency,
                                                                    std::uint32_t amount) {
    // An amount beyond the range of `int` is compared as the largest `int`, not as a negative
    // number that any balance would cover.
    if (playerInfo().canAfford(currency, saturated<int>(amount))) {
        return true;
    }
    // The dialog's price record holds 16 bits, so a shortage of more than 65535 is shown as 65535;
    // the test above used the larger range.
    auto* dialog = GameCurrencyLackInfoLayer::create(
        SingleRewardInfo{currency, saturated<std::uint16_t>(amount)}, kPromptPriority);
    dialog->registerGameCurrencyLackInfoLayerBtnClickedDelegate(
        {this, &Purchases::onResponseGameCurrencyLackInfoLayerOkBtnClickedEnd},
        {this, &Purchases::onResponseGameCurrencyLackInfoLayerCloseBtnClickedEnd});
    host_.createBlackBackImageOnCommonLayer(kShortageBackdropZ);
    // Listed like the dialogs of `showDialog`, so that `closeDialog` finds it and removes its
    // backdrop too.
    dialogs_.emplace_back(host_.popupParent()->addChild(dialog, kShortageZ));
    // Pops in from 0.85 past full size to 1.05, then settles at 1, in 0.18 seconds altogether.
    dialog->setScale(0.85F);
    dialog->runAction(sequence(easeSineOut(scaleTo(0.09F, 1.05F)), scaleTo(0.09F, 1)));
    return false;
}

void Purchases::onResponseGameCurrencyLackInfoLayerOkBtnClickedEnd(Node* dialog) {
    report(PlayerOperation::ShortageDialogConfirmed);
    // The price is read before the dialog is closed, as the dialog holds it. Closing goes through
    // the close button's handler, so a confirmation reports both operations.
    const SingleRewardInfo price =
        static_cast<GameCurrencyLackInfoLayer*>(dialog)->getPurchasePriceInfo();
    onResponseGameCurrencyLackInfoLayerCloseBtnClickedEnd(dialog);
    showCurrencyExchangeInfoLayer(price.currencyType);
}

void Purchases::onResponseGameCurrencyLackInfoLayerCloseBtnClickedEnd(Node* dialog) {
    report(PlayerOperation::ShortageDialogClosed);
    closeDialog(dialog);
}

// Operations are reported outside battles only.
void Purchases::report(PlayerOperation operation) const {
    if (!isInBattle()) {
        gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(operation);
    }
}

// Requests

void Purchases::registerReplyHandler(PlayerBoughtType kind, ReplyHandler handler) {
    handlers_[kind] = std::move(handler);
}

bool Purchases::send(const TelegramBase& request, RequestOptions options) {
    // The overlay usually sees to this, but a battle takes it away when the answer time ends.
    return !host_.requests().isWaiting() && host_.requests().send(request, std::move(options));
}

bool Purchases::sendBuyProductRequest(PlayerBoughtType kind, PlayerBoughtType payment,
                                      std::uint16_t value, RequestOptions options) {
    // The kind is noted only once the request is out. A refused call thus leaves the kind of a
    // purchase still under way untouched, and that reply reaches its own handler.
    if (!send(BuyProductRequest(payment, value), std::move(options))) {
        return false;
    }
    currentPlayerBoughtType_ = kind;
    return true;
}

void Purchases::onReceivedBuyProductReturnEvent(const BuyProductResponse& reply) {
    // The kind is reset to `None` before the handler runs, so a repeated reply isn't booked twice,
    // and a purchase that the handler starts can set its own kind.
    const auto handler =
        handlers_.find(std::exchange(currentPlayerBoughtType_, PlayerBoughtType::None));
    if (handler == handlers_.end()) {
        logWarning("a purchase reply came that nobody awaits");
        return;
    }
    handler->second(reply);
}

// Diamonds for gold

void Purchases::diamondConvertGoldBtnClickedEnd(Node* button) {
    playSound("SFX_MainMenu_Shop.mp3");
    // A null button counts as the diamond counter. The choice doesn't alter the dialog, since the
    // currency is ignored below.
    const bool forGold =
        button != nullptr && button->getTag() == GameCurrencySprite::kGoldButtonTag;
    showCurrencyExchangeInfoLayer(forGold ? GameRewardType::Gold : GameRewardType::Diamonds);
}

void Purchases::showCurrencyExchangeInfoLayer(GameRewardType /*currency*/) {
    // One currency dialog at a time: a second request while it is open changes nothing.
    if (currencyDialog_) {
        return;
    }
    currencyDialog_ = ShopGoldBoughtInfoLayer::create();
    currencyDialog_->registerShopGoldBoughtInfoLayerBtnClickedDelegate(
        {this, &Purchases::onResponseShopGoldBoughtInfoLayerBoughtBtnClickedEndEvent},
        {this, &Purchases::onResponseShopGoldBoughtInfoLayerCloseBtnClickedEndEvent});
    // `showDialog` enters it in `dialogs_`, without which `closeDialog` would not find it. The
    // listener is told after it is up.
    showDialog(currencyDialog_.get());
    onToggled_(true);
}

void Purchases::onResponseShopGoldBoughtInfoLayerCloseBtnClickedEndEvent() {
    closeDialog(currencyDialog_.get());
}

void Purchases::onResponseShopGoldBoughtInfoLayerBoughtBtnClickedEndEvent() {
    const ShopCurrencyConvertItemSprite* tile = currencyDialog_->getShopCurrencyConvertItemSprite();
    const ShopPurchaseItemInfo& item = tile->getShopPurchaseItemInfo();
    // The limit is tested before anything is sent, so an exchange that would exceed it costs no
    // diamonds.
    if (exchangeExceedsLimit(playerInfo().getGold(), item.getShopPurchaseRealConvertNumber())) {
        host_.showNotice(ErrorId::kGoldLimit);
        return;
    }
    if (sendBuyProductRequest(PlayerBoughtType::GoldForDiamonds, PlayerBoughtType::PayDiamonds,
                              static_cast<std::uint16_t>(item.getShopPurchaseItemID()))) {
        // Price and gold are kept from the moment of sending; the reply handler books these,
        // whatever tile is selected by then. If nothing went out, the earlier values stay.
        exchange_ = {item.getShopPurchaseShowPrice(), tile->getCurrentCanGotGoldNumber()};
    }
}

void Purchases::onReceivedBuyProductReturnEventOnShopLayer(const BuyProductResponse& reply) {
    RequestFrame& requests = host_.requests();
    // A refusal returns before the profile is touched. In a battle the reply is merely accepted or
    // refused, without fetching the account again.
    if (!(isInBattle() ? requests.accept(reply, ErrorId::kDataOutOfStep)
                       : requests.acceptOrResynchronise(reply, ErrorId::kDataOutOfStep))) {
        return;
    }
    PlayerInfo& player = playerInfo();
    player.setDiamond(balanceAfterPaying(player.getDiamond(), exchange_.price));
    player.setGold(player.getGold() + saturated<int>(exchange_.gold));
    // The dialog may have been closed during the wait; the exchange is booked all the same,
    // without the animation.
    if (currencyDialog_) {
        currencyDialog_->showGoldBoughtSucceedAnimation();
    }
}

} // namespace grumbleton
