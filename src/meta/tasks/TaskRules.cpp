/*
 * Holds the daily task rules that need neither the lobby nor the network: whether a swap is
 * offered, how a reward reaches the profile, and where a quick-entry value leads. The three
 * functions don't call each other. Only applyTaskReward changes anything, namely the player and
 * the mission passed to it; the other two just compute an answer.
 */
#include "meta/tasks/TaskRules.h"

#include <algorithm>

#include "data/Economy.h"
#include "data/MissionTable.h"
#include "data/PlayerInfo.h"

namespace grumbleton {

bool canRefreshTasks(const ArrayList<ServerSingleTaskInfo>& tasks, std::uint8_t refreshesLeft,
                     std::uint16_t storyStars) {
    // The star limit is exclusive: 35 stars refuse and 36 pass. An empty task list also gives
    // false, as any_of finds nothing.
    return refreshesLeft > 0 && storyStars > kStarsBeforeTaskRefresh &&
           std::ranges::any_of(tasks, [](const ServerSingleTaskInfo& task) {
               return task.completeStatus == GameMissionInfo::kOpen;
           });
}

std::vector<int> applyTaskReward(PlayerInfo& player, GameMissionInfo& mission, float vipBonus) {
    std::vector<int> portraits;
    // The flag is set without being tested, so the caller must call this once per granted reward.
    mission.setCurrentGameMissionWhetherSubmittedFlag(GameMissionInfo::kSubmitted);
    for (const RewardStruct& reward : mission.getSignleMissionRewardinfoList()) {
        // A negative value pays 0 instead of lowering a balance.
        const std::int32_t amount = std::max(reward.value, 0);
        switch (reward.kind) {
        case RewardStruct::Kind::Gold:
            player.setGold(balanceAfterTaskReward(player.getGold(), amount, vipBonus));
            break;
        case RewardStruct::Kind::Diamonds:
            player.setDiamond(balanceAfterTaskReward(player.getDiamond(), amount, vipBonus));
            break;
        case RewardStruct::Kind::Portrait:
            // The value names a portrait here and is not a quantity.
            portraits.push_back(amount);
            break;
        case RewardStruct::Kind::Experience:
            // The sum is taken in 64 bits so that it can't overflow. A reward that would pass the
            // maximum is dropped whole, not capped: at 90 of 100, 10 more gives 100, but 11 more
            // leaves 90.
            if (std::int64_t{player.getCurrentExp()} + amount <= player.getMaxExp()) {
                player.setCurrentExp(player.getCurrentExp() + amount);
            }
            break;
        case RewardStruct::Kind::MasterPoints:
            player.setPlayerLordShipNumber(
                balanceAfterReward(player.getPlayerLordShipNumber(), amount));
            break;
        default:
            break;
        }
    }
    return portraits;
}

std::optional<TaskDestination> taskDestinationOf(std::uint32_t value) {
    constexpr std::uint32_t kFirstSection = 251;
    constexpr std::uint32_t kLastSection = 255;
    if (value >= kFirstSection && value <= kLastSection) {
        // Sections count down as the value rises: 255 gives section 0 and 251 gives section 4.
        return TaskDestination{TaskEntry::StorySection, 0, static_cast<int>(kLastSection - value)};
    }
    switch (value) {
    case 5:
        return TaskDestination{TaskEntry::StoryMap};
    case 6:
        return TaskDestination{TaskEntry::Lobby};
    case 7:
        return TaskDestination{TaskEntry::Practice};
    case 9:
        return TaskDestination{TaskEntry::Multiplayer, 2};
    case 10:
        return TaskDestination{TaskEntry::OneVersusOne, 1};
    case 11:
        return TaskDestination{TaskEntry::Multiplayer, 1};
    case 12:
        return TaskDestination{TaskEntry::Tower};
    case 16:
        return TaskDestination{TaskEntry::Academy};
    case 17:
        return TaskDestination{TaskEntry::Asynchronous3V3};
    // Gaps in the numbering, such as 8 or 13 to 15, end here too.
    default:
        return std::nullopt;
    }
}

} // namespace grumbleton
