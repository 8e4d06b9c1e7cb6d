#pragma once

#include <memory>
#include <vector>

#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

class ShopCurrencyConvertItemSprite;

/// The currency dialog: a row of offers of gold for diamonds, over the player's balances. It only
/// calls back; its owner buys, and closes it.
class ShopGoldBoughtInfoLayer : public DialogLayer {
public:
    static constexpr int kPriority = -143;

    CREATABLE(ShopGoldBoughtInfoLayer);
    ShopGoldBoughtInfoLayer() : DialogLayer(kPriority) {}

    /// Both are passed the dialog. No confirmation precedes `buy`.
    void registerShopGoldBoughtInfoLayerBtnClickedDelegate(NodeCallback buy, NodeCallback close);
    /// The tile whose button was pressed last; null before the first.
    ShopCurrencyConvertItemSprite* getShopCurrencyConvertItemSprite() const { return clicked_; }
    void showGoldBoughtSucceedAnimation();

protected:
    bool onInitDialog() override;

private:
    void addExchangePage();
    void addBalances();
    void addPromotionHint();
    void showHeroTip();
    void hideHeroTip();
    void onTileClicked(Node* tile);
    void onCloseButtonClicked();

    std::vector<ShopCurrencyConvertItemSprite*> tiles_;
    ShopCurrencyConvertItemSprite* clicked_ = nullptr;
    WeakRef<Node> heroTip_;
    NodeCallback onBuy_;
    NodeCallback onClose_;
    std::shared_ptr<void> subscription_;
};

} // namespace grumbleton
