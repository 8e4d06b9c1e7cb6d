#pragma once

#include <cstdint>
#include <optional>

#include "foundation/Engine.h"
#include "model/Card.h"

namespace grumbleton {

class NoticeObservers;
class Purchases;
class SpecialCardDialog;
struct BuyProductResponse;
struct ClientBoughtSpecifiedCardResponse;

/// Sells special cards and their uses, and gives the free refill. The counters follow the profile
/// by themselves.
class SpecialCardPurchases : public Trackable {
public:
    /// Borrows both.
    SpecialCardPurchases(Purchases& purchases, NoticeObservers& notices);

    /// `onBought` follows a success. Does nothing for an id that is no special card's.
    void offerCard(CardId card, Callback<> onBought);
    void handleBoughtSpecifiedCardUseTimesBtnSpriteClickedEvent();

private:
    struct CardOrder {
        CardId card = 0;
        std::uint32_t count = 0;
        std::uint32_t price = 0;
    };

    void show(SpecialCardDialog* dialog, NodeCallback onBuy);
    void onResponseGameBoughtSpecifiedCardButtonSpriteClicked();
    void onReceivedBuyGameSpecifiedReturnEvent(const ClientBoughtSpecifiedCardResponse& reply);
    void onResponseGameBoughtSpecifiedCardUseTimesButtonSpriteClicked();
    void onReceivedBuyGameSpecifiedCardUseTimesReturnEvent(const BuyProductResponse& reply);

    Purchases& purchases_;
    WeakRef<SpecialCardDialog> cardDialog_;
    WeakRef<SpecialCardDialog> usesDialog_;
    CardId offeredCard_ = 0;
    std::optional<CardOrder> cardOrder_;
    std::uint16_t usesOrdered_ = 0;
    Callback<> onCardBought_;
};

} // namespace grumbleton
