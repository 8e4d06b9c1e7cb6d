/*
 * Tests the task rules without a lobby or server: paying a reward into a player's balances,
 * deciding whether a swap is allowed, and turning a mission's entry value into a destination. The
 * inputs are plain values built in each test.
 */
#include <gtest/gtest.h>

#include "data/GameTables.h"
#include "data/MissionTable.h"
#include "data/PlayerInfo.h"
#include "meta/tasks/TaskRules.h"

namespace grumbleton {
namespace {

GameMissionInfo missionRewarding(RewardStruct reward) {
    GameMissionInfo mission;
    mission.setSignleMissionRewardinfoList(reward);
    return mission;
}

TEST(TaskRewards, TheVipBonusRaisesGoldAndDiamondsButNotLordshipAndAllStopAtTheLimit) {
    using Kind = RewardStruct::Kind;
    const struct {
        Kind kind;
        int amount;
        float bonus;
        int gold, diamonds, lordship, experience;
    } cases[] = {
        {Kind::Gold, 100, 0.1F, 610, 9'999'990, 9'999'996, 950},
        {Kind::Diamonds, 100, 0, 500, 9'999'999, 9'999'996, 950},
        {Kind::MasterPoints, 5, 0.5F, 500, 9'999'990, 9'999'999, 950},
        {Kind::Experience, 100, 0, 500, 9'999'990, 9'999'996, 950},
        {Kind::Experience, 50, 0, 500, 9'999'990, 9'999'996, 1000},
    };
    // Each case builds its own tables and player, so no reward carries over. Gold goes from 500 by
    // 100 and a tenth more to 610. Diamonds at 9,999,990 plus 100 stop at 9,999,999. Experience
    // differs: 950 plus 100 would pass the maximum of 1000 and stays at 950, while 950 plus 50
    // lands on it and counts.
    for (const auto& each : cases) {
        GameTables tables{GameTables::packagedLoader()};
        PlayerInfo player{tables};
        player.setGold(500);
        player.setDiamond(9'999'990);
        player.setPlayerLordShipNumber(9'999'996);
        player.setMaxExp(1000);
        player.setCurrentExp(950);
        GameMissionInfo mission = missionRewarding({each.kind, each.amount});
        applyTaskReward(player, mission, each.bonus);
        EXPECT_EQ(player.getGold(), each.gold) << each.amount;
        EXPECT_EQ(player.getDiamond(), each.diamonds) << each.amount;
        EXPECT_EQ(player.getPlayerLordShipNumber(), each.lordship) << each.amount;
        EXPECT_EQ(player.getCurrentExp(), each.experience) << each.amount;
        EXPECT_EQ(mission.getCurrentGameMissionWhetherSubmittedFlag(), GameMissionInfo::kSubmitted);
    }
}

TEST(TaskRefresh, NeedsARefreshLeftMoreThan35StarsAndAnOpenTask) {
    // One unfinished task is enough: the second task in this list is finished, and swaps are still
    // allowed.
    const ArrayList<ServerSingleTaskInfo> open{{1, 1, 0, 1, 1}, {2, 1, 2, 2, 1}};
    const ArrayList<ServerSingleTaskInfo> done{{1, 1, 2, 2, 1}};
    EXPECT_TRUE(canRefreshTasks(open, 1, 36));
    EXPECT_FALSE(canRefreshTasks(open, 0, 36));
    // The star bound is exclusive, so 35 fails where 36 passed.
    EXPECT_FALSE(canRefreshTasks(open, 1, 35));
    EXPECT_FALSE(canRefreshTasks(done, 3, 90));
}

TEST(TaskEntries, ValuesLeadToTheirScreens) {
    EXPECT_EQ(taskDestinationOf(252)->entry, TaskEntry::StorySection);
    EXPECT_EQ(taskDestinationOf(252)->section, 3);
    EXPECT_EQ(taskDestinationOf(9)->pvpRoomType, 2);
    EXPECT_EQ(taskDestinationOf(11)->pvpRoomType, 1);
    EXPECT_EQ(taskDestinationOf(12)->entry, TaskEntry::Tower);
    // A value without a screen gives an empty optional, which callers have to expect.
    EXPECT_FALSE(taskDestinationOf(8).has_value());
}

} // namespace
} // namespace grumbleton
