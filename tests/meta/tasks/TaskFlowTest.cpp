/*
 * Checks the count on the lobby's daily task button by writing task lists straight into the
 * player's data and then calling the lobby's update, which has to follow each change before the
 * badge is read.
 */
#include "data/MissionTable.h"
#include "foundation/CountBadge.h"
#include "lobby/LobbyTest.h"
#include "meta/tasks/TaskFlow.h"

namespace grumbleton {
namespace {

const std::string kEveryStar(30, '7');

class TaskFlowTest : public LobbyTest {
protected:
    TaskFlowTest() { LobbyFlows::shared().add<TaskFlow>(); }
};

TEST_F(TaskFlowTest, TheTaskBadgeCountsOnlyRewardsThatAreWaiting) {
    logInWith(kEveryStar);
    enter();
    // Takes type and ID from a real row of the mission table, so each task refers to a mission
    // that exists.
    const auto task = [](int index, std::uint8_t complete, std::uint8_t submitted) {
        const GameMissionInfo& mission = gameData().missions().all().at(index);
        return ServerSingleTaskInfo{mission.getMissionType(), mission.getMissionID(), 0, complete,
                                    submitted};
    };
    Node* button = menu().getButton(LobbyEntry::DailyTasks);
    const auto badge = [&] { return find<CountBadge>(button); };

    // Tasks 0 and 3 are finished and unclaimed (2, 1). Task 1 is already claimed and task 2
    // unfinished, which leaves 2.
    playerInfo().setServerAllTaskInfoList(
        {task(0, 2, 1), task(1, 2, 2), task(2, 1, 1), task(3, 2, 1)});
    lobby_->updatePlayerPortraitShowLayerAndMoneyShowLayer();
    ASSERT_NE(badge(), nullptr);
    EXPECT_EQ(badge()->getCount(), 2);

    playerInfo().setServerAllTaskInfoList({task(0, 2, 2)});
    lobby_->updatePlayerPortraitShowLayerAndMoneyShowLayer();
    // With nothing to claim the badge is gone altogether, not shown with a zero.
    EXPECT_EQ(badge(), nullptr);
}

} // namespace
} // namespace grumbleton
