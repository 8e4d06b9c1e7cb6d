/*
 * Opens a dialog for a card or for uses, checks the diamonds when a buy button is pressed, sends
 * the request and books the result once the reply arrives. What was ordered is kept here between
 * sending and reply, because the booking takes card, count and price from that memory and not from
 * the reply. Cards and uses have separate dialogs and separate memories, so the two flows do not
 * disturb each other. The profile changes only after an accepted reply, except for the time of the
 * free refill.
 */
#include "meta/shop/cards/SpecialCardPurchases.h"

#include <algorithm>
#include <utility>

#include "base/Clock.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "meta/shop/Purchases.h"
#include "meta/shop/cards/SpecialCardDialogs.h"
#include "net/ShopMessages.h"

namespace grumbleton {
namespace {

// Hands out the table's own record, not a copy, so a change to its possession count is a change to
// the game data. It can be null, which offerCard() checks before it stores the id.
SpecialCardInfo* recordOf(CardId card) {
    return gameData().cards().getSingleSpecialCardInfoBySpecialCardID(card);
}

void markFreeRefillTaken() {
    playerInfo().setSpecifiedCardUseTimesFreeGotTime(
        static_cast<std::uint32_t>(Clock::current().calendarSeconds()));
}

} // namespace

SpecialCardPurchases::SpecialCardPurchases(Purchases& purchases, NoticeObservers& notices)
    : purchases_(purchases) {
    // The two replies take different routes: the one for cards comes as a notice, the one for uses
    // through Purchases under its product type.
    notices.on(this, &SpecialCardPurchases::onReceivedBuyGameSpecifiedReturnEvent);
    purchases.registerReplyHandler(
        PlayerBoughtType::SpecialCardUses,
        {this, &SpecialCardPurchases::onReceivedBuyGameSpecifiedCardUseTimesReturnEvent});
}

void SpecialCardPurchases::show(SpecialCardDialog* dialog, NodeCallback onBuy) {
    // Both callbacks are in place before the dialog is shown. Closing needs no step here, as
    // Purchases is handed the dialog directly.
    dialog->registerGameSpecifiedCardBoughtButtonClickedEventDelegate(std::move(onBuy));
    dialog->registerGameSpecifiedCardPurchaseLayerCloseBtnClickedEndEventDelegate(
        {&purchases_, &Purchases::closeDialog});
    purchases_.showDialog(dialog);
}

// Cards

void SpecialCardPurchases::offerCard(CardId card, Callback<> onBought) {
    const SpecialCardInfo* record = recordOf(card);
    if (record == nullptr) {
        return;
    }
    // The dialog reports only a count, so the card's id has to be remembered for the buy handler.
    offeredCard_ = card;
    onCardBought_ = std::move(onBought);
    cardDialog_ = GameSpecifiedCardPurchaseLayer::create(*record);
    show(cardDialog_.get(),
         {this, &SpecialCardPurchases::onResponseGameBoughtSpecifiedCardButtonSpriteClicked});
}

void SpecialCardPurchases::onResponseGameBoughtSpecifiedCardButtonSpriteClicked() {
    const std::uint16_t count = cardDialog_->getPlayerBoughtCountNumber();
    // The price is fixed at the moment of the press: ten cards at 30 diamonds give an order of
    // 300, and the reply deducts that same sum.
    const CardOrder order{offeredCard_, count,
                          count * recordOf(offeredCard_)->getSpecialCardPrice()};
    // The order of the conditions matters: nothing is sent without enough diamonds, and an order
    // is remembered only if the request went out.
    if (purchases_.judgeCurentGameCurrencyWhetherEnoughSupportPurchase(GameRewardType::Diamonds,
                                                                       order.price) &&
        purchases_.send(ClientBoughtSpecifiedCardRequest(order.card, count))) {
        cardOrder_ = order;
    }
}

void SpecialCardPurchases::onReceivedBuyGameSpecifiedReturnEvent(
    const ClientBoughtSpecifiedCardResponse& reply) {
    // Emptying the member first lets one order be booked once. A further reply finds nothing and
    // is ignored.
    const std::optional<CardOrder> order = std::exchange(cardOrder_, std::nullopt);
    if (!order) {
        return;
    }
    // The dialog closes on a refusal too, since this comes before the reply is judged.
    purchases_.closeDialog(cardDialog_.get());
    if (purchases_.host().requests().accept(reply, ErrorId::kDataOutOfStep)) {
        recordOf(order->card)->currentPossessNumber += order->count;
        payFromProfile(GameRewardType::Diamonds, order->price);
        // Comes last, so that the listener already finds the new card count and the payment in
        // place.
        onCardBought_();
    }
}

// Uses

void SpecialCardPurchases::handleBoughtSpecifiedCardUseTimesBtnSpriteClickedEvent() {
    usesDialog_ = GameSpecifiedCardUseTimesPurchaseLayer::create();
    show(usesDialog_.get(),
         {this,
          &SpecialCardPurchases::onResponseGameBoughtSpecifiedCardUseTimesButtonSpriteClicked});
}

void SpecialCardPurchases::onResponseGameBoughtSpecifiedCardUseTimesButtonSpriteClicked() {
    const std::uint16_t count = usesDialog_->getPlayerBoughtCountNumber();
    const PlayerInfo& player = playerInfo();
    // A free refill at the maximum would gain nothing, so with 5 of 5 uses a notice appears, no
    // request is sent and the dialog stays open. Paid uses are not held to the maximum here.
    if (count == kFreeRefill && player.getPlayerSpecifiedCardCanUseTimes() >=
                                    player.getPlayerSpecifiedCardCanUseMaxTimes()) {
        purchases_.host().showNotice(ErrorId::kSpecialCardUsesFull);
        return;
    }
    if (purchases_.judgeCurentGameCurrencyWhetherEnoughSupportPurchase(GameRewardType::Diamonds,
                                                                       priceOfUses(count)) &&
        purchases_.sendBuyProductRequest(PlayerBoughtType::SpecialCardUses,
                                         PlayerBoughtType::SpecialCardUses, count)) {
        // The reply handler needs this count to tell a free refill from a paid purchase.
        usesOrdered_ = count;
    }
}

void SpecialCardPurchases::onReceivedBuyGameSpecifiedCardUseTimesReturnEvent(
    const BuyProductResponse& reply) {
    purchases_.closeDialog(usesDialog_.get());
    if (usesOrdered_ == kFreeRefill) {
        // A refusal means that the server counts this period's refill as taken, so it does too.
        markFreeRefillTaken();
    }
    if (!purchases_.host().requests().accept(reply, ErrorId::kDataOutOfStep)) {
        return;
    }
    PlayerInfo& player = playerInfo();
    const int uses = player.getPlayerSpecifiedCardCanUseTimes();
    // A refill lifts the uses to the maximum but never lowers them: 3 of 5 become 5, while 7 of 5
    // stay 7.
    const int refilled = std::max<int>(uses, player.getPlayerSpecifiedCardCanUseMaxTimes());
    payFromProfile(GameRewardType::Diamonds, priceOfUses(usesOrdered_));
    // Paid uses are added on top and may pass the maximum: 3 and an order of 10 make 13.
    player.setPlayerSpecifiedCardCanUseTimes(
        static_cast<std::uint16_t>(usesOrdered_ == kFreeRefill ? refilled : uses + usesOrdered_));
}

} // namespace grumbleton
