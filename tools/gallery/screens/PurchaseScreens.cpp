/*
 * Defines the gallery screens of the shop: the currency dialog, energy, cards, card uses and the
 * card buttons. Where a screen needs a certain state, it writes it into the shared player, card or
 * mode data before it creates the layer. Two helpers carry the repeated set-up, one for the
 * currency dialog and one for the card screen.
 */
#include "base/Clock.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "foundation/touch/LabelledButtons.h"
#include "gallery/Gallery.h"
#include "meta/shop/GameEnergyPurchaseLayer.h"
#include "meta/shop/PlayerBuyEnergyConfirmLayer.h"
#include "meta/shop/cards/GameSpecifiedCardBtnInfoLayer.h"
#include "meta/shop/cards/SpecialCardBuySprite.h"
#include "meta/shop/cards/SpecialCardConfigLayer.h"
#include "meta/shop/cards/SpecialCardDialogs.h"
#include "meta/shop/currency/ShopGoldBoughtInfoLayer.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

constexpr CardId kHiddenBash = 30;
constexpr CardId kHipFlask = 414;
constexpr std::uint16_t kPromotedHero = 42;

// Returns a reference into the card table, not a copy, so what a screen sets on it stays in the
// shared data. The id must be in the table, since the pointer is dereferenced at once.
SpecialCardInfo& specialCard(CardId id) {
    return *gameData().cards().getSingleSpecialCardInfoBySpecialCardID(id);
}

void showCurrencyDialog(Harness& stage, bool promotion) {
    playerInfo().setDiamond(640);
    playerInfo().setPlayerCurrentVIPGradeValue(2);
    if (promotion) {
        // kPromotedHeroTip looks for the small picture of this same hero, so both have to use
        // kPromotedHero.
        playerInfo().setFirstChargeDetailInfoArrayList(
            {{FirstChargeCommodityEnum::Hero, kPromotedHero}});
    }
    stage.add(ShopGoldBoughtInfoLayer::create());
    stage.wait(1);
}

const GalleryScreen kCurrency("purchase-currency",
                              [](Harness& stage) { showCurrencyDialog(stage, false); });

const GalleryScreen kPromotion("purchase-currency-promotion", [](Harness& stage) {
    showCurrencyDialog(stage, true);
    stage.drag({800, 420}, {200, 420});
    stage.wait(2);
});

const GalleryScreen kPromotedHeroTip("purchase-currency-hero", [](Harness& stage) {
    showCurrencyDialog(stage, true);
    // Finds the hero by picture and not by a fixed point, so the press follows the dialog's
    // layout.
    stage.press(
        Harness::centerOf(stage.findByPicture(heroPicture(kPromotedHero, SkinPicture::Small))));
});

const GalleryScreen kEnergy("purchase-energy", [](Harness& stage) {
    stage.add(PlayerBuyEnergyConfirmLayer::create(GameEnergyModeType::Practice,
                                                  SingleRewardInfo{GameRewardType::Gold, 200}, 425),
              {-230, 170});
    stage.add(PlayerBuyEnergyConfirmLayer::create(
                  GameEnergyModeType::Tower, SingleRewardInfo{GameRewardType::Diamonds, 30}, 0),
              {230, -170});
});

const GalleryScreen kEnergyPoints("purchase-energy-points", [](Harness& stage) {
    playerInfo().setDiamond(10);
    stage.add(GameEnergyPurchaseLayer::create(4));
});

const GalleryScreen kCard("purchase-card", [](Harness& stage) {
    stage.add(GameSpecifiedCardPurchaseLayer::create(specialCard(kHipFlask)));
});

const GalleryScreen kUses("purchase-uses", [](Harness& stage) {
    stage.add(GameSpecifiedCardUseTimesPurchaseLayer::create());
});

const GalleryScreen kUsesTaken("purchase-uses-taken", [](Harness& stage) {
    // Marks the free uses as taken at the clock's present time; kUses shows the same layer without
    // this mark.
    playerInfo().setSpecifiedCardUseTimesFreeGotTime(
        static_cast<std::uint32_t>(Clock::current().calendarSeconds()));
    stage.add(GameSpecifiedCardUseTimesPurchaseLayer::create());
});

void showCardScreen(Harness& stage, CardId selected) {
    auto* screen = stage.add(SpecialCardConfigLayer::create(NodeCallback(), NodeCallback()));
    stage.tap(screen->getSpecifiedCardByID(selected));
    stage.wait(2);
}

const GalleryScreen kCardScreen("purchase-card-screen", [](Harness& stage) {
    gameData().cards().checkCurrentPlayerSpecifiedCardUnLockStatus();
    specialCard(kHiddenBash).currentPossessNumber = 10;
    showCardScreen(stage, kHiddenBash);
});

const GalleryScreen kLockedCard("purchase-card-screen-locked", [](Harness& stage) {
    specialCard(kHipFlask).setSpecialCardUnLockStatus(false);
    showCardScreen(stage, kHipFlask);
});

const GalleryScreen kCardButtons("purchase-card-buttons", [](Harness& stage) {
    gameData().cards().checkCurrentPlayerSpecifiedCardUnLockStatus();
    Point position{400, 120};
    for (const bool unlocked : {true, false}) {
        // One shared flag serves both buttons, so it is set anew before each is created.
        gameData().modes().getLevelClockInfo()->setGameSpecifiedCardBtnClockFlag(unlocked);
        // The step comes before the use: the unlocked button stands at x 550 and the locked one at
        // 700. position keeps the last value, so the press after the loop lands on the locked
        // button.
        position.x += 150;
        stage.add(GameSpecifiedCardBtnInfoLayer::create(
            position, -2, GameSpecifiedCardBtnInfoLayer::kPicture, 1));
    }
    stage.press(position);
});

} // namespace
} // namespace grumbleton
