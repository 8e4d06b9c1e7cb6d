#pragma once

#include "meta/shop/currency/ShopBoughtItemSprite.h"

namespace grumbleton {

/// A boost on sale: its picture, its days, its words and its price. One of an item that is not
/// open yet says so, and cannot be pressed.
class ShopFunctionBufferItemSprite : public ShopBoughtItemSprite {
public:
    static constexpr int kDaysTag = 2323;
    static constexpr int kPictureTag = 4131;

    /// Null when the tile cannot be built.
    static ShopFunctionBufferItemSprite* create(const ShopPurchaseItemInfo& item);
    using ShopBoughtItemSprite::ShopBoughtItemSprite;

    bool isOpen() const {
        return getShopPurchaseItemInfo().getShopPurchaseItemID() <=
               ShopPurchaseItemInfo::kLastOpenItemID;
    }

    void playParticleSystemWithShopPurchaseItemSprite() override;

private:
    void build();
    void addPriceAndDays();
    void addDescription();
};

} // namespace grumbleton
