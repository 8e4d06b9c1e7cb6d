/*
 * Reports story tasks to a real server and checks the progress, rewards and praise it records. The
 * expected rewards are computed from the packaged game tables and compared with the balances in
 * the server's account, whatever the client claims. Tests either write the progress string
 * directly, to start at a chosen point, or play through the stages in order, since a task opens
 * only once the earlier ones are won.
 */
#include "data/GameTables.h"
#include "data/StoryTable.h"
#include "net/ProfileMessages.h"
#include "net/ProgressionMessages.h"
#include "net/StoryMessages.h"
#include "tests/server/ServerTest.h"

namespace grumbleton::server {
namespace {

// The tables are the test's own copy, from which it works out what the server should have paid.
class StoryTest : public ServerTest {
protected:
    StoryTest() {
        tables_.loadAllData();
        peer_.logInAsGuest();
    }

    // Skips the play that would lead there: one digit stands for each task, in playing order.
    void setProgress(const std::string& progress) {
        server_->editAccount(kPlayer, [&](Account& edited) { edited.storyProgress = progress; });
    }
    Account account() { return server_->account(kPlayer); }

    /// Whether the server accepted it. The request claims rewards that are not due.
    bool report(const std::string& task, ReportedResult result = ReportedResult::Won,
                GameType type = GameType::Story) {
        peer_.send(LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest(
            type, task, {}, {3, 9, 21, 78}, result));
        // A win may bring other messages before its response, so these are read and dropped. The
        // loop ends at the latest when receive gives null, after a closed connection or its
        // timeout, and that counts as not accepted.
        for (;;) {
            const auto message = peer_.receive();
            if (!message ||
                message->as<LocalRPGProgressDataSynchronousNetworkRPGProgressDataResponse>()) {
                return message && !message->failed();
            }
        }
    }

    /// The sum of what the milestones up to that many stars give of one kind.
    int rewardsUpTo(int stars, GameRewardType kind, GameType type = GameType::Story) const {
        int sum = 0;
        for (const auto& [needed, milestone] : tables_.story().milestones(type)) {
            // A milestone counts from the very star that reaches it, and one of another kind adds
            // 0.
            sum += needed <= stars && milestone.gives(kind) ? milestone.firstRewardValue() : 0;
        }
        return sum;
    }

    GameTables tables_{GameTables::packagedLoader()};
    TestPeer peer_ = connect();
};

// Trailing zeros are tasks without stars, so "7100" and "71" compare equal, while a zero between
// other digits stays. For an empty or all-zero string find_last_not_of gives npos, which plus 1
// wraps to 0, and everything is erased.
std::string withoutUnplayed(std::string progress) {
    progress.erase(progress.find_last_not_of('0') + 1);
    return progress;
}

TEST_F(StoryTest, OnlyAWinOfAnOpenTaskSetsStars) {
    using enum ReportedResult;
    // The 16 tasks before stage 4, all won, so that task 41 is the next one open.
    const std::string introduction(16, '7');
    // A task name is its stage, its task and the stars won: "412" is stage 4, task 1, two stars.
    // Stars are stored as filled bits, 1, 3 and 7 for one, two and three. The introduction's "110"
    // earns 7 without naming stars, whereas "410" earns nothing. A loss is accepted but sets
    // nothing, and a poorer win never lowers a better one.
    const struct {
        std::string before;
        const char* task;
        ReportedResult result;
        bool accepted;
        std::string after;
    } cases[] = {
        {"", "110", Won, true, "7"},
        {"", "110", Lost, true, ""},
        {"", "110", Abandoned, true, ""},
        {"", "041", Won, true, ""},
        {"", "120", Won, false, ""},
        {"", "190", Won, false, ""},
        {"", "910", Won, false, ""},
        {"", "11", Won, false, ""},
        {"", "1-0", Won, false, ""},
        {introduction, "410", Won, true, introduction},
        {introduction, "411", Won, true, introduction + "1"},
        {introduction, "412", Won, true, introduction + "3"},
        {introduction, "414", Won, false, introduction},
        {introduction + "7", "411", Won, true, introduction + "7"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.task);
        setProgress(each.before);
        EXPECT_EQ(report(each.task, each.result), each.accepted);
        EXPECT_EQ(withoutUnplayed(account().storyProgress), each.after);
    }
    EXPECT_FALSE(report("110", Won, GameType{3}));
}

TEST_F(StoryTest, EveryMilestoneIsPaidOnceByTheServersOwnCountAndOutlivesARestart) {
    const Account fresh = account();
    int stars = 0;
    for (const GameType type : {GameType::Story, GameType::FestivalStory}) {
        // Taken again for each type, because stars and milestones are counted separately for the
        // two stories.
        const Account before = account();
        stars = 0;
        for (const RPGStageInfo& stage : tables_.story().getRPGSharedMemory(type)->getStageList()) {
            for (int task = 1; task <= stage.getTaskCount(); ++task) {
                // Stage 4, task 1 gives 400 + 10 + 3, the name "413" for a win with three stars.
                const auto name = std::to_string(stage.getStageID() * 100 + task * 10 + 3);
                ASSERT_TRUE(report(name, ReportedResult::Won, type));
                // The same win again must be accepted, yet it adds no stars and pays nothing;
                // stars therefore grows by 3 for the two reports.
                ASSERT_TRUE(report(name, ReportedResult::Won, type));
                stars += 3;
                ASSERT_EQ(account().gold - before.gold,
                          rewardsUpTo(stars, GameRewardType::Gold, type));
                ASSERT_EQ(account().diamonds - before.diamonds,
                          rewardsUpTo(stars, GameRewardType::Diamonds, type));
            }
        }
    }
    EXPECT_GT(account().gold, fresh.gold);
    // Each hero gained along the way brings 100 points.
    EXPECT_EQ(account().lordshipPoints, 100 * (account().heroes.size() - fresh.heroes.size()));

    // The new server opens the same database. The old connection ended with the old server, so a
    // new peer logs in, with the same default device and hence to the same account.
    restart();
    const AccountInfo profile = connect().logInAsGuest().account;
    EXPECT_EQ(profile.storyProgress, std::string(28, '7'));
    EXPECT_EQ(profile.festivalStoryProgress, "7777");
    EXPECT_TRUE(profile.heroes.at(1).boughtStatus);
    EXPECT_EQ(account().heroes.at(4).skinID, 402);
}

TEST_F(StoryTest, PraiseIsRewardedOnceForEachPlace) {
    using Place = ClientSendPraiseInfoRequest::Place;
    const auto praise = [this](Place place) {
        return !peer_.ask<ClientSendPraiseInfoResponse>(ClientSendPraiseInfoRequest(place))
                    .failed();
    };
    const int before = account().diamonds;
    // A place that does not exist is refused and must not add to the balance checked at the end.
    EXPECT_FALSE(praise(Place{7}));
    for (const Place place : {Place::StoryBattle, Place::MainMenu}) {
        ASSERT_TRUE(praise(place));
        EXPECT_EQ(peer_.expect<ServerAsynchronousUpdateClientPlayerCurrencyInfo>().diamonds,
                  account().diamonds);
        // The repeat is accepted without a reward. A second currency push would also show, because
        // the next ask would meet it in place of its reply and throw.
        ASSERT_TRUE(praise(place));
    }
    // One bit for each of the two places, 0x01 and 0x10.
    EXPECT_EQ(peer_.profile().praiseFlags, 0x11);
    EXPECT_EQ(account().diamonds, before + 100) << "as much as each popup promises";
}

} // namespace
} // namespace grumbleton::server
