/*
 * Fills the shop tile of one boost. create() makes the tile and build() dresses it along one of
 * two paths chosen by isOpen(): an open item gets its days, price and description, while any other
 * gets a second background and a notice instead and stops taking touches. The item's picture is
 * added on both paths. Positions are worked out from the tile's own size, which comes from its
 * background picture, so that picture has to be set before anything is placed.
 */
#include "meta/shop/boosts/ShopFunctionBufferItemSprite.h"

#include <fmt/format.h>

#include "data/Economy.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "widgets/GameCurrencySprite.h"

namespace grumbleton {
namespace {

constexpr const char* kBackground = "ui_background_product_currency.png";
constexpr const char* kNotOpened = "ui_background_product_notopened.png";
constexpr int kOpensSoonText = 30;
constexpr int kDaysZ = 2;
constexpr Color kDescriptionColor{77, 49, 0};
constexpr Color kOpensSoonColor{96, 71, 35};
constexpr float kDescriptionScale = 0.786F;

} // namespace

// The constructor is inherited from the base class, so the boost's own children appear only
// through build(), which runs here once per tile.
ShopFunctionBufferItemSprite* ShopFunctionBufferItemSprite::create(
    const ShopPurchaseItemInfo& item) {
    auto* tile = make<ShopFunctionBufferItemSprite>(item);
    tile->build();
    return tile;
}

void ShopFunctionBufferItemSprite::build() {
    setPicture(kBackground);
    if (isOpen()) {
        addPriceAndDays();
    } else {
        addSprite(this, kNotOpened, {getWidth() / 2, getHeight() / 2 - 73});
    }
    // The picture does not take touches itself, which leaves the press to the tile beneath it.
    auto* picture = GraySprite::create(getShopPurchaseItemInfo().getShopPurchaseItemImageName(),
                                       kPriority, false);
    picture->setIsCanTouch(false);
    addChildAt(picture, {getWidth() / 2, getHeight() / 2 + 50}, 0, kPictureTag);
    if (isOpen()) {
        addDescription();
        return;
    }
    setIsCanTouch(false);
    addLabel(this, languageText().getShopMainLayerTextContentInfo()[kOpensSoonText],
             {getWidth() / 2, getHeight() / 2 - 25},
             {.font = kFontBody,
              .scale = 1.071F,
              .color = kOpensSoonColor,
              .fitWidth = getWidth() - 30,
              .z = kFrontZ});
}

void ShopFunctionBufferItemSprite::addPriceAndDays() {
    const ShopPurchaseItemInfo& item = getShopPurchaseItemInfo();
    auto* days =
        GraySprite::create(item.getShopPurchaseItemConvertNumberImageName(), kPriority, false);
    days->setIsCanTouch(false);
    addChildAt(days, {getWidth() / 2 + 50, getHeight() - 77}, kDaysZ, kDaysTag);
    // The currency follows from the kind of boost: double experience time is priced in gold, every
    // other kind in diamonds.
    const bool inGold =
        item.getShopPurchaseFunctionType() == GameBufferMarkEnumType::DoubleExperienceTime;
    addSprite(this, inGold ? kGoldIcon : kDiamondIcon, {20 + getWidth() / 4, getHeight() / 2 - 71},
              {.scale = 0.64F});
    addLabel(this, fmt::format("{}", priceAmount(item.getShopPurchaseShowPrice())),
             {20 + getWidth() / 2, getHeight() / 2 - 73}, {.font = kFontAmount});
}

void ShopFunctionBufferItemSprite::addDescription() {
    const ArrayList<std::string>& lines =
        getShopPurchaseItemInfo().getShopPurchaseItemDescribeList();
    for (int i = 0; i < lines.count(); ++i) {
        ExLabelBMFont* label = addLabel(this, lines[i], {},
                                        {.font = kFontBody,
                                         .scale = kDescriptionScale,
                                         .color = kDescriptionColor,
                                         .alignment = TextAlignment::Center,
                                         .fitWidth = getWidth() - 35});
        const float lineHeight = label->getContentSize().height;
        // Measured from the tile's own picture, so the lines stand between the item and the price;
        // a longer line shrinks to the tile rather than wrap onto the price.
        label->setPosition(
            getWidth() / 2,
            getHeight() - getHeight() / 2 - lineHeight * kDescriptionScale * (2 * i + 1) / 2 - 20);
    }
}

// Both bursts are centred near the item's picture, which sits 50 above the middle: one 35 above
// it, stretched more in height than in width, the other 80 above it.
void ShopFunctionBufferItemSprite::playParticleSystemWithShopPurchaseItemSprite() {
    burstParticles(this, "ui_particle_shop_itembuy_01.plist", getContentCenter() + Point{0, 35},
                   kFrontZ)
        ->setScale(1.5F, 1.7F);
    burstParticles(this, "ui_particle_shop_itembuy_02.plist", getContentCenter() + Point{0, 80},
                   kFrontZ, 1.4F);
}

} // namespace grumbleton
