#pragma once

#include <memory>
#include <optional>

#include "battle/table/TableHost.h"
#include "meta/shop/Purchases.h"
#include "meta/shop/cards/SpecialCardPurchases.h"

namespace grumbleton {

class GameScene;
class SpecialCardControl;
struct CurrentPlayerSelectedSpecifiedCardResponse;

/// The purchases of a battle, which are the lobby's, and the server's leave to play a special card.
class BattleShop : public SpecialCardShop, public Trackable {
public:
    /// Gives one to every battle from now on.
    static void install();

    explicit BattleShop(GameScene& scene);

    Purchases& purchases() { return purchases_; }

    void funcPlayerSelectedSpecifiedCard(CardId specialCard) override;
    void onResponseSpecifiedCardBuyBtnClickedEnd(Node* popup) override;
    void onResponseSpecifiedCardUseTimesBuyBtnClickedEnd(Node* popup) override;
    void onResponseCurrencyConvertBtnClickedEnd(Node* counter) override;
    void handleSpecifiedCardInfoLayerTimeOutEvent() override;

private:
    void onReceivedServerNoticeClientSepcifiedCardSelectInfoEvent(
        const CurrentPlayerSelectedSpecifiedCardResponse& reply);
    /// Null while there is no table.
    SpecialCardControl* tableCards() const;
    void showBoughtCards();
    void showUses();

    GameScene& scene_;
    Purchases purchases_;
    SpecialCardPurchases cards_;
    /// Kept from the request, as the popup may be gone when the reply comes.
    std::optional<CardId> requestedCard_;
    std::shared_ptr<void> subscription_;
};

} // namespace grumbleton
