#pragma once

#include <cstddef>
#include <cstdint>

#include "meta/shop/currency/ShopBoughtItemSprite.h"

namespace grumbleton {

class ClickableButtonSprite;
struct ExchangeBonus;

/// One offer of gold for diamonds. Only its buy button takes touches.
class ShopCurrencyConvertItemSprite : public ShopBoughtItemSprite {
public:
    static constexpr const char* kPicture = "ui_background_currency.png";
    static constexpr int kButtonPriority = -144;
    /// How far the VIP badge reaches past the tile's right edge.
    static constexpr float kBadgeOverhang = 5;

    CREATABLE(ShopCurrencyConvertItemSprite);
    /// `index` is the offer's place among the exchanges, which decides its VIP bonus.
    ShopCurrencyConvertItemSprite(ShopPurchaseItemInfo item, std::size_t index);

    /// Is passed the tile.
    void registerCurrencyConvertItemClickDelegate(NodeCallback callback) {
        onBuy_ = std::move(callback);
    }
    /// The window that the tile scrolls in: what lies outside it cannot be bought.
    void setViewport(ScrollView* viewport) { viewport_ = viewport; }

    /// With the player's VIP bonus.
    std::uint32_t getCurrentCanGotGoldNumber() const { return gold_; }
    ClickableButtonSprite* getBuyBtnSprite() const { return buyButton_; }
    /// Switches the button on exactly when the player's diamonds cover the price.
    void updateBuyButton();

    void playParticleSystemWithShopPurchaseItemSprite() override;

private:
    void addVipBadge(const ExchangeBonus& bonus);
    void addName();
    void addDescription(float pictureHeight);
    void addBuyButton();
    void onBuyClicked();

    std::uint32_t gold_ = 0;
    ClickableButtonSprite* buyButton_ = nullptr;
    WeakRef<ScrollView> viewport_;
    NodeCallback onBuy_;
};

} // namespace grumbleton
