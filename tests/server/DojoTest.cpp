/*
 * Plays practice games by messages alone: start() spends energy, report() tells how the game
 * ended, and the settlement in its reply is compared with what the account then holds. A report
 * pays only on the strength of a start before it, so the order of the two calls is what most tests
 * vary. Several tests send the same message again, some after a restart, to show that it is
 * answered alike and neither charged nor paid twice. Time passes through clock_, which the tests
 * advance by hand.
 */
#include "data/DojoTable.h"
#include "net/DojoMessages.h"
#include "net/ProgressionMessages.h"
#include "server/Energy.h"
#include "server/topics/shop/Boosts.h"
#include "tests/server/ServerTest.h"

namespace grumbleton::server {
namespace {

using namespace std::chrono_literals;
using Report = ClientReceivePVCPracticeDojoModeGameWinInfoRequest;
using Settlement = ClientReceivePVCPracticeDojoModeGameWinInfoResponse;

constexpr std::uint16_t kHero = 2;

// Holds one guest, whose account is kPlayer. The peer is optional so that a test can close it with
// reset() before restart() and then call logInAgain().
class DojoTest : public ServerTest {
protected:
    DojoTest() { logInAgain(); }

    // Replaces the peer with a new connection to the server's present port and logs in as the same
    // guest.
    void logInAgain() { peer_.emplace(server_->port()).logInAsGuest(); }
    Account account() { return server_->account(kPlayer); }

    // Joining reports the energy without spending any, so it serves as a plain query.
    PlayerEnergyInfo energy() {
        return peer_
            ->ask<ClientJoinPVCPracticeDojoModeGameInfoResponse>(
                ClientJoinPVCPracticeDojoModeGameInfoRequest())
            .energy;
    }
    ClientSendStartPVEGameInfoResponse start() {
        return peer_->ask<ClientSendStartPVEGameInfoResponse>(ClientSendStartPVEGameInfoRequest());
    }
    Settlement report(ReportedResult result, int players = 5, std::uint16_t hero = kHero,
                      GameRole role = GameRoleLord) {
        return peer_->ask<Settlement>(Report(players, role, {hero}, result));
    }
    // Writes the boost straight into the account, timed by the test's clock so that advancing it
    // runs the boost out.
    void runBoost(GameBufferMarkEnumType kind, std::chrono::seconds length) {
        server_->editAccount(kPlayer, [&](Account& account) {
            grantBoost(account, kind, length.count(), clock_.calendarSeconds());
        });
    }

    std::optional<TestPeer> peer_;
};

TEST_F(DojoTest, EnergyRunsOutAndComesBackAPointAtATime) {
    EXPECT_EQ(energy(), (PlayerEnergyInfo{10, 10, 0}));
    // Remaining points, the most there can be, and the seconds until the next point; the first
    // point spent starts the 600 seconds.
    EXPECT_EQ(start().energy, (PlayerEnergyInfo{9, 10, 600}));
    clock_.advance(100s);
    // Each loss closes the game before it, so that the next start is a new one and is charged:
    // nine more take the energy from 9 to 0.
    for (int game = 0; game < 9; ++game) {
        report(ReportedResult::Lost);
        EXPECT_FALSE(start().failed());
    }
    report(ReportedResult::Lost);
    const auto refused = start();
    EXPECT_EQ(refused.getErrorCode(), kNoEnergy);
    // The wait still counts from the first start: 600 - 100 = 500. Later starts do not begin it
    // again.
    EXPECT_EQ(refused.energy, (PlayerEnergyInfo{0, 10, 500}));

    clock_.advance(499s);
    EXPECT_EQ(energy(), (PlayerEnergyInfo{0, 10, 1}));
    clock_.advance(601s);
    // Of the 601 s, one completes the first point and 600 the second, so a whole wait lies ahead
    // again.
    EXPECT_EQ(energy(), (PlayerEnergyInfo{2, 10, 600}));
    clock_.advance(100h);
    // The energy stops at 10 however long the wait, and a start from full begins a fresh 600
    // seconds.
    EXPECT_EQ(start().energy, (PlayerEnergyInfo{9, 10, 600}));
}

TEST_F(DojoTest, AStartSentAgainBeforeItsGameEndsIsAnsweredAsBeforeAndChargedOnce) {
    struct Case {
        const char* between;
        std::optional<ReportedResult> report;
        int charged;
    };
    for (const Case& test :
         {Case{"nothing: the reply was lost", std::nullopt, 1},
          Case{"a loss", ReportedResult::Lost, 2}, Case{"a win", ReportedResult::Won, 2},
          Case{"leaving the table", ReportedResult::Abandoned, 2}}) {
        SCOPED_TRACE(test.between);
        // The four cases spend 1 + 2 + 2 + 2 = 7 of the 10 points, so none is refused for want of
        // energy.
        const int before = energy().remainingEnergy;
        const auto first = start();
        if (test.report) {
            report(*test.report);
        }
        // The restart leaves the server only what it stored, so the repeated start must be
        // recognised from the account.
        peer_.reset();
        restart();
        logInAgain();
        const auto second = start();
        EXPECT_EQ(before - second.energy.remainingEnergy, test.charged);
        if (test.charged == 1) {
            // Compared as encoded frames, so that every field sent must match, not only the
            // energy.
            EXPECT_EQ(encodeFrame(second), encodeFrame(first));
        }
        // Ends the open game, so that the next case begins with a start of its own.
        report(ReportedResult::Lost);
    }
}

TEST_F(DojoTest, AGameStartedOverFromTheTableIsPaidByTheStartBeforeIt) {
    const Account before = account();
    start();
    report(ReportedResult::Abandoned);
    // Leaving the table does not use up the paid start, so the win that follows is still paid.
    EXPECT_EQ(report(ReportedResult::Won).gold, (GameRewardAssembleInfo{120}));
    EXPECT_EQ(account().gold, before.gold + 120);
}

TEST_F(DojoTest, AReportThatIsSentAgainAfterARestartGetsTheSameSettlementAndPaysOnce) {
    const Account before = account();
    start();
    const Settlement first = report(ReportedResult::Won);
    EXPECT_EQ(first.gold, (GameRewardAssembleInfo{120}));
    // Asserted because the first hero's result is read below.
    ASSERT_EQ(first.heroResults.count(), 1);

    peer_.reset();
    restart();
    logInAgain();
    EXPECT_EQ(encodeFrame(report(ReportedResult::Won)), encodeFrame(first));
    EXPECT_EQ(account().gold, before.gold + 120);
    // The diamonds and the hero's experience are checked as well, since a second payment could
    // slip into any of the three.
    EXPECT_EQ(account().diamonds, before.diamonds + 1);
    EXPECT_EQ(account().heroes.at(kHero).experience, first.heroResults[0].experienceAfter);
}

TEST_F(DojoTest, OnlyAWinOfAPaidGameInAKnownModePays) {
    const Account before = account();
    EXPECT_EQ(report(ReportedResult::Won).gold.total(), 0) << "never started";
    start();
    EXPECT_EQ(report(ReportedResult::Abandoned).gold.total(), 0);
    EXPECT_EQ(report(ReportedResult::Lost).gold.total(), 0);
    // The loss settled the game, unlike the abandonment before it, so nothing is left for a win to
    // be paid from.
    EXPECT_EQ(report(ReportedResult::Won).gold.total(), 0) << "already lost";
    start();
    // Paid for, but a table of six is no known mode.
    EXPECT_EQ(report(ReportedResult::Won, 6).gold.total(), 0);
    EXPECT_EQ(account().gold, before.gold);
    EXPECT_EQ(account().heroes.at(kHero).experience, 0U);

    start();
    // A hero that the account does not own earns no result, and the report must not add it.
    EXPECT_TRUE(report(ReportedResult::Won, 5, 40).heroResults.empty());
    EXPECT_FALSE(account().heroes.contains(40));
}

TEST_F(DojoTest, LordshipAddsItsBonusAndARiseIsPushedAfterTheSettlement) {
    // Level 4, one point short of the next.
    server_->editAccount(kPlayer, [](Account& account) { account.lordshipPoints = 499; });
    const std::uint32_t levelExperience = peer_->profile().heroes.at(kHero).practiceMaxExperience;
    // One point short of the threshold just read from the profile, so that any experience won
    // lifts the hero's level.
    server_->editAccount(
        kPlayer, [&](Account& account) { account.heroes[kHero].experience = levelExperience - 1; });
    start();

    const Settlement settlement = report(ReportedResult::Won, 8);
    // The base comes first and the lordship's bonus second; the bonus is still that of level 4,
    // held when the game was won.
    EXPECT_EQ(settlement.gold, (GameRewardAssembleInfo{190, 7}));
    EXPECT_EQ(settlement.experience, (GameRewardAssembleInfo{80, 1}));
    EXPECT_EQ(settlement.diamonds, (GameRewardAssembleInfo{2, 1}));
    EXPECT_EQ(settlement.heroResults.at(0).levelledUpFlag, 1);
    EXPECT_EQ(settlement.lordship.level, 5);
    // report() has already read the settlement, so finding the push here shows that it came
    // afterwards.
    EXPECT_EQ(peer_->expect<ServerSendClientLordShipLevelUpInfoResponse>().lordship,
              settlement.lordship);
    EXPECT_EQ(peer_->profile().lordship, settlement.lordship);
}

// The reward table prices tables of five and eight, so a duel against the computer is paid as the
// game of five pays the same role.
TEST_F(DojoTest, ADuelIsPaidAsTheGameOfFiveForTheSameRole) {
    for (const GameRole role : {GameRoleGuard, GameRoleIntruder}) {
        SCOPED_TRACE(role);
        const BattleReward five = [&] {
            GameTables tables(GameTables::packagedLoader());
            tables.loadAllData();
            return tables.dojo().reward(5, role);
        }();
        // A price of zero would let the comparisons below pass without any payment.
        ASSERT_GT(five.gold, 0U);
        const Account before = account();
        start();
        const Settlement won = report(ReportedResult::Won, 2, kHero, role);
        EXPECT_EQ(won.gold, (GameRewardAssembleInfo{static_cast<std::uint16_t>(five.gold)}));
        EXPECT_EQ(won.experience.base, five.experience);
        EXPECT_EQ(won.diamonds.base, five.diamonds);
        EXPECT_EQ(account().gold, before.gold + static_cast<std::int32_t>(five.gold));
        EXPECT_EQ(account().diamonds, before.diamonds + static_cast<std::int32_t>(five.diamonds));
    }
}

// A double gold or double experience that runs for a time pays the base once more, told as the
// boost's part of that reward; sent again, the report pays it no more, and once the boost has run
// out a game pays its base alone.
TEST_F(DojoTest, ARunningBoostPaysItsRewardsBaseOnceMoreAndOnce) {
    runBoost(GameBufferMarkEnumType::DoubleGoldTime, 1h);
    runBoost(GameBufferMarkEnumType::DoubleExperienceTime, 1h);
    const Account before = account();
    start();
    const Settlement won = report(ReportedResult::Won);
    // Base, lordship bonus and boost: the boost repeats the 120, which makes the 240 checked
    // below.
    EXPECT_EQ(won.gold, (GameRewardAssembleInfo{120, 0, 120}));
    EXPECT_EQ(won.experience, (GameRewardAssembleInfo{50, 0, 50}));
    EXPECT_EQ(won.diamonds, (GameRewardAssembleInfo{1})) << "diamonds have no boost";
    EXPECT_EQ(account().gold, before.gold + 240);
    ASSERT_EQ(won.heroResults.count(), 1);
    EXPECT_EQ(won.heroResults[0].experienceAfter, 100U);

    EXPECT_EQ(encodeFrame(report(ReportedResult::Won)), encodeFrame(won));
    EXPECT_EQ(account().gold, before.gold + 240);

    // Exactly the boost's length, so it is over at its last second; the next game adds only 120,
    // and 240 + 120 = 360.
    clock_.advance(1h);
    start();
    EXPECT_EQ(report(ReportedResult::Won).gold, (GameRewardAssembleInfo{120}));
    EXPECT_EQ(account().gold, before.gold + 360);
}

} // namespace
} // namespace grumbleton::server
