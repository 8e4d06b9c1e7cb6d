/*
 * Builds a tile that offers gold for diamonds: name with amount, picture, description, price
 * button and, where there is a bonus, a VIP badge. The amount of gold is worked out once in the
 * constructor from the offer, its place in the row and the player's VIP level. The button alone
 * starts a purchase, and it reports the tile to the owner without changing any balance. The owner
 * has to call for a fresh look at the button when the diamonds change.
 */
#include "meta/shop/currency/ShopCurrencyConvertItemSprite.h"

#include <utility>

#include <fmt/format.h>

#include "base/Format.h"
#include "data/Economy.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "widgets/GameCurrencySprite.h"

namespace grumbleton {
namespace {

constexpr int kExtraGiftText = 45;
constexpr Color kBonusColor{255, 222, 0};
constexpr Color kUnreachedBonusColor{127, 127, 127};
constexpr float kTextWidth = 190;

} // namespace

ShopCurrencyConvertItemSprite::ShopCurrencyConvertItemSprite(ShopPurchaseItemInfo item,
                                                             std::size_t index)
    : ShopBoughtItemSprite(std::move(item)) {
    const ShopPurchaseItemInfo& offer = getShopPurchaseItemInfo();
    setPicture(kPicture);
    // With this off, the base class neither lights the tile up nor reports a click for it, which
    // leaves buying to the button.
    setIsCanTouch(false);

    const ExchangeBonus bonus = getDiamondConvertGoldVIPAdditionInfo(gameData().standing(), index);
    // Has to be set before addName(), which prints this amount. A VIP level gained later does not
    // alter it.
    gold_ = exchangedGold(offer.getShopPurchaseRealConvertNumber(), bonus,
                          playerInfo().getPlayerCurrentVIPGradeValue());
    if (bonus.fraction != 0) {
        addVipBadge(bonus);
    }
    addName();
    // The picture's height is passed on because the description starts below it.
    const Node* picture =
        addSprite(this, offer.getShopPurchaseItemImageName(), getContentCenter() + Point{0, 2});
    addDescription(picture->getHeight());
    addBuyButton();
}

void ShopCurrencyConvertItemSprite::addVipBadge(const ExchangeBonus& bonus) {
    // Reaching the level exactly is enough: a bonus for VIP 3 lights the badge at VIP 3 and leaves
    // it gray at VIP 2.
    const bool reached = playerInfo().getPlayerCurrentVIPGradeValue() >= bonus.vipLevel;
    Sprite* badge = Sprite::create("ui_background_currency_viptip.png");
    badge->setShader(reached ? Shader::Normal : Shader::Gray);
    // Half the badge's width is taken off and the overhang added, so on a tile 200 wide an 80 wide
    // badge is centred at 165 and ends at 205.
    addChildAt(badge,
               {getWidth() - badge->getWidth() / 2 + kBadgeOverhang,
                getHeight() - badge->getHeight() / 2 - 78},
               2);

    const Color color = reached ? kBonusColor : kUnreachedBonusColor;
    const Point middle = badge->getContentCenter();
    addLabel(badge, fmt::format("VIP{}", bonus.vipLevel), middle + Point{8, 15},
             {.font = kFontAmount, .color = color, .fitWidth = badge->getWidth() - 28});
    // The fraction is turned into whole percent first, so 0.15 is shown as 15.
    addLabel(badge, "+" + percentText(roundHalfUp(bonus.fraction * 100), 0), middle + Point{12, -8},
             {.font = kFontAmount, .scale = 0.75F, .color = color});
}

void ShopCurrencyConvertItemSprite::addName() {
    const ShopPurchaseItemInfo& offer = getShopPurchaseItemInfo();
    const Point position = getContentCenter() + Point{3, 128};
    // The offer's name is a pattern that takes the amount of gold, bonus included.
    addLabel(this, formatText(offer.getShopPurchaseItemName(), thousandsText(gold_)), position,
             {.scale = 1.6F, .color = {220, 253, 234}, .fitWidth = kTextWidth, .z = kFrontZ});
    if (const unsigned gift = offer.getShopExtraGiftPercentage(); gift != 0) {
        const TextList& texts = languageText().getShopMainLayerTextContentInfo();
        addLabel(this, formatText(texts[kExtraGiftText], gift), position - Point{0, 24},
                 {.font = kFontBody,
                  .scale = 0.85F,
                  .color = {144, 92, 38},
                  .anchor = kAnchorTop,
                  .fitWidth = kTextWidth,
                  .z = kFrontZ});
    }
}

void ShopCurrencyConvertItemSprite::addDescription(float pictureHeight) {
    const ArrayList<std::string>& lines =
        getShopPurchaseItemInfo().getShopPurchaseItemDescribeList();
    // A single line starts 7 lower than the first of several. With a tile 400 high and a picture
    // 100 high, that is 188 against 195.
    float top = getHeight() - pictureHeight / 2 - 150 - (lines.size() > 1 ? 5.0F : 12.0F);
    for (const std::string& line : lines) {
        // Each line hangs from its top edge, and its drawn height is then taken off. A line that
        // wraps at the width of 200 thus pushes the next one down instead of covering it.
        top -= addColorLabel(this, line, {getWidth() / 2, top},
                             {.font = kFontBody,
                              .scale = 0.786F,
                              .color = {113, 75, 21},
                              .anchor = kAnchorTop,
                              .width = 200,
                              .alignment = TextAlignment::Center})
                   ->getDrawnSize()
                   .height;
    }
}

void ShopCurrencyConvertItemSprite::addBuyButton() {
    const ClickableButtonLabelStyle price{
        .text =
            fmt::format("{}", priceAmount(getShopPurchaseItemInfo().getShopPurchaseShowPrice())),
        .font = kFontAmount,
        .icon = kDiamondIcon};
    // The scroll view must see the touch too, and a drag is no click.
    buyButton_ = ClickableButtonSprite::create("ui_button_shop_PopUpBox_buy_gold.png", price, "",
                                               kButtonPriority, false, false);
    buyButton_->setOnClick({this, &ShopCurrencyConvertItemSprite::onBuyClicked});
    buyButton_->setImageScale(1);
    buyButton_->setImagePosition(38, buyButton_->getHeight() / 2);
    buyButton_->setLabelPosition(106, buyButton_->getHeight() / 2);
    addChildAt(buyButton_, getContentCenter() - Point{0, 135});
    // Must follow the creation of the button, whose state it sets for the first time.
    updateBuyButton();
}

void ShopCurrencyConvertItemSprite::updateBuyButton() {
    // Having exactly the price is enough: 100 diamonds buy an offer of 100. The balance is widened
    // to 64 bits for the comparison.
    const bool affordable = priceAmount(getShopPurchaseItemInfo().getShopPurchaseShowPrice()) <=
                            std::int64_t{playerInfo().getDiamond()};
    // Touch and gray are switched together, so that the button looks the way it behaves.
    buyButton_->setIsCanTouch(affordable);
    buyButton_->setIsShowGray(!affordable);
}

void ShopCurrencyConvertItemSprite::onBuyClicked() {
    // The button is larger than what the scroll window may show of it, so its start point is
    // tested against the window. Without a window, or once that is gone, the click counts wherever
    // it fell.
    if (!viewport_ || viewport_->showsWorldPoint(buyButton_->getStartPoint())) {
        playSound(sounds::kButton);
        // The owner gets the tile, not the button, since the tile knows the offer and the gold.
        onBuy_(this);
    }
}

void ShopCurrencyConvertItemSprite::playParticleSystemWithShopPurchaseItemSprite() {
    // These two bursts replace the one of the base class, which is not called.
    burstParticles(this, "ui_particel_vip_monthcard_01.plist", getContentCenter(), kFrontZ, 1.8F);
    burstParticles(this, "ui_particle_shop_itembuy_02.plist", getContentCenter() + Point{0, 80},
                   kFrontZ, 1.4F);
}

} // namespace grumbleton
