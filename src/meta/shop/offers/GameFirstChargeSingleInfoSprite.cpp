/*
 * Builds one promotion tile from its own copy of the offer record: a background, the picture for
 * its kind, an inkpad or a badge at the right, and the words. create makes the object and build
 * fills it in one pass, pictures first and texts last. What the commodity id names depends on the
 * kind (a hero, a skin or an academy slot), and it serves as the tile's tag too. A click reaches
 * the registered callback with the tile, from which the receiver reads the offer back.
 */
#include "meta/shop/offers/GameFirstChargeSingleInfoSprite.h"

#include <fmt/format.h>

#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "foundation/Build.h"
#include "widgets/GameCurrencySprite.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

using Kind = FirstChargeCommodityEnum;

constexpr Color kPriceColor{253, 220, 131};
constexpr Color kGoldenColor{237, 225, 127};
constexpr float kInkpadRotation = -5;
constexpr float kPriceRotation = -8;
constexpr int kDefaultSkin = 1;
constexpr float kCardScale = 2.1F;
constexpr float kCardInnerScale = 1.4F;
// A skin id is the hero's id times this plus the skin's number: hero 12 in the default skin is 12
// * 100 + 1 = 1201.
constexpr int kSkinsPerHero = 100;

bool hasHero(Kind kind) {
    return kind == Kind::Hero || kind == Kind::Skin;
}

} // namespace

GameFirstChargeSingleInfoSprite* GameFirstChargeSingleInfoSprite::create(
    const GameFirstChargeLocalDetailInfo& offer) {
    auto* tile = make<GameFirstChargeSingleInfoSprite>(offer);
    return tile->build() ? tile : nullptr;
}

bool GameFirstChargeSingleInfoSprite::build() {
    // The background frame has to be in the cache already. Without it the build stops before any
    // child is added and create returns null, so a caller must test the result.
    if (SpriteFrameCache::shared().findSpriteFrame(offer_.FirstChargeMainBackgroundImage) ==
        nullptr) {
        return false;
    }
    setPicture(offer_.FirstChargeMainBackgroundImage);
    setTag(offer_.FirstChargeCommodityID);
    setOnClick({this, &GameFirstChargeSingleInfoSprite::onClickedGameChargeBtnResponse});
    const Kind kind = offer_.FirstChargeCommodityType;
    const bool inkpad = kind != Kind::DoubleDiamonds;
    Point inkpadAt;
    Sprite* pad = nullptr;
    if (inkpad) {
        // The pad is made early because its width fixes its centre, flush with the right edge: a
        // tile 600 wide and a pad 120 wide give x 540. It joins the tile after the pictures.
        pad = Sprite::create(offer_.FirstChargeMainInkpadImage);
        inkpadAt = {getWidth() - pad->getWidth() / 2, getHeight() / 2};
    }
    if (hasHero(kind)) {
        // A skin offer's id is a skin id already; a hero offer's is a hero id and has to be turned
        // into one. The result fits 16 bits up to hero 655.
        const std::uint16_t skin =
            kind == Kind::Skin ? offer_.FirstChargeCommodityID
                               : static_cast<std::uint16_t>(
                                     offer_.FirstChargeCommodityID * kSkinsPerHero + kDefaultSkin);
        // The mask leaves a window of the card as large as the other offers' pictures, at the
        // left of the tile, with the hero's figure standing before its left end.
        Node* card = getHeroSkinBackgroundSprite(skin);
        card->setScale(kCardScale);
        // The content size leaves the scale out, hence the product: a card 100 wide covers 210 and
        // is centred at 105, its left edge on the tile's.
        addChildAt(card, {card->getContentSize().width * kCardScale / 2, getHeight() / 2 - 11});
    }
    if (kind == Kind::Hero) {
        const HeroCardInfo* hero =
            gameData().heroes().getSingleHeroDetailInfo(offer_.FirstChargeCommodityID);
        if (hero != nullptr) {
            Sprite* figure = addSprite(this, hero->getHeroCardTachieImageName(), {});
            // The negative x scale mirrors the figure. A picture 200 wide is drawn 120 wide around
            // x 39, so it reaches 21 past the tile's left edge.
            figure->setScale(-0.6F, 0.6F);
            figure->setPosition(9 + figure->getWidth() * 0.6F / 4, getHeight() / 2);
        }
    } else {
        Sprite* sub = addSprite(this, offer_.FirstChargeSubBackgroundImage, {});
        sub->setPosition(sub->getWidth() / 2, getHeight() / 2 + 4);
    }
    if (kind == Kind::DoubleDiamonds) {
        Sprite* badge = addSprite(this, "ui_promotion_double.png", {}, {.scale = 1.5F});
        badge->setPosition(getWidth() - badge->getWidth() * 1.5F / 2, getHeight() / 2);
    }
    if (pad != nullptr) {
        addChildAt(pad, inkpadAt);
        // The slot's price is built from children of the pad, in the pad's coordinates; the words
        // of other kinds are children of the tile, placed about the pad's centre.
        if (kind == Kind::AcademySlot) {
            addAcademyPrice(pad);
        } else {
            addInkpadText(inkpadAt, kind == Kind::Academy);
        }
    }
    addTexts(inkpad || kind == Kind::DoubleDiamonds, inkpadAt);
    return true;
}

void GameFirstChargeSingleInfoSprite::addInkpadText(Point inkpad, bool golden) {
    const std::string& text = offer_.FirstChargeMainInkpadTextInfo;
    if (golden) {
        addLabel(this, text, inkpad + Point{0, 6},
                 {.font = kFontAmount, .scale = 1.05F, .color = kGoldenColor, .width = 1000})
            ->setRotation(kInkpadRotation);
        return;
    }
    addColorLabel(this, text, inkpad + Point{4, 6}, {.scale = 1.5F, .width = 1000, .fitWidth = 110})
        ->setRotation(kInkpadRotation);
}

void GameFirstChargeSingleInfoSprite::addAcademyPrice(Node* inkpad) {
    const auto& slots = gameData().modes().getGameAcademyHeroSlotDetailInfoArrayList();
    // Slot ids count from 1 and list indexes from 0. An index the list lacks leaves the pad
    // without a price.
    const int slot = offer_.FirstChargeCommodityID - 1;
    if (!slots.hasIndex(slot)) {
        return;
    }
    const Point price{inkpad->getWidth() / 2 + 6, inkpad->getHeight() / 2 + 20};
    addLabel(inkpad, fmt::format("{:.0f}", slots[slot].AcademyHeroSlotUnlockCurrencyValue), price,
             {.font = kFontAmount, .scale = 1.15F, .color = kPriceColor})
        ->setRotation(kPriceRotation);
    addSprite(inkpad, kDiamondIcon, price - Point{50, 10}, {.scale = 0.8F});
    const Point was{inkpad->getWidth() / 2 + 6, inkpad->getHeight() / 2 - 10};
    addLabel(inkpad, offer_.FirstChargeItemInkpadTextInfo, was,
             {.font = kFontAmount, .scale = 0.75F, .color = kPriceColor})
        ->setRotation(kPriceRotation);
    addSprite(inkpad, "ui_promotion_crossed.png", was)->setRotation(kPriceRotation);
}

void GameFirstChargeSingleInfoSprite::addTexts(bool decorated, Point inkpad) {
    const float x = getWidth() / 2 - 105;
    addColorLabel(this, offer_.FirstChargeMainTextInfo, {x, getHeight() * 3 / 4},
                  {.scale = 2, .anchor = kAnchorLeft, .fitWidth = 300});
    ExLabelBMFont* sub =
        addLabel(this, offer_.FirstChargeMainSubTextInfo, {x, getHeight() / 2 + 15},
                 {.font = kFontBody, .scale = 0.9F, .anchor = kAnchorTopLeft, .width = 300});
    sub->setLineBreakWithoutSpace(true);
    if (offer_.FirstChargeRestrictedAreaTextInfo.empty() || !decorated) {
        return;
    }
    Sprite* back = addSprite(this, "vip_back_00.png", {});
    back->setRotation(kInkpadRotation);
    back->setOpacity(200);
    back->setPosition(getWidth() - back->getWidth() / 2, back->getHeight() / 2);
    // These words belong to the tile and not to the strip behind them, so they need a rotation of
    // their own.
    addLabel(this, offer_.FirstChargeRestrictedAreaTextInfo, {inkpad.x, back->getPositionY()},
             {.font = kFontBody})
        ->setRotation(kInkpadRotation);
}

Node* GameFirstChargeSingleInfoSprite::getHeroSkinBackgroundSprite(std::uint16_t skinId) const {
    // The window enlarges the card's middle about three times, where a square icon shows only a
    // piece of its emblem: the card drawn for the window holds the emblem whole.
    const std::string picture = skinPicture(skinId, SkinPicture::Promotion);
    Sprite* card = Sprite::create(picture);
    const Size size = card->getContentSize();
    Sprite* mask = Sprite::create("ui_promotion_hero_mask.png");
    mask->setPosition(size.width * 0.75F, size.height / 2 + 3);
    auto* clip = ClippingNode::create(mask, 0.05F);
    // A clipping node takes no size from its children, and build reads this size to place the
    // card.
    clip->setContentSize(size);
    clip->setAnchorPoint(kAnchorCenter);
    clip->addChildAt(card, {size.width * 0.75F - 2, size.height / 2 + 5});
    // Together with the 2.1 that build puts on the whole clip, the picture is enlarged 1.4 * 2.1 =
    // 2.94 times.
    card->setScale(kCardInnerScale);
    return clip;
}

} // namespace grumbleton
