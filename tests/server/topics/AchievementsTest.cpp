/*
 * Plays games and buys goods through requests, then checks how the account's counters turn into
 * reached steps and paid rewards. A win raises counters in the account; a counter that gets to a
 * step's goal marks it as gained and sends one push, and its reward is paid when the client claims
 * it. The tests read the same facts from three sides: the list the server sends, the stored
 * account and the pushes gathered so far. Restarts and new logins in between show what is kept
 * with the account.
 */
#include "data/AchievementTable.h"
#include "data/Economy.h"
#include "data/GameTables.h"
#include "net/Codec.h"
#include "net/DojoMessages.h"
#include "net/ProfileMessages.h"
#include "net/ProgressionMessages.h"
#include "net/ShopMessages.h"
#include "net/StoryMessages.h"
#include "server/topics/achievements/AchievementState.h"
#include "server/topics/tasks/DailyTaskState.h"
#include "tests/server/topics/TopicTest.h"

namespace grumbleton::server {
namespace {

using Steps = GetAchievementInfoTeleResponse;
using Claimed = GetAchievementRewardTeleResponse;

// From the tables: three practice wins reach step 4 (300 gold); step 13 is 3,000 gold earned.
constexpr std::uint16_t kThreeWins = 4;
constexpr std::uint16_t kGoldStep = 13;

class AchievementsTest : public TopicTest {
protected:
    AchievementsTest() { tables_.loadAllData(); }

    // Asks the server for the whole list on each call, so the result is the standing at that
    // moment. An id that is not listed throws and ends the test, where an empty result could pass
    // for a step with no progress.
    ServerAchievementInfo step(std::uint16_t id) {
        for (const ServerAchievementInfo& each :
             ask<Steps>(GetAchievementInfoTeleRequest()).achievements) {
            if (each.subAchievementID == id) {
                return each;
            }
        }
        throw std::runtime_error("no such step");
    }
    // The start is sent before the result, so each call is one complete game. Calling it again
    // counts as another win.
    void winPractice() {
        ask<ClientSendStartPVEGameInfoResponse>(ClientSendStartPVEGameInfoRequest());
        ask<ClientReceivePVCPracticeDojoModeGameWinInfoResponse>(
            ClientReceivePVCPracticeDojoModeGameWinInfoRequest(5, GameRoleLord, {2},
                                                               ReportedResult::Won));
    }
    // Goes through the pushes gathered so far in their order and keeps repeated ids, which lets a
    // test count how often one step was announced.
    std::vector<std::uint16_t> reachedSteps() const {
        std::vector<std::uint16_t> ids;
        for (const auto& push : pushed<AchievementGotResponse>()) {
            ids.push_back(push.subAchievementID);
        }
        return ids;
    }

    GameTables tables_{GameTables::packagedLoader()};
};

TEST_F(AchievementsTest, TheListHoldsEveryStepWithTheStandingsOfTheAccount) {
    std::size_t stepCount = 0;
    // The reply lists steps, not achievements, so the steps of each achievement are added up: two
    // achievements with 3 and 5 steps would make 8 entries.
    for (const auto& [id, achievement] : tables_.achievements().all()) {
        stepCount += achievement.getStepIDs().size();
    }
    EXPECT_EQ(ask<Steps>(GetAchievementInfoTeleRequest()).achievements.size(), stepCount);
    const ServerAchievementInfo levels = step(7);
    EXPECT_EQ(levels.progress, account().level);
    EXPECT_FALSE(levels.gained);
}

TEST_F(AchievementsTest, WinsReachAStepOnceAndItsRewardIsPaidOnce) {
    EXPECT_EQ(ask<Claimed>(GetAchievementRewardTeleRequest(kThreeWins)).getErrorCode(), 1)
        << "not reached";
    for (int game = 0; game < 3; ++game) {
        winPractice();
    }
    EXPECT_THAT(reachedSteps(), testing::Contains(kThreeWins));
    EXPECT_EQ(step(kThreeWins).progress, 3U);
    EXPECT_TRUE(step(kThreeWins).gained);

    winPractice();
    // The fourth win raises the counter past the goal, but the step must not be announced again.
    EXPECT_EQ(std::ranges::count(reachedSteps(), kThreeWins), 1);

    const Account before = account();
    EXPECT_FALSE(ask<Claimed>(GetAchievementRewardTeleRequest(kThreeWins)).failed());
    EXPECT_EQ(account().gold, before.gold + 300);
    EXPECT_TRUE(step(kThreeWins).rewarded);
    EXPECT_EQ(step(kGoldStep).progress,
              account().part<AchievementState>().counts.at(ProgressCounter::GoldEarned))
        << "the claimed gold counts too";
    // A reward already claimed and a step that does not exist get the same code, and neither
    // changes the gold.
    for (const std::uint16_t refused : {kThreeWins, std::uint16_t{999}}) {
        EXPECT_EQ(ask<Claimed>(GetAchievementRewardTeleRequest(refused)).getErrorCode(), 1);
    }
    EXPECT_EQ(account().gold, before.gold + 300);

    peer_.reset();
    restart();
    logInAgain();
    EXPECT_TRUE(step(kThreeWins).rewarded);
}

// The purchase lifts the gold above the limit, and the win then brings it down to the limit. The
// balance falls although gold was paid, so the gain must count as zero and not as a negative
// number put into the counter.
TEST_F(AchievementsTest, GoldThatARewardCutsBackToTheLimitCountsAsNoneEarned) {
    // A VIP grade's bonus on a gold exchange may take the gold past the limit, as the client
    // reckons it too; the next gold paid leaves it at the limit.
    server_->editAccount(kPlayer, [](Account& account) {
        account.gold = kBalanceLimit - 3000;
        account.diamonds = 300;
        account.vipValue = 1'000'000;
    });
    ASSERT_FALSE(
        ask<BuyProductResponse>(BuyProductRequest(PlayerBoughtType::PayDiamonds, 10002)).failed());
    ASSERT_GT(account().gold, kBalanceLimit);
    winPractice();
    EXPECT_EQ(account().gold, kBalanceLimit);
    const Account stored = account();
    const auto& counts = stored.part<AchievementState>().counts;
    // The counter may have no entry at all while nothing was earned, and at() would throw then; a
    // missing entry is taken as 0.
    EXPECT_EQ(
        counts.contains(ProgressCounter::GoldEarned) ? counts.at(ProgressCounter::GoldEarned) : 0U,
        0U);
    EXPECT_FALSE(step(kGoldStep).gained);
}

// The login carries the count, so that the trophy's badge shows with the lobby.
TEST_F(AchievementsTest, TheLoginCountsTheReachedStepsWhoseRewardWaits) {
    // Drops the connection and logs in anew, because the number is part of the login's reply. The
    // pushes gathered earlier stay, so reachedSteps() can still be compared with it.
    const auto waitingAtLogin = [this] {
        peer_.reset();
        peer_.emplace(server_->port());
        return peer_->logInAsGuest().account.achievementsToCollect;
    };
    EXPECT_EQ(waitingAtLogin(), 0);
    for (int game = 0; game < 3; ++game) {
        winPractice();
    }
    // Three wins may reach other steps besides kThreeWins, so the login is compared with the
    // number of pushes, not with 1. One claim then lowers it by one.
    const std::size_t reached = reachedSteps().size();
    ASSERT_GE(reached, 1U);
    EXPECT_EQ(waitingAtLogin(), reached);
    ask<Claimed>(GetAchievementRewardTeleRequest(kThreeWins));
    EXPECT_EQ(waitingAtLogin(), reached - 1);
}

// One story win raises two counters, its own and that of all games won. The stars are a standing
// that step 1 shows directly as its progress.
TEST_F(AchievementsTest, StoryWinsCountAsGamesWonAndTheirStarsAsAStanding) {
    ask<LocalRPGProgressDataSynchronousNetworkRPGProgressDataResponse>(
        LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest(GameType::Story, "013", {}, {},
                                                                     ReportedResult::Won));
    EXPECT_EQ(account().part<AchievementState>().counts.at(ProgressCounter::StoryWins), 1U);
    EXPECT_EQ(account().part<AchievementState>().counts.at(ProgressCounter::GamesWon), 1U);
    EXPECT_EQ(step(1).progress,
              account().part<AchievementState>().counts.at(ProgressCounter::StoryStars));
}

// The result number tells a repeat from a new win. A repeated 7 gets the same bytes back and
// changes nothing, while 8 gets equal bytes but counts, so the counters and not the reply show the
// difference.
TEST_F(AchievementsTest, AStoryResultSentAgainWithItsNumberCountsOnceTowardsStepsAndTasks) {
    using Result = LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest;
    using Reply = LocalRPGProgressDataSynchronousNetworkRPGProgressDataResponse;
    ask<SendGotDailyTaskInfoResponse>(SendGotDailyTaskInfoRequest());
    server_->editAccount(kPlayer, [](Account& edited) {
        edited.part<DailyTaskState>().tasks = {{1, 2, 0, 1, 1}}; // four story wins
    });
    const auto storyWins = [this] {
        return account().part<AchievementState>().counts.at(ProgressCounter::StoryWins);
    };
    const auto task = [this] { return account().part<DailyTaskState>().tasks.at(0).progress; };
    const auto send = [this](std::uint32_t number) {
        Result result(GameType::Story, "013", {}, {}, ReportedResult::Won);
        result.resultNumber = number;
        // Emptied before each request, so that afterwards it holds just the pushes that came with
        // this one.
        pushes_.clear();
        return encodeFrame(ask<Reply>(result)).value();
    };

    const Bytes first = send(7);
    EXPECT_EQ(storyWins(), 1U);
    EXPECT_EQ(task(), 1);
    EXPECT_EQ(pushed<ServerNoticeClientDailyTaskProgressInfoResponse>().size(), 1U);
    EXPECT_EQ(send(7), first);
    EXPECT_EQ(storyWins(), 1U);
    EXPECT_EQ(task(), 1);
    EXPECT_TRUE(pushes_.empty());

    EXPECT_EQ(send(8), first);
    EXPECT_EQ(storyWins(), 2U);
    peer_.reset();
    restart();
    logInAgain();
    send(8);
    EXPECT_EQ(storyWins(), 2U) << "the number is kept with the account";
    EXPECT_EQ(task(), 2);

    // As from a client that sends none: each counts.
    send(0);
    // Number 0 is exempt from the check for repeats: two sends raise the wins from 2 to 4.
    send(0);
    EXPECT_EQ(storyWins(), 4U);
    EXPECT_EQ(task(), 4);
}

} // namespace
} // namespace grumbleton::server
