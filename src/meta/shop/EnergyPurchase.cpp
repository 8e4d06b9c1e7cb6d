/*
 * Carries an energy refill from the offer to the payment. Showing the dialog stores the mode and
 * the caller's callback; buying closes the dialog, checks the player's currency and sends the
 * request; an accepted reply takes the price from the profile and passes the new energy on. mode_
 * links these steps, since the price is looked up from it each time and is not stored.
 */
#include "meta/shop/EnergyPurchase.h"

#include <utility>

#include "data/GameConfigDataManage.h"
#include "data/ModeTable.h"
#include "meta/shop/PlayerBuyEnergyConfirmLayer.h"
#include "meta/shop/Purchases.h"
#include "net/ShopMessages.h"

namespace grumbleton {
namespace {

SingleRewardInfo priceOf(GameEnergyModeType mode) {
    const PlayerEnergyBuyInfo terms = gameData().modes().getLevelClockInfo()->energyTerms(mode);
    return {terms.currencyType, terms.currencyValue};
}

} // namespace

EnergyPurchase::EnergyPurchase(Purchases& purchases, NoticeObservers& notices)
    : purchases_(purchases) {
    notices.on(this, &EnergyPurchase::onReceiveClientBoughtGameEnergyInfoReturnEvent);
}

void EnergyPurchase::showPlayerBuyEnergyConfirmLayer(GameEnergyModeType mode, std::uint32_t seconds,
                                                     Refilled onRefilled) {
    // An earlier offer is closed before its mode and callback are replaced, so that its buttons
    // cannot act on the new ones.
    purchases_.closeDialog(dialog_.get());
    mode_ = mode;
    onRefilled_ = std::move(onRefilled);
    auto* dialog = PlayerBuyEnergyConfirmLayer::create(mode, priceOf(mode), seconds);
    dialog->registerBuyEnergyResponseDelegate(
        {this, &EnergyPurchase::onResponsePlayerBuyEnergyConfirmLayerBuyBtnClickedEnd});
    dialog->registerCloseCurrentLayerDelegate(
        {this, &EnergyPurchase::onResponsePlayerBuyEnergyConfirmLayerCancelBtnClickedEnd});
    dialog_ = dialog;
    purchases_.showDialog(dialog);
}

void EnergyPurchase::onResponsePlayerBuyEnergyConfirmLayerCancelBtnClickedEnd() {
    purchases_.closeDialog(dialog_.get());
}

void EnergyPurchase::onResponsePlayerBuyEnergyConfirmLayerBuyBtnClickedEnd() {
    // The dialog goes first, whether or not the player can pay; a purchase that fails the currency
    // check ends here without a request.
    purchases_.closeDialog(dialog_.get());
    if (purchases_.judgeCurentGameCurrencyWhetherEnoughSupportPurchase(priceOf(mode_))) {
        onSendClientBoughtGameEnergyInfoRequestEvent();
    }
}

void EnergyPurchase::onSendClientBoughtGameEnergyInfoRequestEvent() {
    awaited_ = purchases_.send(
        ClientSendBuyGameEnergyInfoRequest(mode_),
        {.retry = {this, &EnergyPurchase::onSendClientBoughtGameEnergyInfoRequestEvent}});
}

void EnergyPurchase::onReceiveClientBoughtGameEnergyInfoReturnEvent(
    const ClientSendBuyGameEnergyInfoResponse& reply) {
    // The order matters: a reply that this object did not ask for stops at the first test and is
    // not passed to accept().
    if (!std::exchange(awaited_, false) ||
        !purchases_.host().requests().accept(
            reply, {ErrorId::kRequestRefused, ErrorId::kGeneralFailure})) {
        return;
    }
    const SingleRewardInfo price = priceOf(mode_);
    // The price is paid before the callback runs, so whatever the callback redraws can already
    // count on the new balance.
    payFromProfile(price.currencyType, price.currencyValue);
    onRefilled_(reply.energy);
}

} // namespace grumbleton
