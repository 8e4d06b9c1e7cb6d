#pragma once

#include <cstdint>
#include <memory>

#include "lobby/LobbyFlow.h"
#include "meta/shop/EnergyPurchase.h"
#include "meta/shop/Purchases.h"
#include "meta/shop/cards/SpecialCardPurchases.h"

namespace grumbleton {

class GameSpecifiedCardBtnInfoLayer;
class OfferScreen;
class ShopScreen;
class SpecialCardConfigLayer;
struct GotServerPlayerVIPLevelUpdateInfoResponse;

/// The lobby's purchases. It offers `LobbyEntry::Shop`, `LobbyEntry::Promotions`,
/// `LobbyEntry::Money` and `LobbyEntry::SpecialCards`; other flows reach the rest through
/// `lobby().flow<ShopFlow>()`:
///
///     shop->energy().showPlayerBuyEnergyConfirmLayer(mode, seconds, {this, &X::onRefilled});
///     shop->purchases().judgeCurentGameCurrencyWhetherEnoughSupportPurchase(price);
///     shop->connect(*dialog->specialCardButton());
class ShopFlow : public LobbyFlow {
public:
    explicit ShopFlow(MainMenuScene& lobby);
    ~ShopFlow() override;

    Purchases& purchases() { return purchases_; }
    EnergyPurchase& energy() { return energy_; }
    ShopScreen& shop() { return *shop_; }
    OfferScreen& offers() { return *offers_; }

    /// Makes the screen behind a mode dialog's special-card button sell.
    void connect(GameSpecifiedCardBtnInfoLayer& button);

    /// For the shop button of a currency counter or of a uses counter.
    void onMoneyButtonClicked(Node* button);
    /// Is passed the selected tile of a special-card screen.
    void handleBoughtSpecifiedCardBtnSpriteClickedEvent(Node* tile);

    void onBoostsCountedDown() override;
    void onTimeAway(std::int64_t seconds) override;

private:
    void onCurrencyDialogToggled(bool open);
    void openManualFromShop();
    void onVipNews(const GotServerPlayerVIPLevelUpdateInfoResponse& news);
    /// The membership's time runs with the boosts'; at its end the player is no member.
    void countMembershipDown(std::int64_t minutes);
    void showSpecifiedCardInfoLayer();
    void animitionAfterEnterSpecialCardConfigLayerCallBack(Node* curtain);
    void onResponseGameSpecifiedCardInfoLayerReturnBtnClickedEnd();
    void exitGameSpecifiedCardLayerBackMainLayerPlayeAnimitionCallBack(Node* curtain);

    Purchases purchases_;
    EnergyPurchase energy_;
    SpecialCardPurchases cards_;
    std::unique_ptr<ShopScreen> shop_;
    std::unique_ptr<OfferScreen> offers_;
    WeakRef<SpecialCardConfigLayer> cardScreen_;
    bool coversLobby_ = false; ///< The currency dialog is the screen in front.
};

} // namespace grumbleton
