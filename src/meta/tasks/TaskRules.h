#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/ArrayList.h"
#include "model/ProgressionRecords.h"

namespace grumbleton {

class GameMissionInfo;
class PlayerInfo;

/// A player with no more story stars than this may not swap a task.
inline constexpr std::uint16_t kStarsBeforeTaskRefresh = 35;

/// Whether the cards offer a swap: refreshes are left, the story is far enough, and some task is
/// still open.
bool canRefreshTasks(const ArrayList<ServerSingleTaskInfo>& tasks, std::uint8_t refreshesLeft,
                     std::uint16_t storyStars);

/// Pays a task's reward into the profile, as the reply carries nothing: gold and diamonds with the
/// VIP bonus (a fraction) up to the limit, lordship points up to the limit without it, experience
/// only within the level. Marks the task taken. The portraits that it unlocks are returned, to be
/// unlocked by the caller.
std::vector<int> applyTaskReward(PlayerInfo& player, GameMissionInfo& mission, float vipBonus);

/// Where a task's button leads.
enum class TaskEntry {
    StoryMap,
    Lobby,
    Practice,
    Multiplayer,
    OneVersusOne,
    Tower,
    Academy,
    Asynchronous3V3,
    StorySection, ///< Of chapter 0.
};

struct TaskDestination {
    TaskEntry entry;
    int pvpRoomType = 0; ///< For the two PVP entries; 0 leaves it.
    int section = 0;     ///< For a story section.
};

/// Nothing for a value that leads nowhere.
std::optional<TaskDestination> taskDestinationOf(std::uint32_t quickEntryValue);

} // namespace grumbleton
