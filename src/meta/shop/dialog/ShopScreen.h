#pragma once

#include <cstdint>

#include "foundation/Engine.h"
#include "model/ShopRecords.h"

namespace grumbleton {

class MainMenuScene;
class Purchases;
class ShopMainLayer;
class ShopPurchaseItemInfo;
struct BuyProductResponse;

/// The shop in the lobby: it loads the shop's pictures, brings the dialog in behind the curtain,
/// follows its menu, sells what its tabs offer, and takes it away again.
class ShopScreen : public Trackable {
public:
    /// Borrows both. `openCards` opens the special-card screen, `openManual` the manual; each
    /// returns to the shop when it closes.
    ShopScreen(MainMenuScene& lobby, Purchases& purchases, Callback<> openCards,
               Callback<> openManual);

    /// The shop button. A press while the shop opens, or is open, does nothing.
    void onShopButtonClicked(Node* button);
    /// Null while the shop is not open.
    ShopMainLayer* getShopMainLayer() const { return shop_.get(); }
    bool isOpening() const { return opening_; }

    /// The lobby's minute, or its time away, has counted the boosts down.
    void onBoostsCountedDown();
    /// A VIP notice has changed the player's grade.
    void onVipChanged();

private:
    void handleDisplayGameShopLayer();
    void showPlayerShopLayer();
    void animitionAfterEnterShopMainLayerCallBack(Node* curtain);
    void onResponseShopMainLayerCloseBtnClickedEndEvent();
    void exitGameShopLayerBackMainLayerPlayeAnimitionCallBack(Node* curtain);
    void OnBnClickedMainMenuButton(Node* menu);
    void OnConfirmBuyItemClickedOnShopLayer(Node* confirmation);
    void onReceivedBuyProductReturnEventOnShopLayer(const BuyProductResponse& reply);
    void updatePlayerShopLayerWhenPlayerBoughtProductDataAbnormal();
    void applyPurchase(const ShopPurchaseItemInfo& item);

    MainMenuScene& lobby_;
    Purchases& purchases_;
    Callback<> openCards_;
    Callback<> openManual_;
    WeakRef<ShopMainLayer> shop_;
    WeakRef<Node> entryButton_;
    PlayerBoughtType bought_ = PlayerBoughtType::None;
    bool opening_ = false;
};

} // namespace grumbleton
