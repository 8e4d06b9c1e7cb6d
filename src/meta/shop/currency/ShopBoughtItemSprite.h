#pragma once

#include <vector>

#include "data/ShopTable.h"
#include "foundation/touch/TouchSprite.h"

namespace grumbleton {

/// The base of the shop's tiles. While one is pressed its children of the tags 1 to 3 light up.
class ShopBoughtItemSprite : public GraySprite {
public:
    static constexpr int kPriority = -133;
    static constexpr int kBackgroundHighlightTag = 1031;

    CREATABLE(ShopBoughtItemSprite);
    explicit ShopBoughtItemSprite(ShopPurchaseItemInfo item);

    /// As it was when the tile was made, and so as the tile shows it.
    const ShopPurchaseItemInfo& getShopPurchaseItemInfo() const { return item_; }
    Node* getBackgroundHighlightSprite() const { return getChildByTag(kBackgroundHighlightTag); }

    /// Celebrates a purchase.
    virtual void playParticleSystemWithShopPurchaseItemSprite();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    static constexpr int kFrontZ = 255;

private:
    void endPress();

    ShopPurchaseItemInfo item_;
    std::vector<WeakRef<Sprite>> highlights_;
};

} // namespace grumbleton
