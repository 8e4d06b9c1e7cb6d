/*
 * Drives the currency counters, the purchase dialogs and the shortage dialog through taps and
 * waits, and reads the result from the texts on screen and from what the callbacks recorded. The
 * balances come from the shared player profile: a test sets the gold there and the counter picks
 * it up within a few frames. The dialog tests tap twice on purpose, as an answer must be given
 * once even while the dialog is closing.
 */
#include "data/PlayerInfo.h"
#include "data/ShopTable.h"
#include "support/GameTest.h"
#include "widgets/ConfirmBuylayer.h"
#include "widgets/GameCurrencyLackInfoLayer.h"
#include "widgets/GameUiTip.h"
#include "widgets/MoneyShowLayer.h"
#include "widgets/celebrations/GameRewardAnimationLayer.h"

namespace grumbleton {
namespace {

using MoneyTest = GameTest;
using Texts = std::vector<std::string>;

TEST_F(MoneyTest, ACounterFollowsTheProfileAndAnnouncesOnlyRises) {
    playerInfo().setGold(100);
    Node* counter = add(GameCurrencySprite::create(kGoldIcon, false, 1));
    // From 100 to 150 announces 50, and the fall to 120 shows the balance alone. The last step
    // rises by 10,000,000: the balance stops at 9999999, while the announced rise is not cut.
    const std::pair<int, Texts> steps[] = {
        {150, {"150", "+", "50"}}, {120, {"120"}}, {10'000'120, {"9999999", "+", "10000000"}}};
    for (const auto& [gold, shown] : steps) {
        playerInfo().setGold(gold);
        step(2);
        EXPECT_EQ(visibleTexts(counter), shown);
        // The announcement has to be gone before the next step, because the texts are compared as
        // a whole list.
        wait(5.1F);
    }
}

TEST_F(MoneyTest, CountersWaitForAFlyingRewardButNotForOneThatWasRemoved) {
    add(GameCurrencySprite::create(kGoldIcon, false, 1));
    const ArrayList<GameRewardSpriteInfo> reward{{GameRewardType::Gold, 50, winCenter()}};
    playerInfo().setGold(20'000);
    add(GameRewardAnimationLayer::create(reward));
    // Halfway through the flight the counter must still hold the new balance back.
    wait(1.5F);
    EXPECT_FALSE(findByText("20000"));
    wait(1.5F);
    EXPECT_TRUE(findByText("20000"));

    playerInfo().setGold(30'000);
    // A reward that is removed before it lands must release the counter, so two frames are enough
    // here.
    add(GameRewardAnimationLayer::create(reward))->removeFromParent();
    step(2);
    EXPECT_TRUE(findByText("30000"));
}

TEST_F(MoneyTest, TheRowExplainsAHeldCounterAndReportsItsShopButton) {
    MoneyShowLayer* row = add(MoneyShowLayer::createWithBalances(false, 1));
    std::vector<int> clicked;
    row->registClickDelegate([&clicked](Node* button) { clicked.push_back(button->getTag()); });
    press(centerOf(row->getChildByTag(MoneyShowLayer::kGoldTag)));
    // Sliding far off the counter does not end the hold; the tip goes at the release.
    slideTo({10, 10});
    EXPECT_TRUE(findByText("Gold", find<GameUiTip>()));
    release();
    EXPECT_FALSE(find<GameUiTip>());

    tap(findByTag(GameCurrencySprite::kDiamondButtonTag));
    row->setAllGameCurrencySpriteIsCanTouch(false);
    tap(findByTag(GameCurrencySprite::kGoldButtonTag));
    EXPECT_EQ(clicked, std::vector{GameCurrencySprite::kDiamondButtonTag});
    EXPECT_TRUE(gameData().getMarkCurrentWhetherGoldBtnEnterShopFlag());
}

TEST_F(MoneyTest, EachPriceButtonReportsItsPurchaseOnceEvenWhenTappedWhileClosing) {
    const auto item = [](std::uint32_t id) {
        return ConfirmBuylayer::create(gameData().shop().getShopSinglePurchaseItemInfo(id));
    };
    // The dialogs are all made before the loop, so each is kept by a Ref until its turn comes.
    const std::tuple<Ref<ConfirmBuylayer>, const char*, PlayerBoughtType> cases[] = {
        {ConfirmBuylayer::create("Leo", 40, 900), "40", PlayerBoughtType::HeroForDiamonds},
        {ConfirmBuylayer::create("Leo", 40, 900), "900", PlayerBoughtType::HeroForGold},
        {ConfirmBuylayer::create("Leo", 40, 0), "40", PlayerBoughtType::HeroSkin},
        {ConfirmBuylayer::create("Leo", 0, 0), "0", PlayerBoughtType::HeroForGold},
        {item(10001), "30", PlayerBoughtType::GoldForDiamonds},
        {item(20001), "300", PlayerBoughtType::BoostForGold},
        {item(30001), "30", PlayerBoughtType::BoostForDiamonds},
    };
    for (const auto& [kept, price, type] : cases) {
        ConfirmBuylayer* dialog = add(kept.get());
        std::vector<PlayerBoughtType> bought;
        dialog->registerHeroConfirmBuyButtonClickedDelegate([&bought, dialog] {
            bought.push_back(dialog->getPlayerBoughtType());
            // Closing starts inside the callback, so the second tap below meets a dialog that is
            // on its way out.
            dialog->playAnimiateWhenCloseCurrentLayer();
        });
        tapText(price);
        tapText(price);
        wait(0.3F);
        EXPECT_EQ(bought, std::vector{type}) << price;
        EXPECT_FALSE(find<ConfirmBuylayer>());
    }
}

TEST_F(MoneyTest, TheShortageDialogAnswersOnceAndItsRimIsNotOutside) {
    auto* dialog = add(GameCurrencyLackInfoLayer::create(SingleRewardInfo{GameRewardType::Gold, 5},
                                                         kPopupPriority));
    std::string heard;
    dialog->registerGameCurrencyLackInfoLayerBtnClickedDelegate([&heard] { heard += "ok "; },
                                                                [&heard] { heard += "close "; });
    // A tap outside right after opening goes unanswered, or "close " would lead the text heard
    // below.
    tap({10, 10});
    wait(0.6F);
    tap({winWidth() / 2 - 280, 410});
    tapText("Get Gold");
    tapText("Get Gold");
    dialog->setMarkCurrentLayerWhetherCanClickBlankAreaCloseFlag(false);
    tap({10, 10});
    EXPECT_EQ(heard, "ok ");
    dialog->setMarkCurrentLayerWhetherCanClickBlankAreaCloseFlag(true);
    tap({10, 10});
    tap({10, 10});
    EXPECT_EQ(heard, "ok close ");
}

} // namespace
} // namespace grumbleton
