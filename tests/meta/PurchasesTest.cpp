/*
 * Buys gold, special cards, card uses and energy through the shop's own dialogs against a test
 * server, then checks that client and server hold the same balances. A test prepares the account
 * in enter(), opens a dialog, presses a button found by tag or picture, and ends in
 * expectTheServerToAgree(). Some accounts are edited on the server alone, so that the client acts
 * on stale figures and has to recover. The last fixture chains hundreds of random purchases with
 * random mishaps to find what the single cases do not reach.
 */
#include <gmock/gmock.h>

#include <map>

#include "app/Connection.h"
#include "base/Random48.h"
#include "base/SettingsStore.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "foundation/touch/LabelledButtons.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/MainMenuLayer.h"
#include "meta/shop/PlayerBuyEnergyConfirmLayer.h"
#include "meta/shop/ShopFlow.h"
#include "meta/shop/cards/GameSpecifiedCardBtnInfoLayer.h"
#include "meta/shop/cards/SpecialCardBuySprite.h"
#include "meta/shop/cards/SpecialCardConfigLayer.h"
#include "meta/shop/cards/SpecialCardDialogs.h"
#include "meta/shop/currency/ShopCurrencyConvertItemSprite.h"
#include "meta/shop/currency/ShopGoldBoughtInfoLayer.h"
#include "net/ShopMessages.h"
#include "support/OnlineTest.h"
#include "widgets/GameCurrencyLackInfoLayer.h"
#include "widgets/GamePlayExplainLayer.h"
#include "widgets/GameSpecifiedCardUseTimesSprite.h"
#include "widgets/GameUiTip.h"
#include "widgets/MoneyShowLayer.h"

namespace grumbleton {
namespace {

using server::Account;
using server::Mishap;
using Tile = ShopCurrencyConvertItemSprite;

constexpr CardId kHiddenDodge = 286; // 5 diamonds
constexpr CardId kHipFlask = 414;    // 10 diamonds
constexpr const char* kFreeMark = "ui_cheatcard_usebuy_free.png";
constexpr server::PlayerId kPlayer = 1;

// The registry of flows is shared by the whole process. It is cleared before the shop is added and
// again afterwards, so flows from one test do not turn up in the next.
class PurchasesTest : public OnlineTest {
protected:
    PurchasesTest() {
        LobbyFlows::shared().clear();
        LobbyFlows::shared().add<ShopFlow>();
    }
    ~PurchasesTest() override { LobbyFlows::shared().clear(); }

    // The edit runs as part of the login, so the client starts with the prepared balances. The
    // lobby can be used once its loading layer is gone and the entry has played out.
    void enter(const AccountEdit& prepare = {}) {
        logIn(prepare);
        lobby_ = runScene(MainMenuScene::create());
        ASSERT_TRUE(waitUntil([this] { return lobby_->getLoadingLayer() == nullptr; }));
        wait(1.6F);
    }

    // A tap followed by time for a dialog to open or close. Use tap() alone where the next step
    // must follow at once.
    void touch(const Node* node) {
        tap(node);
        wait(0.6F);
    }
    void openCardScreen() {
        lobby_->open(LobbyEntry::SpecialCards);
        wait(1.5F);
    }
    // Needs the card screen to be open, since the search result is used without a check.
    SpecialCardBuySprite* tileOf(CardId card) {
        return find<SpecialCardConfigLayer>()->getSpecifiedCardByID(card);
    }

    void openCurrencyDialog() { touch(findByTag(GameCurrencySprite::kGoldButtonTag)); }
    // Offers are numbered from 0 in the order the tiles are found, and at() throws if the dialog
    // is not open.
    void exchange(std::size_t offer) { touch(findAll<Tile>().at(offer)->getBuyBtnSprite()); }
    // The first tap selects the card, the buy button then opens the dialog, and choose() presses
    // the button for the count. The card screen must be open.
    void buyCards(CardId card, int count) {
        tap(tileOf(card));
        touch(findByTag(SpecialCardConfigLayer::kBuyButtonTag));
        choose(count);
    }
    void openUsesDialog() { touch(findByPicture("ui_cheatcard_usebuy_button.png")); }
    // The buttons of a special card dialog carry their count as their tag. The search stays inside
    // the dialog, because nodes elsewhere may have the same tag.
    void choose(int count) {
        touch(findByTag<ClickableButtonSprite>(count, find<SpecialCardDialog>()));
    }
    // The callback stores the energy it is given in refill_, so that stays empty until a purchase
    // has succeeded.
    void buyEnergy() {
        const auto remember = [this](const PlayerEnergyInfo& energy) { refill_ = energy; };
        lobby_->flow<ShopFlow>()->energy().showPlayerBuyEnergyConfirmLayer(
            GameEnergyModeType::Practice, 125, remember);
        wait(0.3F);
        touch(findByPicture("ui_button_shop_PopUpBox_buy_gold.png"));
    }
    // Energy is kept as the time at which it will be full again. A time 6000 seconds ahead
    // therefore means that some is missing and a refill can be bought.
    void tire(Account& account) {
        account.energyFullAt[GameEnergyModeType::Practice] = clock().calendarSeconds() + 6000;
    }
    void tapOutside() {
        tap({6, 384});
        wait(0.6F);
    }

    // Counts the dark layers that can be seen. One that has faded to zero opacity is left out, so
    // 0 means that no dialog shades the screen.
    int backdrops() {
        return static_cast<int>(
            std::ranges::count_if(findAll<ColorLayer>(),
                                  [](const ColorLayer* layer) { return layer->getOpacity() > 0; }));
    }

    // Compares the client's figures with the stored account. Call it when no request is under way,
    // or the two sides may differ for a moment.
    void expectTheServerToAgree() {
        const Account stored = account();
        const PlayerInfo& player = playerInfo();
        EXPECT_EQ(player.getGold(), stored.gold);
        EXPECT_EQ(player.getDiamond(), stored.diamonds);
        EXPECT_EQ(player.getPlayerSpecifiedCardCanUseTimes(), stored.specialCardUses);
        // The smaller of the two is not negative, so neither is.
        EXPECT_GE(std::min(stored.gold, stored.diamonds), 0);
        // A copy, because looking up a card the account does not hold inserts a zero, which is
        // then what the client must show for it.
        std::map held = stored.specialCards;
        for (const SpecialCardInfo& card : gameData().cards().allSpecialCards()) {
            EXPECT_EQ(card.currentPossessNumber, held[card.getSpecialCardID()]);
        }
    }

    WeakRef<MainMenuScene> lobby_;
    std::optional<PlayerEnergyInfo> refill_;
};

// The account starts with 1000 gold. The three offers together use up the 330 diamonds and bring
// 3300 gold, hence 4300.
TEST_F(PurchasesTest, ExchangesDiamondsForGoldWhileTheyLast) {
    enter([](Account& account) { account.diamonds = 330; });
    openCurrencyDialog();
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Shop);
    exchange(0);
    exchange(2);
    exchange(1);
    EXPECT_EQ(playerInfo().getGold(), 4300);
    EXPECT_EQ(playerInfo().getDiamond(), 0);
    EXPECT_TRUE(findAll<Tile>()[0]->getBuyBtnSprite()->getIsShowGray());
    // The button is gray by now. A tap on it must not even send a request, or the server's refusal
    // would bring up the prompt.
    exchange(0);
    EXPECT_EQ(findPrompt(ErrorId::kDataOutOfStep), nullptr);
    expectTheServerToAgree();

    tapOutside();
    EXPECT_EQ(find<ShopGoldBoughtInfoLayer>(), nullptr);
    EXPECT_EQ(backdrops(), 0);
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Lobby);
}

TEST_F(PurchasesTest, AVipGetsHisBonusAndNeitherADragNorAHiddenButtonBuys) {
    enter([](Account& account) {
        account.diamonds = 9000;
        account.vipValue = 1'000'000;
    });
    openCurrencyDialog();
    const std::vector<Tile*> tiles = findAll<Tile>();
    const Point button = centerOf(tiles[2]->getBuyBtnSprite());
    // This tap is at the height of the buttons but where none is to be seen, and the drag starts
    // on a button and ends 400 units to its left. Neither may be taken for a purchase.
    tap({904, button.y});
    drag(button, button - Point{400, 0});
    wait(2);
    EXPECT_EQ(account().diamonds, 9000);

    exchange(4);
    EXPECT_GT(tiles[4]->getCurrentCanGotGoldNumber(), 60'000U);
    // The amount shown on the tile already contains the VIP bonus, so the gold has to rise by
    // exactly that much.
    EXPECT_EQ(playerInfo().getGold(), 1000 + tiles[4]->getCurrentCanGotGoldNumber());
    expectTheServerToAgree();
}

// The VIP badge overhangs its tile's right edge; at the row's end the last one stays in the view.
TEST_F(PurchasesTest, TheLastOffersVipBadgeStaysWholeAtTheEndOfTheRow) {
    enter();
    openCurrencyDialog();
    const std::vector<Tile*> tiles = findAll<Tile>();
    ASSERT_FALSE(tiles.empty());
    // A tile lies in the row's container and the container in the scroll view, hence two steps up.
    // The cast gives null if that nesting changes.
    auto* row = dynamic_cast<ScrollView*>(tiles.back()->getParent()->getParent());
    ASSERT_NE(row, nullptr);
    // The smallest offset is the far end of the row, where the last tile meets the view's edge.
    row->setContentOffset(row->minContainerOffset());
    wait(0.1F);
    const Node* badge = findByPicture("ui_background_currency_viptip.png", tiles.back());
    ASSERT_NE(badge, nullptr);
    // Both boxes are in world coordinates, as the badge and the view have different parents.
    EXPECT_LE(badge->getWorldBoundingBox().maxX(), row->getWorldBoundingBox().maxX());
}

TEST_F(PurchasesTest, AnExchangeStopsAtTheGoldLimitAndARefusedOneFetchesTheAccount) {
    // So near the limit that the second offer would exceed it.
    enter([](Account& account) { account.gold = 9'999'699; });
    openCurrencyDialog();
    exchange(1);
    answerPrompt(ErrorId::kGoldLimit);

    // The client still counts on its old diamonds and leaves the button active, so here it is the
    // server that refuses.
    server().editAccount(kPlayer, [](Account& account) { account.diamonds = 29; });
    exchange(0);
    answerPrompt(ErrorId::kDataOutOfStep);
    wait(0.5F);
    expectTheServerToAgree();
    // With the fetched 29 diamonds the first offer is out of reach and its button is off. The
    // single backdrop shows that the currency dialog stayed open through the refresh.
    EXPECT_FALSE(findAll<Tile>()[0]->getBuyBtnSprite()->getIsCanTouch());
    EXPECT_EQ(backdrops(), 1);
}

TEST_F(PurchasesTest, SellsCardsAndLeadsFromAShortageToTheCurrencyDialog) {
    // Ten flasks at 10 diamonds leave 4, one short of the dodge at 5.
    enter([](Account& account) { account.diamonds = 104; });
    openCardScreen();
    EXPECT_EQ(findByText("x0", tileOf(kHipFlask))->getColor(), kRed);
    buyCards(kHipFlask, 10);
    EXPECT_EQ(find<SpecialCardDialog>(), nullptr);
    EXPECT_EQ(findByText("x10", tileOf(kHipFlask))->getColor(), kWhite);
    EXPECT_EQ(playerInfo().getDiamond(), 4);

    buyCards(kHiddenDodge, 1);
    touch(findByText("Visit Shop"));
    ASSERT_NE(find<ShopGoldBoughtInfoLayer>(), nullptr);
    // The currency dialog was opened on top of the card purchase, so it takes more than one tap
    // outside to get back to the card screen.
    tapOutside();
    tapOutside();
    EXPECT_EQ(backdrops(), 0);
    expectTheServerToAgree();

    touch(findByPicture("ui_button_return_normal.png"));
    EXPECT_EQ(find<SpecialCardConfigLayer>(), nullptr);
    EXPECT_NE(find<MainMenuLayer>(), nullptr);
}

TEST_F(PurchasesTest, TheBalanceMustCoverTheWholeOfAPriceAbove16Bits) {
    enter();
    // Ten cards cost 65540, which is 4 when cut to 16 bits. The 300 diamonds would cover 4, so a
    // shortened price would let the purchase through. The price is changed in the client's table,
    // and the shortage must be found there.
    gameData().cards().getSingleSpecialCardInfoBySpecialCardID(kHipFlask)->setSpecialCardPrice(
        6554);
    openCardScreen();
    buyCards(kHipFlask, 10);
    EXPECT_NE(find<GameCurrencyLackInfoLayer>(), nullptr);
    EXPECT_EQ(account().diamonds, 300);
}

TEST_F(PurchasesTest, TheFreeRefillComesBackWithTheNextPeriodAndNeedsRoom) {
    enter([](Account& account) { account.specialCardUses = 1; });
    openCardScreen();
    EXPECT_NE(findByPicture(kFreeMark), nullptr);
    openUsesDialog();
    // The free refill fills the uses up to three: with 1 left it adds 2.
    choose(kFreeRefill);
    EXPECT_NE(findByText("3/3"), nullptr);
    EXPECT_NE(findByText("+2"), nullptr);
    EXPECT_EQ(findByPicture(kFreeMark), nullptr);

    // In the same period the button still answers, but with the time of the next refill. That
    // comes before the check for room, so no prompt says that the uses are full.
    openUsesDialog();
    choose(kFreeRefill);
    const Node* nextRefill = findByText("Next free refill at");
    ASSERT_NE(nextRefill, nullptr);
    // The pattern has to match the whole text, so the time is a full hour from 00:00 to 23:00 with
    // nothing after it.
    EXPECT_THAT(nextRefill->getDisplayedText(),
                testing::MatchesRegex("Next free refill at ([01][0-9]|2[0-3]):00"));
    EXPECT_EQ(findPrompt(ErrorId::kSpecialCardUsesFull), nullptr);
    // A day later another period has begun. The dialog is still open and must notice this by
    // itself, for which the wait leaves it a little over a second.
    clock().setCalendarTime(clock().calendarTime() + std::chrono::hours(24));
    wait(1.1F);
    EXPECT_NE(findByPicture(kFreeMark), nullptr);
    // The refill is free again, but 3 of 3 uses leave no room, so this time the prompt appears.
    choose(kFreeRefill);
    answerPrompt(ErrorId::kSpecialCardUsesFull);

    // Bought uses are not held to the limit of three: 3 and 10 make 13, for 25 diamonds.
    choose(10);
    EXPECT_EQ(playerInfo().getDiamond(), 300 - 25);
    EXPECT_EQ(playerInfo().getPlayerSpecifiedCardCanUseTimes(), 13);
    expectTheServerToAgree();
}

TEST_F(PurchasesTest, ARefusedFreeRefillCountsAsTaken) {
    enter([](Account& account) { account.specialCardUses = 1; });
    openCardScreen();
    openUsesDialog();
    server().arrange(BuyProductRequest::kType, Mishap::Refuse);
    choose(kFreeRefill);
    answerPrompt(ErrorId::kDataOutOfStep);
    wait(1);
    // The refusal must not leave the free mark standing, or the player would be led to the same
    // refusal again.
    EXPECT_EQ(findByPicture(kFreeMark), nullptr);
    EXPECT_EQ(backdrops(), 0);
    expectTheServerToAgree();
}

TEST_F(PurchasesTest, EnergyThatCouldNotBeOrderedIsBoughtOnceAfterReconnecting) {
    // The gold is the price of exactly one refill, so a further purchase has to end in a shortage.
    enter([this](Account& account) {
        account.gold = 200;
        tire(account);
    });
    // With the connection gone the order cannot be sent. It is kept, and goes out once the prompt
    // has been answered and the client is back.
    server().closeConnections();
    wait(0.5F);
    buyEnergy();
    answerPrompt(ErrorId::kNotConnected);
    wait(2);
    // The extra parentheses keep the commas between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(refill_, (PlayerEnergyInfo{10, 10, 0}));
    EXPECT_EQ(playerInfo().getGold(), 0);
    expectTheServerToAgree();

    buyEnergy();
    EXPECT_NE(find<GameCurrencyLackInfoLayer>(), nullptr);
}

TEST(EnergyCountdownTest, ShowsMinutesAndSecondsOnly) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the hour is dropped and 02:05 remains.
    EXPECT_EQ(energyCountdownText(3725), "02:05");
    EXPECT_EQ(energyCountdownText(600), "10:00");
}

TEST_F(PurchasesTest, TheModeButtonExplainsItsLockThenOpensTheScreenAndKeepsItsBadgeTrue) {
    enter();
    // The lock flag is set before the button is created, so that the button is built in the wanted
    // state.
    const auto addButton = [this](bool unlocked) {
        gameData().modes().getLevelClockInfo()->setGameSpecifiedCardBtnClockFlag(unlocked);
        return lobby_->popupParent()->addChild(GameSpecifiedCardBtnInfoLayer::create(
            Point{200, 200}, -2, GameSpecifiedCardBtnInfoLayer::kPicture, 1));
    };
    Node* locked = addButton(false);
    // The button is locked, so holding it shows the tip with the progress towards unlocking, and
    // letting go must not open the card screen.
    press({200, 200});
    EXPECT_NE(findByText("0/12", find<GameUiTip>()), nullptr);
    release();
    wait(1);
    EXPECT_EQ(find<GameUiTip>(), nullptr);
    EXPECT_EQ(find<SpecialCardConfigLayer>(), nullptr);
    // The next button is placed at the same point, so the locked one has to go first or it could
    // take the touch.
    locked->removeFromParent();

    // Every card except the flask counts as already shown, which leaves one new card for the badge
    // to announce.
    for (SpecialCardInfo* card : gameData().cards().getAllSpecialCardInfo()) {
        card->setSpecialCardPlayUnLockAnimationFlag(card->getSpecialCardID() != kHipFlask);
    }
    const Node* button = addButton(true)->getSpecifiedCardInfoLookOverBtnSprite();
    const Node* badge = button->getChildByTag(ZoomInOutPlusLabelButtonSprite::kBadgeTag);
    EXPECT_TRUE(badge->isVisible());
    touch(button);
    ASSERT_NE(find<GamePlayExplainLayer>(), nullptr);
    // Turns the pages of the explanation until it closes. The limit of ten ends the loop if it
    // never does.
    for (int page = 0; page < 10 && find<GamePlayExplainLayer>() != nullptr; ++page) {
        touch(findByTag(GamePlayExplainLayer::kRightButtonTag, find<GamePlayExplainLayer>()));
    }
    // Tapping the new card marks it as seen. Back in the lobby the badge must be gone, and the
    // settings must hold the card's ID with its mark as 414:1.
    tap(tileOf(kHipFlask));
    touch(findByPicture("ui_button_return_normal.png"));
    EXPECT_FALSE(badge->isVisible());
    EXPECT_THAT(SettingsStore::shared().getStringForKey("SpecialCardUnLockAnimationFlagString"),
                testing::HasSubstr("414:1"));

    // The rules were shown the first time, so now the card screen opens directly.
    touch(button);
    EXPECT_NE(find<SpecialCardConfigLayer>(), nullptr);
    EXPECT_EQ(find<GamePlayExplainLayer>(), nullptr);
}

// Adds random purchases, a way to clean up after whatever they led to, and changes to the account
// between them. The card screen must be open throughout, because the purchases start from it.
class MixedPurchasesTest : public PurchasesTest {
protected:
    /// Opens a dialog, arranges the mishap and presses a buy button.
    void buyAtRandom(std::optional<Mishap> mishap) {
        // The mishap is arranged for the request type that the chosen case is going to send, and
        // has to be in place before the button is pressed. Without a mishap nothing is arranged.
        const auto befall = [&](TELE_DETAIL_TYPE request) {
            if (mishap) {
                server().arrange(request, *mishap);
            }
        };
        switch (random_.below(4)) {
        case 0:
            befall(BuyProductRequest::kType);
            openCurrencyDialog();
            exchange(random_.below(3));
            break;
        case 1:
            befall(ClientBoughtSpecifiedCardRequest::kType);
            buyCards(random_.below(2) == 0 ? kHipFlask : kHiddenDodge,
                     random_.below(2) == 0 ? 1 : 10);
            break;
        case 2:
            befall(BuyProductRequest::kType);
            openUsesDialog();
            choose(std::array{0, 1, 10}[random_.below(3)]);
            break;
        default:
            befall(ClientSendBuyGameEnergyInfoRequest::kType);
            // Energy must be missing before a refill makes sense. The edit is made on the server,
            // and the client is not told.
            server().editAccount(kPlayer, [this](Account& account) { tire(account); });
            buyEnergy();
        }
    }

    /// Agrees to every prompt and closes every dialog.
    void clearUp() {
        // Each round deals with one thing, as closing one dialog may reveal another. The limit
        // ends the loop if something refuses to close, and the check after it then fails.
        for (int round = 0; round < 10 && (backdrops() > 0 || isWaitingForServer()); ++round) {
            // Twelve seconds are enough for a lost request to time out.
            ASSERT_TRUE(waitUntil([this] { return !lobby_->requests().isWaiting(); }, 12));
            // This prompt is looked for first because answering it logs in again, which the test
            // counts. Other prompts are answered with the first button found in them.
            if (findPrompt(ErrorId::kNotConnected) != nullptr) {
                ++logins_;
                answerPrompt(ErrorId::kNotConnected);
            } else if (auto* prompt = find<PromptMessageDialogLayer>()) {
                touch(find<ClickableButtonSprite>(prompt));
                wait(0.5F); // The screen blinks when the account has been fetched.
            } else {
                tapOutside();
            }
        }
        ASSERT_EQ(backdrops(), 0) << describe();
    }

    /// A wage, or another day with the uses spent; the client hears of it by asking.
    void liveOn() {
        // Seven hours at a time, so four calls go past a whole day and the free refill comes back
        // now and then.
        clock().setCalendarTime(clock().calendarTime() + std::chrono::hours(7));
        server().editAccount(kPlayer, [this](Account& account) {
            account.diamonds += random_.below(2500);
            // Adds up to 2499 diamonds, while gold is set to between 0 and 599. With a refill at
            // 200 gold, energy can sometimes be afforded and sometimes not.
            account.gold = random_.below(600);
            account.specialCardUses = 0;
        });
        // The server does not announce these edits, so without this request the next comparison
        // would fail.
        lobby_->requests().sendPlayerInfoRequest();
        wait(1);
    }

    // The fixed seed gives the same sequence on every run, so a failing purchase can be reached
    // again by its number.
    Random48 random_{12};
    int logins_ = 0;
};

TEST_F(MixedPurchasesTest, LeaveTheClientAndTheServerWithTheSameBalances) {
    constexpr std::array kMishaps{Mishap::Refuse, Mishap::LoseRequest, Mishap::DropReply,
                                  Mishap::DropConnection};
    enter([](Account& account) { account.vipValue = 1'000'000; });
    openCardScreen();
    int paid = 0;
    // Stops at the first failure, since later purchases would start from balances that already
    // differ.
    for (int purchase = 1; purchase <= 500 && !HasFailure(); ++purchase) {
        SCOPED_TRACE(purchase);
        const std::pair before{playerInfo().getGold(), playerInfo().getDiamond()};
        // One purchase in six meets a mishap, each of the four kinds being equally likely.
        buyAtRandom(random_.below(6) == 0 ? std::optional(kMishaps[random_.below(4)])
                                          : std::nullopt);
        clearUp();
        expectTheServerToAgree();
        // Counts the purchases after which gold or diamonds differ. Shortages, free refills and
        // lost requests leave both as they were.
        paid += before != std::pair{playerInfo().getGold(), playerInfo().getDiamond()} ? 1 : 0;
        if (purchase % 20 == 0) {
            liveOn();
        }
    }
    // These bounds guard the test itself: of 500 purchases enough must go through, enough must
    // not, and the connection must be lost often, or the comparisons would prove little.
    EXPECT_GT(paid, 200);
    EXPECT_LT(paid, 450);
    EXPECT_GT(logins_, 30);
}

} // namespace
} // namespace grumbleton
