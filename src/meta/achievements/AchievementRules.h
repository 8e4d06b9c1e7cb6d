#pragma once

#include <cstdint>
#include <vector>

#include "base/ArrayList.h"
#include "model/ProgressionRecords.h"

namespace grumbleton {

class AchievementInfo;
class AchievementTable;
class PlayerInfo;
class PortraitTable;
class SmallAchievement;

/// How an achievement's row is sorted and drawn.
enum class AchievementStanding { Claimable = 0, InProgress = 1, Completed = 2 };

AchievementStanding standingOf(const AchievementInfo& achievement);

/// The tabs: the left lists every achievement that is not online, the right every one that is not
/// offline.
enum class AchievementTab { Offline, Online };
bool isListedUnder(const AchievementInfo& achievement, AchievementTab tab);

/// Reached steps whose reward is not yet taken, over every achievement, or only over those of a
/// tab.
std::uint16_t countClaimableSteps(const AchievementTable& table);
std::uint16_t countClaimableSteps(const AchievementTable& table, AchievementTab tab);
/// Steps whose reward is taken, and steps in all.
std::uint16_t countRewardedSteps(const AchievementTable& table);
std::uint16_t countAllSteps(const AchievementTable& table);

/// Copies the server's list into the records; ids that the tables do not know are skipped.
void applyAchievementList(AchievementTable& table, const ArrayList<ServerAchievementInfo>& list);

/// Steps whose progress a claim moved on, to be redrawn by their first step's id.
inline constexpr std::uint16_t kLevelStepsItem = 7;
inline constexpr std::uint16_t kGoldStepsItem = 13;

/// What a claim changed besides the balances.
struct ClaimEffects {
    std::vector<std::uint16_t> itemsToRedraw; ///< By the id of their first step.
    std::vector<int> unlockedPortraits;
};

/// Pays a step's rewards into the profile and marks it rewarded, as the reply carries nothing:
/// gold, diamonds and lordship points up to the limit; experience only within the level, else the
/// level steps move on by one; every gold reward moves the gold steps on by its amount; a portrait
/// is unlocked.
ClaimEffects applyAchievementClaim(PlayerInfo& player, AchievementTable& table,
                                   PortraitTable& portraits, SmallAchievement& step);

} // namespace grumbleton
