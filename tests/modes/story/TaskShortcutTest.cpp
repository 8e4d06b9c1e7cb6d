/*
 * Checks that a daily task's button can lead straight into a story task. For each entry value the
 * test logs in with one open daily task, points that task at the value, enters the lobby, opens
 * the task dialog and taps the card's button. The start is caught by a replaced router hook, which
 * notes it in a string, so no battle runs. Both the story's and the tasks' flows must be
 * registered, as the tap passes from one to the other.
 */
#include <fmt/core.h>

#include "app/SceneRouter.h"
#include "data/GameConfigDataManage.h"
#include "data/MissionTable.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/MainMenuLayer.h"
#include "lobby/menu/MenuButtons.h"
#include "meta/tasks/MissionShowLayer.h"
#include "meta/tasks/TaskFlow.h"
#include "modes/story/StoryFlow.h"
#include "server/topics/tasks/DailyTaskState.h"
#include "support/OnlineTest.h"

namespace grumbleton {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
/// Open, with progress: its button goes where the task is done.
const ServerSingleTaskInfo kOpenTask{1, 3, 1, 1, 1};

/// A daily task's button that leads to a task of the story's first chapter.
class TaskShortcutTest : public OnlineTest {
protected:
    TaskShortcutTest() {
        LobbyFlows::shared().clear();
        LobbyFlows::shared().add<StoryFlow>();
        LobbyFlows::shared().add<TaskFlow>();
    }
    ~TaskShortcutTest() override { LobbyFlows::shared().clear(); }

    std::string started_;
};

TEST_F(TaskShortcutTest, EachSectionValueEntersItsTaskNotTheMap) {
    for (const std::uint32_t value : {251U, 253U, 255U}) {
        logIn([this](server::Account& account) {
            account.storyProgress = std::string(30, '7');
            // The day is counted from the test's own clock, so the task belongs to today.
            account.part<server::DailyTaskState>() = {
                .day = clock().calendarSeconds() / kSecondsPerDay, .tasks = {kOpenTask}};
        });
        SceneRouter::shared().storyBattle = [this](const StoryBattleStart& start) {
            started_ =
                fmt::format("{} {}-{}", static_cast<int>(start.gameType), start.stage, start.task);
            return Scene::create();
        };
        gameData()
            .missions()
            .getSingleGameMissionDetailInfo(kOpenTask.key())
            ->setMissionRapidEntryLayerEnumValue(value);
        // Emptied so that a start from the round before can't pass for this one.
        started_.clear();
        auto* lobby = runScene(MainMenuScene::create());
        ASSERT_TRUE(waitUntil([lobby] { return lobby->getLoadingLayer() == nullptr; }));
        wait(1.6F);
        tap(lobby->getMainMenuLayer()->getButton(LobbyEntry::DailyTasks));
        wait(1.5F);
        auto* dialog = find<MissionShowLayer>();
        ASSERT_NE(dialog, nullptr);
        tap(dialog->getCards().at(0)->getActionButton());
        wait(1);
        // The value counts down from 255 to the task: 251 enters 0-4, 253 enters 0-2 and 255
        // enters 0-0.
        EXPECT_EQ(started_, fmt::format("{} 0-{}", static_cast<int>(GameType::Story), 255 - value))
            << value;
    }
}

} // namespace
} // namespace grumbleton
