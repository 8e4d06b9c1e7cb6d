#pragma once

#include <memory>
#include <optional>

#include "battle/table/TableHost.h"
#include "meta/manual/HeroPurchases.h"
#include "meta/shop/Purchases.h"
#include "meta/shop/cards/SpecialCardPurchases.h"

namespace grumbleton {

class GameScene;
class HeroUpgradeAnimationLayer;
class SpecialCardControl;
struct CurrentPlayerSelectedSpecifiedCardResponse;

/// The purchases of a battle, which are the lobby's, and the server's leave to play a special card.
/// A hero's page that the battle's result opens sells its hero, skins and talents here too.
class BattleShop : public SpecialCardShop, public Trackable {
public:
    /// Gives one to every battle from now on.
    static void install();

    explicit BattleShop(GameScene& scene);

    Purchases& purchases() { return purchases_; }
    /// The buttons of a hero's page during the battle; its counters open the currency dialog.
    HeroPage::Buttons heroPageButtons();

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
    HeroPurchases heroes_;
    /// Kept from the request, as the popup may be gone when the reply comes.
    std::optional<CardId> requestedCard_;
    std::shared_ptr<void> subscription_;
};

/// The portrait of a hero in the experience that a battle's result shows: opens that hero's page,
/// whose purchases go through the battle's shop. The portrait's tag is the hero.
void showHeroPageOfPortrait(GameScene& scene, HeroUpgradeAnimationLayer* upgrade,
                            const Node* portrait);

} // namespace grumbleton
