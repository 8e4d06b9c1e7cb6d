#include "data/GameConfigDataManage.h"
#include "data/GameTables.h"
#include "data/MissionTable.h"
#include "data/PlayerInfo.h"
#include "data/StoryTable.h"
#include "gallery/Gallery.h"
#include "meta/tasks/MissionShowLayer.h"

namespace grumbleton {
namespace {

/// Tasks in the profile and their records, as a list reply leaves them.
ArrayList<ServerSingleTaskInfo> sampleTasks(std::uint8_t refreshes) {
    ArrayList<ServerSingleTaskInfo> tasks{{1, 3, 1, 1, 1}, {2, 1, 3, 2, 1}, {3, 2, 1, 2, 2}};
    playerInfo().setServerAllTaskInfoList(tasks);
    playerInfo().setGameTaskUpdateSurplusTimes(refreshes);
    return tasks;
}

/// The lobby opens the tasks, over its dimmed taproom.
void showTasks(Harness& stage, std::uint8_t refreshes, std::uint8_t vipGrade) {
    playerInfo().setPlayerCurrentVIPGradeValue(vipGrade);
    gameData().story().updateRPGProcessInfo(std::string(28, '7'), GameType::Story);
    stage.add(MissionShowLayer::create(sampleTasks(refreshes), refreshes));
    stage.wait(1);
}

const GalleryScreen kTasks("daily-tasks", [](Harness& stage) { showTasks(stage, 2, 0); });
const GalleryScreen kVip("daily-tasks-vip", [](Harness& stage) { showTasks(stage, 0, 3); });

} // namespace
} // namespace grumbleton
