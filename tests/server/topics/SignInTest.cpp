/*
 * Walks a guest through the sign-in calendar day by day and compares what each take pays with the
 * server's own reward cycle. `calendar` only looks, `take` claims the day's reward, and `nextDay`
 * moves the clock so that another claim is possible. The later tests check a gap of many days, the
 * start of a new cycle and what a restart keeps.
 */
#include "net/ProfileMessages.h"
#include "net/ProgressionMessages.h"
#include "server/topics/signin/SignInCalendar.h"
#include "tests/server/topics/TopicTest.h"

namespace grumbleton::server {
namespace {

using Calendar = ClientSendGotGameRegisterInfoResponse;
using Taken = ClientSendGotGameRegisterRewardInfoResponse;

constexpr std::uint16_t kFirstSignInHero = 43; // Earned by the seventh sign-in.
constexpr std::uint16_t kSecondSignInHero = 44;

class SignInTest : public TopicTest {
protected:
    GameServerPlayerRegisterInfo calendar() {
        return ask<Calendar>(ClientSendGotGameRegisterInfoRequest()).signIn;
    }
    bool take() { return !ask<Taken>(ClientSendGotGameRegisterRewardInfoRequest()).failed(); }
    void nextDay() { clock_.advance(std::chrono::hours(24)); }
};

TEST_F(SignInTest, EachDayPaysItsRewardOnceAndTheSeventhBringsTheHero) {
    const auto& cycle = signInCycle();
    ASSERT_EQ(calendar().registerRewards.count(), static_cast<int>(cycle.size()));
    EXPECT_EQ(calendar().targetHeroId, kFirstSignInHero);

    for (std::uint8_t day = 0; day < 7; ++day) {
        const Account before = account();
        // Looked at before the take, so the calendar still counts only the earlier days: 0 on the
        // first day and 6 on the seventh.
        const GameServerPlayerRegisterInfo shown = calendar();
        EXPECT_EQ(shown.registeredDays, day);
        EXPECT_FALSE(shown.todayRegistered);
        ASSERT_TRUE(take()) << int(day);
        const Account after = account();
        const SingleRegisterRewardInfo& reward = cycle.at(day);
        switch (reward.rewardType) {
        case GameRewardType::Gold:
            EXPECT_EQ(after.gold, before.gold + reward.rewardNumber);
            break;
        case GameRewardType::Diamonds:
            EXPECT_EQ(after.diamonds, before.diamonds + reward.rewardNumber);
            break;
        default:
            // The other rewards are cards counted by their ID. A card that the account did not
            // hold yet has no entry, so its count afterwards must be the reward's number alone.
            EXPECT_EQ(after.specialCards.at(reward.rewardID),
                      before.specialCards.contains(reward.rewardID)
                          ? before.specialCards.at(reward.rewardID) + reward.rewardNumber
                          : reward.rewardNumber);
        }
        EXPECT_FALSE(take()) << "a second take on the same day is refused";
        EXPECT_EQ(account().gold, after.gold);
        EXPECT_TRUE(calendar().todayRegistered);
        // `day` counts from 0, so 6 is the seventh take. Comparing on each day also shows that the
        // hero does not come early.
        EXPECT_EQ(after.heroes.contains(kFirstSignInHero), day == 6);
        nextDay();
    }
    const GameServerPlayerRegisterInfo seventh = calendar();
    EXPECT_EQ(seventh.cumulativeRegisterTimes, 7);
    // With the first hero earned, the calendar points to the next one.
    EXPECT_EQ(seventh.targetHeroId, kSecondSignInHero);
}

TEST_F(SignInTest, MissedDaysBreakNothingAndAFullCycleStartsAgain) {
    const auto cycleLength = static_cast<std::uint8_t>(signInCycle().size());
    server_->editAccount(kPlayer, [&](Account& account) {
        // A full cycle with 40 sign-ins behind it, last taken on day 3; the 30 days that follow
        // are all missed.
        account.part<SignInState>() = {.takenInCycle = cycleLength, .signIns = 40, .lastDay = 3};
    });
    clock_.advance(std::chrono::hours(24 * 30));
    GameServerPlayerRegisterInfo shown = calendar();
    // The full cycle shows as an empty one, while the total goes on from 40 to 41 with the next
    // take.
    EXPECT_EQ(shown.registeredDays, 0);
    EXPECT_EQ(shown.targetHeroId, 0) << "every sign-in hero is behind";
    ASSERT_TRUE(take());
    shown = calendar();
    EXPECT_EQ(shown.registeredDays, 1);
    EXPECT_EQ(shown.cumulativeRegisterTimes, 41);
}

TEST_F(SignInTest, TheLoginTellsWhetherTodayIsTakenAndTheOffersFollowTheFirstLook) {
    // The flag is set on the first look of a day and not on the second; the new day at the end
    // sets it again.
    EXPECT_TRUE(calendar().runCloseCallback);
    EXPECT_FALSE(calendar().runCloseCallback);
    ASSERT_TRUE(take());
    peer_.reset();
    restart();
    logInAgain();
    EXPECT_TRUE(ask<GetAccountInfoTeleResponse>(GetAccountInfoTeleRequest()).account.signedInToday);
    // The take from before the restart still counts for today.
    EXPECT_FALSE(take());
    nextDay();
    EXPECT_TRUE(calendar().runCloseCallback);
}

} // namespace
} // namespace grumbleton::server
