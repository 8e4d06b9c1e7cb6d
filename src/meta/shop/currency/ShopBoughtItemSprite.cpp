/*
 * Turns touches on a shop tile into highlights while it is pressed and into a click when it is
 * released inside. The start of a touch fills the list of highlights, and both ways of ending it
 * empty that list again. Derived tiles can replace the celebration of a purchase.
 */
#include "meta/shop/currency/ShopBoughtItemSprite.h"

#include <utility>

#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"

namespace grumbleton {
namespace {

constexpr int kLitTags[] = {1, 2, 3};

/// The memberships, whose tiles are larger.
bool hasLargeTile(const ShopPurchaseItemInfo& item) {
    // Both ends belong to the range, so it depends on the memberships keeping the consecutive enum
    // values 6 to 9.
    const int function = static_cast<int>(item.getShopPurchaseFunctionType());
    return function >= 6 && function <= 9;
}

} // namespace

ShopBoughtItemSprite::ShopBoughtItemSprite(ShopPurchaseItemInfo item)
    : GraySprite(kPriority, true), item_(std::move(item)) {}

void ShopBoughtItemSprite::playParticleSystemWithShopPurchaseItemSprite() {
    const bool large = hasLargeTile(item_);
    burstParticles(this, "ui_particle_manual_herobuy_right.plist",
                   large ? Point{120, 135} : Point{110, 130}, kFrontZ)
        ->setScale(large ? 1.7F : 1.35F, large ? 2.0F : 1.4F);
}

bool ShopBoughtItemSprite::onTouchBegan(const Touch& touch) {
    if (!GraySprite::onTouchBegan(touch)) {
        return false;
    }
    for (const int tag : kLitTags) {
        auto* part = getChildByTag<Sprite>(tag);
        // A tile that cannot be touched stays unlit, though the touch is still claimed.
        if (canTouch_ && part != nullptr) {
            highlights_.emplace_back(addPressHighlight(part, part->getDisplayFrame()));
        }
    }
    return true;
}

void ShopBoughtItemSprite::onTouchEnded(const Touch& touch) {
    endPress();
    setScale(1);
    // Letting go outside the tile counts as no click. The callback is the last step, after the
    // press has been fully undone.
    if (canTouch_ && containsTouchLocation(touch)) {
        click_(this);
    }
}

void ShopBoughtItemSprite::onTouchCancelled(const Touch&) {
    endPress();
}

void ShopBoughtItemSprite::endPress() {
    cancelLongPress();
    // The list is emptied before its highlights are removed, so a second call finds nothing to do.
    for (WeakRef<Sprite>& highlight : std::exchange(highlights_, {})) {
        removeAndForget(highlight);
    }
}

} // namespace grumbleton
