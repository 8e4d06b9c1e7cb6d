/*
 * Plays the daily sign-in from the lobby against the test server: the dialog opens by its button
 * or by itself on a new day, the reward is taken, and the client's balances, cards and heroes are
 * compared with the server's account. Days pass by moving the test clock and logging in again. A
 * probe stands in for other lobby entries and records what opens, which shows when the offers
 * follow the sign-in and when they must not. The last tests check the scroll rule and the tile
 * texts without a server.
 */
#include "app/StoredAccount.h"
#include "base/Clock.h"
#include "base/SettingsStore.h"
#include "data/CardTable.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "foundation/dialogs/PlayerGuideLayer.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "lobby/LobbyTest.h"
#include "lobby/guide/GuideFlow.h"
#include "meta/signin/GameRegisterDetailInfoLayer.h"
#include "meta/signin/GameRegisterHeroSprite.h"
#include "meta/signin/SignInFlow.h"
#include "meta/signin/SignInRules.h"
#include "net/ProgressionMessages.h"
#include "server/topics/signin/SignInCalendar.h"
#include "support/GameTest.h"
#include "widgets/celebrations/GameHeroOrModeAnimationLayer.h"

namespace grumbleton {
namespace {

using Take = ClientSendGotGameRegisterRewardInfoRequest;
using Dialog = GameRegisterDetailInfoLayer;

constexpr std::uint16_t kFirstHero = 43; // The seventh sign-in earns it.
// The next target after the first hero, reached at 21 sign-ins.
constexpr std::uint16_t kSecondHero = 44;
constexpr auto kDay = std::chrono::hours(24);

/// The sign-in button, its dialog and the reward of the day, against the real server.
class SignInTest : public LobbyTest {
protected:
    SignInTest() {
        ProbeFlow::plan.entries = {LobbyEntry::Promotions};
        LobbyFlows::shared().add<SignInFlow>();
        // Today's dialog has opened by itself already; the first day is opened by the button.
        SettingsStore::shared().setIntegerForKey(AccountKeys::kLoginTime,
                                                 Clock::current().calendarSeconds());
    }

    SignInFlow& flow() { return *lobby_->flow<SignInFlow>(); }
    // Null while the dialog is closed, so the helpers that use it need it open.
    Dialog* dialog() { return flow().getDialog(); }

    /// A new day: the player logs in again and comes to the lobby.
    void comeBackTomorrow() {
        // The clock moves before the login, so that the profile and the lobby entered after it
        // belong to the new day.
        clock().advance(kDay);
        logIn();
        enter();
    }
    void openByTheButton() {
        tap(menu().getButton(LobbyEntry::DailySignIn));
        wait(1);
        ASSERT_NE(dialog(), nullptr);
    }
    void receive() {
        tap(dialog()->getReceiveButton());
        wait(0.5F);
    }
    // A button without the mark and one whose mark is hidden both count as unmarked.
    bool markShown() {
        Node* mark = menu().getButton(LobbyEntry::DailySignIn)->getChildByTag(SignInFlow::kMarkTag);
        return mark != nullptr && mark->isVisible();
    }
    std::uint32_t cardsHeld(std::uint16_t card) {
        return gameData()
            .cards()
            .getSingleSpecialCardInfoBySpecialCardID(card)
            ->currentPossessNumber;
    }
    /// What a fresh login would show.
    void expectTheServersBalances() {
        const server::Account held = account();
        EXPECT_EQ(playerInfo().getGold(), held.gold);
        EXPECT_EQ(playerInfo().getDiamond(), held.diamonds);
        for (const auto& [card, count] : held.specialCards) {
            EXPECT_EQ(cardsHeld(card), count) << card;
        }
        // Compared both ways: a hero that the account lacks must not count as bought on the client
        // either.
        for (const std::uint16_t hero : {kFirstHero, kSecondHero}) {
            EXPECT_EQ(gameData().heroes().getSingleHeroDetailInfo(hero)->getHeroBoughtStatus(),
                      held.heroes.contains(hero))
                << hero;
        }
    }
};

TEST_F(SignInTest, SevenDaysOfRewardsBringTheFirstSignInHero) {
    logIn();
    enter();
    EXPECT_TRUE(markShown());
    for (int day = 1; day <= 7; ++day) {
        if (day > 1) {
            comeBackTomorrow();
            // A new day of the month opens the dialog by itself.
        } else {
            openByTheButton();
        }
        // On the first day the button has opened the dialog already and this returns at once; on
        // later days it waits for the dialog to open itself.
        ASSERT_TRUE(waitUntil([this] { return dialog() != nullptr; })) << day;
        wait(1);
        ASSERT_EQ(dialog()->getTodayIndex(), day);
        for (int other = 1; other < day; ++other) {
            EXPECT_NE(dialog()->getDayTile(other)->getChildByTag(Dialog::kTakenPlateTag), nullptr);
        }
        // On the seventh day this looks at tile 8, which exists because the calendar goes on past
        // the first hero.
        EXPECT_FALSE(dialog()->getDayTile(day + 1)->getIsCanTouch());
        GameRegisterHeroSprite* target = dialog()->getTargetHeroTile();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->getHeroId(), kFirstHero);
        // Before the reward is taken, today does not count yet: the third day shows 2 of 7 here
        // and 3 of 7 after receive().
        EXPECT_EQ(target->getProgressText(), signInCountText(day - 1, 7));

        receive();
        EXPECT_EQ(dialog()->getCurrentGameRewardSpriteInfoArray().count(), 1);
        EXPECT_NE(dialog()->getDayTile(day)->getChildByTag(Dialog::kTakenPlateTag), nullptr);
        EXPECT_FALSE(dialog()->getReceiveButton()->getIsCanTouch());
        EXPECT_FALSE(markShown());
        EXPECT_EQ(target->getProgressText(), signInCountText(day, 7));
        // The seventh sign-in earns the first hero. A tile for the next hero appears beside it and
        // starts at 7 of 21, since the sign-ins so far count for it too, and the earned hero's
        // tile loses its bar.
        if (day == 7) {
            wait(1.2F);
            EXPECT_NE(find<GameHeroOrModeAnimationLayer>(), nullptr) << "the hero's popup";
            wait(0.5F);
            ASSERT_NE(dialog()->getNextHeroTile(), nullptr);
            EXPECT_EQ(dialog()->getNextHeroTile()->getHeroId(), kSecondHero);
            EXPECT_EQ(dialog()->getNextHeroTile()->getProgressText(), signInCountText(7, 21));
            EXPECT_FALSE(target->hasProgressBar());
        }
        expectTheServersBalances();
        // Day 2 is the first on which the dialog opened by itself, and only such a dialog leads on
        // to the offers when it closes.
        if (day == 2) {
            tap(dialog()->getCloseButton());
            wait(1);
            EXPECT_EQ(probe().opened, std::vector{LobbyEntry::Promotions})
                << "after the first look";
        }
    }
    EXPECT_TRUE(account().heroes.contains(kFirstHero));
}

TEST_F(SignInTest, TheGuidesOpeningOfTheDayShowsTheSignInAloneAndTheOffersOnlyAfterIt) {
    LobbyFlows::shared().add<GuideFlow>();
    logIn();
    enter();
    comeBackTomorrow();
    ASSERT_TRUE(waitUntil([this] { return dialog() != nullptr; }));
    wait(1);
    // Checked while the dialog is still open; after closing it, the same list could not tell
    // whether the offers came too early.
    EXPECT_THAT(probe().opened, testing::IsEmpty()) << "nothing waits beneath the sign-in";
    tap(dialog()->getCloseButton());
    wait(1);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(probe().opened, std::vector{LobbyEntry::Promotions});
}

// The stars that bring 3v3 are reached, and the next day begins in the lobby: the step waits for
// the carousel to turn, and the sign-in must not open beneath its finger meanwhile.
TEST_F(SignInTest, AGuideStepOnItsWayKeepsTheSignInOfTheDayShut) {
    // Replaces the plan made by the fixture, and has to do so before the lobby is entered.
    ProbeFlow::plan.entries = {LobbyEntry::Promotions, LobbyEntry::Asynchronous3V3};
    LobbyFlows::shared().add<GuideFlow>();
    logIn();
    enter();
    // The steps of comeBackTomorrow, written out because this login also changes the account's
    // story progress.
    clock().advance(kDay);
    logIn([](server::Account& account) { account.storyProgress = std::string(14, '7'); });
    enter();
    // The guide has to be seen first. Without that wait, a missing sign-in dialog could just mean
    // that nothing had opened yet.
    ASSERT_TRUE(waitUntil([this] { return find<PlayerGuideLayer>() != nullptr; }, 5));
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(SignInTest, ARefusalLeavesTheButtonAndARetryPresentsTheRewardOnce) {
    logIn();
    enter();
    openByTheButton();
    server().arrange(Take::kType, server::Mishap::Refuse);
    receive();
    answerPrompt(ErrorId::kDataOutOfStep);
    wait(1);
    ASSERT_NE(dialog(), nullptr);
    // After a refusal the reward can still be taken, so the second receive() below goes through
    // without reopening the dialog.
    EXPECT_TRUE(dialog()->getReceiveButton()->getIsCanTouch());
    receive();
    EXPECT_EQ(dialog()->getCurrentGameRewardSpriteInfoArray().count(), 1) << "not two";
    // The server counts the retry only; the refused request left no sign-in behind.
    EXPECT_EQ(account().part<server::SignInState>().signIns, 1);
    expectTheServersBalances();
}

TEST_F(SignInTest, ALostReplyAndAServerRestartEndWithTheServersBalances) {
    logIn();
    enter();
    openByTheButton();
    server().arrange(Take::kType, server::Mishap::DropReply);
    receive();
    // Long enough for the client to give up waiting for the reply and show the prompt, which the
    // next line answers.
    wait(11);
    answerPrompt(ErrorId::kNotConnected);
    // Answering reconnects and fetches the profile. The checks on the button and the mark make
    // sense only once nothing is awaited any more.
    ASSERT_TRUE(waitUntil([this] { return !isWaitingForServer(); }));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FALSE(dialog()->getReceiveButton()->getIsCanTouch()) << "the fresh profile says taken";
    EXPECT_FALSE(markShown());
    expectTheServersBalances();

    tap(dialog()->getCloseButton());
    wait(1);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(probe().opened.empty()) << "the offers follow only the dialog that opened itself";

    // The next day the server is away, and back when the player reconnects.
    clock().advance(kDay);
    stopServer();
    // The tap asks the server for the calendar, so with the server away it ends in the prompt
    // instead of the dialog.
    tap(menu().getButton(LobbyEntry::DailySignIn));
    ASSERT_TRUE(waitForPrompt(ErrorId::kNotConnected));
    // Started before the prompt is answered, because the answer makes the client connect again.
    startServer();
    answerPrompt(ErrorId::kNotConnected);
    ASSERT_TRUE(waitUntil([this] { return dialog() != nullptr; })) << "the calendar is asked again";
    wait(1);
    EXPECT_EQ(dialog()->getTodayIndex(), 2);
    receive();
    // The first day counts although its reply was lost, and today's makes two.
    EXPECT_EQ(account().part<server::SignInState>().signIns, 2);
    expectTheServersBalances();
}

TEST_F(SignInTest, ADiamondDayStopsTheBalanceBelowTenMillion) {
    logIn([](server::Account& account) {
        account.diamonds = 9'999'995;
        account.part<server::SignInState>().takenInCycle = 4; // The fifth day brings diamonds.
    });
    enter();
    openByTheButton();
    // Null until a reward has been taken in this dialog, hence the assertion before it is read
    // below.
    ASSERT_EQ(dialog()->getTakenReward(), nullptr);
    receive();
    ASSERT_NE(dialog()->getTakenReward(), nullptr);
    ASSERT_EQ(dialog()->getTakenReward()->rewardType, GameRewardType::Diamonds);
    // There is room for 4 more diamonds: 9,999,995 + 4 = 9,999,999. Client and server must stop at
    // the same figure, or the comparison below fails.
    EXPECT_EQ(playerInfo().getDiamond(), 9'999'999);
    expectTheServersBalances();
}

TEST(SignInRulesTest, TheGridOpensAtTheBottomFromTheFourthRow) {
    // With five days to a row, 15 ends the third row and 16 begins the fourth, so the answer
    // changes between them. The values -1 and 0, which are no day of the calendar, stay at the
    // top.
    const struct {
        int today;
        bool bottom;
    } cases[] = {{-1, false}, {0, false}, {11, false}, {15, false}, {16, true}, {20, true}};
    for (const auto& each : cases) {
        EXPECT_EQ(opensAtTheBottom(each.today), each.bottom) << each.today;
    }
}

using SignInTilesTest = GameTest;

// Boost days and speed-up hours on the tiles carry the short units of the language.
TEST_F(SignInTilesTest, BoostDaysAndSpeedUpsAreWrittenInTheLanguage) {
    const struct {
        const char* language;
        const char* days;
        const char* hours;
    } cases[] = {{"en", "+3d", "1h"}, {"de", "+3T", "1Std"},  {"fra", "+3j", "1h"},
                 {"es", "+3d", "1h"}, {"it", "+3g", "1h"},    {"ned", "+3d", "1u"},
                 {"ru", "+3д", "1ч"}, {"ch", "+3天", "1小时"}};
    for (const auto& each : cases) {
        switchLanguage(each.language);
        // The two tiles under test come first, and plain gold fills the days from 3 to 21. The
        // boost takes its text from the last value, 3 days, and the speed-up from the middle one:
        // 60 minutes are written as one hour.
        GameServerPlayerRegisterInfo state{.targetHeroId = 43};
        state.registerRewards.add({GameRewardType::GoldBoostDays, 0, 3});
        state.registerRewards.add({GameRewardType::SpeedUpItem, 60, 2});
        for (int day = 3; day <= 21; ++day) {
            state.registerRewards.add({GameRewardType::Gold, 0, 100});
        }
        auto* dialog = add(GameRegisterDetailInfoLayer::create(state, {}));
        wait(1);
        // The dialogs of earlier languages are not removed, so only the texts within this one are
        // searched. Other texts may stand beside the two expected ones.
        EXPECT_THAT(visibleTexts(dialog), testing::IsSupersetOf({each.days, each.hours}))
            << each.language;
    }
}

} // namespace
} // namespace grumbleton
