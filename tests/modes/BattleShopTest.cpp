/*
 * Runs a practice battle to the local seat's first play phase, opens the special cards and uses
 * the battle's shop: buying gold, uses and cards, and playing a special card. Arranged server
 * mishaps cover refused, lost and late answers. After each stage the holdings are compared across
 * the server's account, the client's tables and the number on the table, so a change booked on one
 * side only is caught. Every test begins with reachPopup, which sets the starting cards and uses.
 */
#include "base/SettingsStore.h"
#include "battle/panels/choices/SpecialCardPopup.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/SpecialCardControl.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "meta/shop/cards/SpecialCardDialogs.h"
#include "meta/shop/currency/ShopCurrencyConvertItemSprite.h"
#include "modes/dojo/PVCPracticeDojoGameScene.h"
#include "modes/shop/BattleShop.h"
#include "net/ShopMessages.h"
#include "rules/game/GameEnvironment.h"
#include "rules/hosts/LocalGameServer.h"
#include "support/OnlineTest.h"
#include "support/battle/BattleDriver.h"
#include "support/battle/DojoShopBattle.h"
#include "widgets/CardSprite.h"
#include "widgets/GameCurrencySprite.h"
#include "widgets/GamePlayExplainLayer.h"

namespace grumbleton {
namespace {

using server::Account;
using server::Mishap;

constexpr CardId kHiddenBash = 30; // 5 diamonds
// Names the message that mishaps are arranged for when a special card is used.
constexpr auto kUse = CurrentPlayerSelectedSpecifiedCardRequest::kType;

/// A practice game at the local seat's first play phase, with the special cards open.
class BattleShopTest : public OnlineTest {
protected:
    // Shop factory and environment hook are static, so they are cleared for the tests that follow.
    ~BattleShopTest() override {
        GameScene::setShopFactory({});
        LocalGameServer::setEnvironmentHook({});
    }

    // Logs in with the given holdings, lets the driver play until the local seat may act, and
    // opens the popup. Special cards are tried only in the player's own play phase, hence the
    // check of both phase and seat.
    void reachPopup(std::uint16_t cards, std::uint16_t uses) {
        logIn([=](Account& account) {
            account.specialCards[kHiddenBash] = cards;
            account.specialCardUses = uses;
        });
        scene_ = runScene(createDojoShopBattle());
        const auto mayPlay = [this] {
            const GameLayer* table = scene_->getGameLayer();
            return table != nullptr && table->state().currentPhase == GamePhasePlay &&
                   table->state().currentSeat == table->state().localSeat;
        };
        ASSERT_EQ(BattleDriver(*this, *scene_, 1).playUntil(mayPlay), "");
        const auto* button = static_cast<TouchSprite*>(table().specialCards().button());
        // The button can be on the table before it accepts touches; a tap made too early would not
        // open the popup.
        ASSERT_TRUE(waitUntil([button] { return button->getIsCanTouch(); }));
        wait(3);
        touch(button);
        ASSERT_NE(find<SpecialCardPopup>(), nullptr);
    }

    GameLayer& table() { return *scene_->getGameLayer(); }
    void touch(const Node* node) {
        tap(node);
        wait(0.6F);
    }
    void touchCard(CardId card) { touch(findByTag<CardSprite>(card, find<SpecialCardPopup>())); }
    // The dialog's buttons are tagged with the amount they buy, so the count doubles as the tag to
    // look for.
    void choose(int count) {
        touch(findByTag<ClickableButtonSprite>(count, find<SpecialCardDialog>()));
    }
    bool holdsHiddenBash() {
        return std::ranges::count(table().zones().hand(), kHiddenBash, &CardSprite::getCardId) > 0;
    }

    // Compares cards and uses on the server, in the client's data and on the table, where only the
    // uses are shown. Gold and diamonds must merely agree between client and server.
    void expectOnBothSides(std::uint32_t cards, int uses) {
        Account stored = account();
        EXPECT_EQ(stored.specialCards[kHiddenBash], cards);
        EXPECT_EQ(stored.specialCardUses, uses);
        EXPECT_EQ(gameData()
                      .cards()
                      .getSingleSpecialCardInfoBySpecialCardID(kHiddenBash)
                      ->currentPossessNumber,
                  cards);
        EXPECT_EQ(playerInfo().getPlayerSpecifiedCardCanUseTimes(), uses);
        EXPECT_EQ(table().specialCards().shownUses(), uses);
        EXPECT_EQ(playerInfo().getDiamond(), stored.diamonds);
        EXPECT_EQ(playerInfo().getGold(), stored.gold);
    }

    WeakRef<GameScene> scene_;
};

TEST_F(BattleShopTest, APlayerWithNothingBuysWhatHeNeedsAndPlaysTheCard) {
    reachPopup(0, 0);
    touch(findByTag(GameCurrencySprite::kGoldButtonTag));
    touch(findAll<ShopCurrencyConvertItemSprite>()[0]->getBuyBtnSprite());
    touch(findByPicture("ui_button_close_normal.png"));

    touch(findByPicture("ui_cheatcard_usebuy_button.png"));
    choose(kFreeRefill);
    touch(findByPicture("ui_cheatcard_usebuy_button.png"));
    choose(1);
    touch(findByPicture("ui_button_shop_PopUpBox_buy_diamond.png"));
    choose(10);
    EXPECT_NE(findByText("x10"), nullptr);
    // The last 50 is ten cards at 5 diamonds each.
    EXPECT_EQ(playerInfo().getDiamond(), 300 - 30 - 3 - 50);
    // Ten cards were bought. The 4 uses are the refill's 3 and the single one bought after it.
    expectOnBothSides(10, 4);

    touchCard(kHiddenBash);
    wait(1);
    EXPECT_TRUE(holdsHiddenBash());
    // Playing the card takes one card and one use: 10 becomes 9 and 4 becomes 3.
    expectOnBothSides(9, 3);
    // The driver finds the table equal to the game only if the rules know of the card too.
    EXPECT_EQ(BattleDriver(*this, *scene_, 2).playUntil([this] { return !holdsHiddenBash(); }), "");
}

// Starts with exactly one card and one use, so a failed try that cost anything would leave nothing
// for the last try. Three tries fail, and the fourth must still succeed and bring both counts to
// 0.
TEST_F(BattleShopTest, AUseThatIsRefusedOrUnansweredCostsNothingAndMayBeTriedAgain) {
    reachPopup(1, 1);
    server().arrange(kUse, Mishap::Refuse);
    touchCard(kHiddenBash);
    answerPrompt(ErrorId::kDataOutOfStep);

    // The request never reaches the server this time, so the client has to find out by the missing
    // answer.
    server().arrange(kUse, Mishap::LoseRequest);
    touchCard(kHiddenBash);
    touchCard(kHiddenBash);
    answerPrompt(ErrorId::kNoAnswer);
    touchCard(kHiddenBash);
    touchCard(kHiddenBash);
    answerPrompt(ErrorId::kNotConnected);
    wait(1);
    EXPECT_FALSE(holdsHiddenBash());
    expectOnBothSides(1, 1);

    touchCard(kHiddenBash);
    touchCard(kHiddenBash);
    wait(1);
    EXPECT_TRUE(holdsHiddenBash());
    expectOnBothSides(0, 0);
}

TEST_F(BattleShopTest, RepliesThatComeAfterTheAnswerTimeAreStillBooked) {
    // Closes the popup and calls the shop's timeout handler directly, without sitting through the
    // answer time. The held replies are let go only after the dialog is gone and the wait has
    // ended, which makes them truly late.
    const auto runOutOfTime = [this] {
        table().specialCards().closePopup();
        scene_->specialCardShop()->handleSpecifiedCardInfoLayerTimeOutEvent();
        wait(0.5F);
        EXPECT_EQ(find<SpecialCardDialog>(), nullptr);
        EXPECT_FALSE(isWaitingForServer());
        server().releaseDelayedReplies();
        wait(0.5F);
    };
    reachPopup(2, 2);
    server().arrange(BuyProductRequest::kType, Mishap::DelayReply);
    touch(findByPicture("ui_cheatcard_usebuy_button.png"));
    choose(10);
    runOutOfTime();
    // The late purchase counts in full: 2 uses and 10 bought make 12, with the 2 cards untouched.
    expectOnBothSides(2, 12);

    server().arrange(kUse, Mishap::DelayReply);
    // The popup was closed by the step before, so the use is requested from the shop itself.
    scene_->specialCardShop()->funcPlayerSelectedSpecifiedCard(kHiddenBash);
    runOutOfTime();
    // The server has booked the use, so one card and one use are gone on both sides (2 to 1, 12 to
    // 11), yet the late reply no longer puts the card into the hand.
    EXPECT_FALSE(holdsHiddenBash());
    expectOnBothSides(1, 11);
}

} // namespace
} // namespace grumbleton
