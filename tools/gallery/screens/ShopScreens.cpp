/*
 * Stages the shop's windows for the gallery: the main menu with its membership and boost tabs, the
 * list of first-charge offers and two rage skill dialogs. A GalleryScreen constant ties a name to
 * a lambda, and the lambdas lean on a few show functions that do the common part. Player and game
 * data are written before the layer that reads them is created, so a new screen should keep that
 * order. After that the harness taps, presses or drags as a player would, and the waits give the
 * layers time to open. The tabs are reached through the real menu tiles, which works only because
 * showShop connects the menu to the shop.
 */
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "data/ShopTable.h"
#include "data/StoryTable.h"
#include "foundation/touch/LabelledButtons.h"
#include "gallery/Gallery.h"
#include "meta/shop/boosts/GameFunctionBufferLayer.h"
#include "meta/shop/boosts/ShopFunctionBufferItemSprite.h"
#include "meta/shop/dialog/ShopMainLayer.h"
#include "meta/shop/dialog/ShopMainMenuLayer.h"
#include "meta/shop/membership/ShopMemberShipLayer.h"
#include "meta/shop/offers/GameFirstChargeInfoLayer.h"
#include "meta/shop/rageskills/RageSkillDialogs.h"

namespace grumbleton {
namespace {

using Kind = GameBufferMarkEnumType;

// Sets the purse, opens the shop and returns it, so that callers can reach its menu and tabs. Data
// that a tab shows must be in place before this call. The diamonds and gold are overwritten here,
// whatever a caller set.
ShopMainLayer* showShop(Harness& stage) {
    playerInfo().setDiamond(1280);
    playerInfo().setGold(45600);
    auto* shop = stage.add(ShopMainLayer::create());
    // The lobby's part: the menu opens the tabs, and a confirmed purchase goes nowhere.
    shop->registerMainMenuButtonClickedDelegate(
        {shop, [shop](Node* menu) {
             // The delegate hands over a plain Node, and the cast is unchecked: it holds as long
             // as the menu layer itself is the sender.
             const auto tile = static_cast<ShopMainMenuLayer*>(menu)->getClickedButtonType();
             const auto items = gameData().shop().getAllShopPurchaseItemDetailInfo();
             if (tile == ShopMainMenuLayer::Tile::Membership) {
                 shop->showGameMemberShipContentInformation(items);
             } else {
                 // Any tile other than Membership ends up here, so a further tab would need a
                 // branch of its own.
                 shop->showGameFunctionBufferContentInformation(items);
             }
         }});
    stage.wait(1);
    return shop;
}

// `value` out of `next` is the progress within the grade, as in 60 of 100 for grade 0. `pagesOn`
// counts the taps on the Next button; with 0 the layer stays on the page it opened with.
void showVipPage(Harness& stage, std::uint8_t grade, std::uint32_t value, std::uint32_t next,
                 int pagesOn) {
    PlayerInfo& player = playerInfo();
    player.setPlayerCurrentVIPGradeValue(grade);
    player.setPlayerVIPCurrentRechargeValue(value);
    player.setPlayerVIPCurrentMaxRechargeValue(next);
    ShopMainLayer* shop = showShop(stage);
    stage.tap(shop->getMenu()->tile(ShopMainMenuLayer::Tile::Membership));
    stage.wait(1.5F);
    for (int i = 0; i < pagesOn; ++i) {
        // The button is looked up again for each tap, and only below the membership layer, so the
        // same tag elsewhere in the shop is not hit.
        stage.tap(stage.findByTag(ShopMemberShipLayer::kNextTag, shop->getShopMemberShipLayer()));
    }
    stage.wait(1);
}

const GalleryScreen kMenu("shop-menu", [](Harness& stage) { showShop(stage); });

const GalleryScreen kVipNone("shop-vip", [](Harness& stage) { showVipPage(stage, 0, 60, 100, 0); });

const GalleryScreen kVipThree("shop-vip-three",
                              [](Harness& stage) { showVipPage(stage, 3, 1240, 2000, 0); });

const GalleryScreen kVipTop("shop-vip-top", [](Harness& stage) {
    // The value lies above its maximum here, 12000 against 10000, so the page has to cope with
    // more than a full bar.
    showVipPage(stage, 6, 12000, 10000, 0);
    // The y axis points up, so this drag of 220 points pushes the content upwards and brings its
    // lower part into view.
    stage.drag({500, 200}, {500, 420});
    stage.wait(1);
});

const GalleryScreen kVipBarTip("shop-vip-bar-tip", [](Harness& stage) {
    showVipPage(stage, 1, 180, 300, 0);
    // A press, unlike a tap, leaves the finger down, and the tip is shown under a held touch.
    stage.press(Harness::centerOf(stage.findByPicture("ui_progressbar_shopvip_background.png")));
});

// With `running`, one timed boost is stored before the shop is built, so the tab finds it already
// counting.
void showBoosts(Harness& stage, bool running) {
    if (running) {
        playerInfo().setSingleAccordingTimeCountGameBufferInfoIntoArray(
            {Kind::DoubleExperienceTime, 70, 12});
    }
    ShopMainLayer* shop = showShop(stage);
    stage.tap(shop->getMenu()->tile(ShopMainMenuLayer::Tile::Boosts));
    stage.wait(1.5F);
}

const GalleryScreen kBoosts("shop-boosts", [](Harness& stage) { showBoosts(stage, true); });

const GalleryScreen kBoostTip("shop-boosts-tip", [](Harness& stage) {
    showBoosts(stage, true);
    stage.press(Harness::centerOf(stage.findByPicture("ui_icon_goods028.png")));
});

const GalleryScreen kBoostConfirm("shop-boosts-confirm", [](Harness& stage) {
    showBoosts(stage, false);
    // The layer is found by its type, which works only after showBoosts has opened the tab;
    // front() also needs at least one tile.
    stage.tap(stage.find<GameFunctionBufferLayer>()->tiles().front());
    stage.wait(1);
});

// `count` is an upper limit: the first rows of the offer table are taken in order, and a shorter
// table gives a shorter list. The story progress goes in before the layer is created.
void showOffers(Harness& stage, int count) {
    gameData().story().updateRPGProcessInfo(std::string(30, '7'), GameType::Story);
    ArrayList<GameServerFirstChargeDetailInfo> offers;
    for (const GameFirstChargeLocalDetailInfo& offer : gameData().shop().offers()) {
        // Once the list is full, the remaining rows are passed over. With a count of 3 the sizes
        // 0, 1 and 2 let a row in; with 0 none gets in and the layer receives an empty list.
        if (offers.count() < count) {
            offers.add({offer.FirstChargeCommodityType, offer.FirstChargeCommodityID});
        }
    }
    stage.add(GameFirstChargeInfoLayer::create(offers, NodeCallback()));
    stage.wait(1);
}

const GalleryScreen kOffers("shop-offers", [](Harness& stage) { showOffers(stage, 10); });
const GalleryScreen kOneOffer("shop-offers-one", [](Harness& stage) { showOffers(stage, 1); });
const GalleryScreen kNoOffers("shop-offers-none", [](Harness& stage) { showOffers(stage, 0); });
// The hero's row, with its card and figure, beside two rows with pictures.
const GalleryScreen kHeroOffer("shop-offers-hero", [](Harness& stage) { showOffers(stage, 3); });

constexpr std::uint16_t kKingsRage = 116;

// Prepares what both rage skill dialogs need: diamonds in the purse and a skill marked as
// unlocked. The ID must be in the card data, because the record found is used at once.
GameRageSkillInfo* kingsRage() {
    playerInfo().setDiamond(5000);
    GameRageSkillInfo* skill =
        gameData().cards().getSingleGameRageSkillInfoByGameRageSkillID(kKingsRage);
    skill->setRageSkillWhetherUnlockFlag(true);
    return skill;
}

const GalleryScreen kRageBuy("shop-rage-skill-buy", [](Harness& stage) {
    stage.add(RageSkillBoughtInfoLayer::create(kingsRage()));
    stage.wait(1);
});

const GalleryScreen kRageEnhance("shop-rage-skill-enhance", [](Harness& stage) {
    stage.add(RageSkillEnhanceInfoLayer::create(kingsRage()));
    stage.wait(1);
});

} // namespace
} // namespace grumbleton
