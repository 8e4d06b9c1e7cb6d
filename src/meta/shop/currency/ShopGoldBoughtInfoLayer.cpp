/*
 * Lays out the currency dialog and passes its clicks on to the owner. Setting up builds the panel,
 * a sideways scrolling row of offers, the balances and, while the promotion runs, a hint with a
 * hero whose tip shows during a hold. A click on a tile travels from its button through this
 * dialog, which remembers the tile, to the owner's callback. The owner then asks for that tile and
 * can have the purchase celebrated on it. A change of the balances leads back to the tiles, which
 * switch their buttons on or off.
 */
#include "meta/shop/currency/ShopGoldBoughtInfoLayer.h"

#include <utility>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/ShopTable.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/scroll/ExtScrollView.h"
#include "foundation/touch/CloseButton.h"
#include "meta/shop/currency/ShopCurrencyConvertItemSprite.h"
#include "widgets/GameUiTip.h"
#include "widgets/MoneyShowLayer.h"
#include "widgets/PictureListKeeper.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

// These are positions in the shop's shared list of texts, so they must change along with that
// list.
enum Text { kGoldTabText = 43, kHeroTipText = 46 };
// The balances have to stay above the page of offers, and the page above the decoration.
enum Z { kDecorationZ = 2, kCloseZ = 4, kPageZ = 14, kBalancesZ = 15 };

constexpr int kClosePriority = -146;
constexpr Size kPageSize{750, 500};
constexpr float kBalancesY = 180;
// The check for the promotion, the picture, the offer's text and the tip all use this one id, so
// the hint cannot mix two heroes.
constexpr std::uint16_t kPromotedHero = 42;

const std::string& text(Text index) {
    return languageText().getShopMainLayerTextContentInfo()[index];
}

} // namespace

bool ShopGoldBoughtInfoLayer::onInitDialog() {
    addChild(PictureListKeeper::create("ShopGoldBoughtInfoLayerLoadImageResourceNameList"));
    const Point middle = winCenter();
    // A tap outside the panel and the close button share one callback, and with it the check for a
    // dialog that is already closing.
    const NodeCallback close{this, &ShopGoldBoughtInfoLayer::onCloseButtonClicked};
    setOutsideTap(addPanel(this, "ui_frame_style_01a.png", {824, 536}, middle), close);

    Sprite* tab = addSprite(this, "ui_tab_common_on.png", {middle.x - 94, 656});
    addLabel(tab, text(kGoldTabText), tab->getContentCenter(),
             {.font = kFontTitle, .scale = 1.45F, .fitWidth = tab->getWidth() - 24});
    addExchangePage();
    addSprite(this, "ui_frame_style_01g.png", {middle.x, -100}, {.z = kDecorationZ});
    addBalances();

    Node* button = createFramedCloseButton(kClosePriority, close);
    // The offset shrinks with the button's size, which keeps it within the corner: a button 100
    // wide is placed 435 - 80 = 355 to the right of the middle.
    addChildAt(button,
               middle + Point{435 - 0.8F * button->getWidth(), 294.4F - 0.8F * button->getHeight()},
               kCloseZ);
    if (gameData().judgeCurrentWetherExistPromotionsActivity(FirstChargeCommodityEnum::Hero,
                                                             kPromotedHero)) {
        addPromotionHint();
    }
    return true;
}

void ShopGoldBoughtInfoLayer::addExchangePage() {
    auto* page = ExtScrollView::create(kPageSize, nullptr, getButtonPriority());
    page->setDirection(ScrollDirection::Horizontal);
    addChildAt(page, {winWidth() / 2 - 378, 160}, kPageZ);

    // Grows with each tile and serves both as the next tile's left edge and, at the end, as the
    // length of the row. Two tiles 200 wide are centred at 100 and 300 and give 400.
    float width = 0;
    for (const ShopPurchaseItemInfo* offer : gameData().shop().goldExchanges()) {
        // The number of tiles made so far is the offer's index, counted from 0. It decides the VIP
        // bonus, so no offer may be skipped without adjusting it.
        auto* tile = ShopCurrencyConvertItemSprite::create(*offer, tiles_.size());
        tile->registerCurrencyConvertItemClickDelegate(
            {this, &ShopGoldBoughtInfoLayer::onTileClicked});
        // Lets the tile turn down clicks on a part that is scrolled out of the page.
        tile->setViewport(page);
        tiles_.push_back(page->addChildAt(tile, {width + tile->getWidth() / 2, 250}));
        width += tile->getWidth();
    }
    // Room after the last tile for its VIP badge, which would be cut off at the row's end.
    page->setContentSize({width + ShopCurrencyConvertItemSprite::kBadgeOverhang, kPageSize.height});

    // A re-login or a fresh account may change the diamonds as well as a purchase.
    subscription_ = playerInfo().observeBalances([this] {
        // This runs on the captured dialog, so the handle for it is a member and goes when the
        // dialog goes. The tiles are plain pointers to children of the page.
        for (ShopCurrencyConvertItemSprite* tile : tiles_) {
            tile->updateBuyButton();
        }
    });
}

void ShopGoldBoughtInfoLayer::addBalances() {
    const float x = winWidth() / 2;
    addSprite(this, "ui_leaderboard_explain.png", {x, kBalancesY}, {.z = kDecorationZ})
        ->setScaleX(1.05F);
    MoneyShowLayer* row = addChild(MoneyShowLayer::create(), kBalancesZ);
    row->addGameCurrencySprite(GameCurrencySprite::create(kGoldIcon, false, getButtonPriority()),
                               false, {x - 110, kBalancesY});
    row->addGameCurrencySprite(GameCurrencySprite::create(kDiamondIcon, false, getButtonPriority()),
                               false, {x + 125, kBalancesY});
}

void ShopGoldBoughtInfoLayer::addPromotionHint() {
    const float y = winHeight() / 2 + 310;
    auto* hero = ZoomInOutButtonSprite::create(heroPicture(kPromotedHero, SkinPicture::Small),
                                               getButtonPriority(), false, true);
    // The tip is bound to holding the picture: one callback shows it, the other takes it away.
    hero->setHoldForTip({this, &ShopGoldBoughtInfoLayer::showHeroTip},
                        {this, &ShopGoldBoughtInfoLayer::hideHeroTip});
    addNode(this, hero, {winWidth() / 2 - 285, y}, {.scale = 1.35F, .z = kPopupZ});
    addParticles(hero, "particle_devilstower_heroselect2.plist", hero->getContentCenter())
        ->setScale(0.85F, 0.58F);

    // The bubble's tail, at its right edge, points at the hero.
    Sprite* bubble = addSprite(this, "ui_promotion_info_bg_r.png", {winWidth() / 2 - 350, y},
                               {.scale = 0.85F, .anchor = kAnchorRight, .z = kPopupZ});
    // The text of the bubble comes from the offer's local data, not from the list of shop texts.
    const GameFirstChargeLocalDetailInfo offer =
        gameData().shop().getGameFirstChargeLocalDetailInfoByCommodityEnumAndCommodityID(
            FirstChargeCommodityEnum::Hero, kPromotedHero);
    addColorLabel(bubble, offer.FirstChargeItemInkpadTextInfo, bubble->getContentCenter(),
                  {.scale = 1.65F,
                   .width = bubble->getHeight(),
                   .alignment = TextAlignment::Center,
                   .fitHeight = bubble->getHeight() - 40})
        ->setRotation(-5);
}

void ShopGoldBoughtInfoLayer::showHeroTip() {
    // Clears a tip that may still be there, as heroTip_ can keep track of only one.
    hideHeroTip();
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(kPromotedHero);
    // Without the hero's record or a first skill there is nothing to show, and the index 0 below
    // would be out of range.
    if (hero == nullptr || hero->getCurrentHeroSkillInfo().empty()) {
        return;
    }
    const HeroSkillInfo& skill = *hero->getCurrentHeroSkillInfo()[0];
    ShowTipInfo row(skill.getHeroSkillName(), skill.getHeroSkillDescriptionList(),
                    heroPicture(kPromotedHero, SkinPicture::Card));
    // The skill's name stands under the hero's name, which is added below, with room for both.
    constexpr float kNameLine = 50;
    row.setSubtitleTitle(skill.getHeroSkillType());
    // The scales are multiplied, not set, so they stay in proportion to the defaults of the row.
    row.setTitleScale(row.getTitleScale() * 0.9F);
    row.setSubtitleTitleScale(row.getSubtitleTitleScale() * 0.9F);
    row.setIcoScale(0.7F);
    row.setIcoOffsetPosition({0, 16});
    row.setTitleOffsetPosition({0, 2});
    // Adds the line for the hero's name to the row's own size, so 100 would become 150. This must
    // happen before the tip is made from the row.
    row.setrowHidth(row.getrowHidth() + kNameLine);

    GameUiTip* tip = GameUiTip::createCustomizeTip(text(kHeroTipText), "", {row});
    // The name is placed from the top of the finished frame, whose height is known only now.
    Node* frame = tip->getuiFrame();
    addLabel(frame, hero->getHeroCardName(), {127, frame->getHeight() - 124},
             {.scale = 2, .color = {127, 218, 138}, .anchor = kAnchorLeft, .z = 1});
    // The dialog owns the tip as a child, and the member is a weak reference that is used to
    // remove it.
    heroTip_ = addChild(tip, kPopupZ);
}

void ShopGoldBoughtInfoLayer::hideHeroTip() {
    removeAndForget(heroTip_);
}

// Both callbacks should be set before the dialog takes touches, as the click handlers call them
// without a check.
void ShopGoldBoughtInfoLayer::registerShopGoldBoughtInfoLayerBtnClickedDelegate(
    NodeCallback buy, NodeCallback close) {
    onBuy_ = std::move(buy);
    onClose_ = std::move(close);
}

void ShopGoldBoughtInfoLayer::onTileClicked(Node* tile) {
    // Clicks during the closing are dropped, so no purchase starts from a dialog on its way out.
    if (!isClosing()) {
        // The tile is stored before the callback because the owner reads it from there. The cast
        // holds because only tiles of this class are given this handler.
        clicked_ = static_cast<ShopCurrencyConvertItemSprite*>(tile);
        onBuy_(this);
    }
}

void ShopGoldBoughtInfoLayer::onCloseButtonClicked() {
    // Keeps a second tap from reporting the close twice once the closing has begun.
    if (!isClosing()) {
        onClose_(this);
    }
}

void ShopGoldBoughtInfoLayer::showGoldBoughtSucceedAnimation() {
    // Before the first click there is no tile to celebrate on, and the call does nothing.
    if (clicked_ != nullptr) {
        clicked_->playParticleSystemWithShopPurchaseItemSprite();
    }
}

} // namespace grumbleton
