#pragma once

#include <array>

#include "app/SceneRouter.h"
#include "net/StoryMessages.h"

// What the end of a story task means for the server and for the local profile.

namespace grumbleton {

class RPGUnlockRewardInfo;

/// The first, second and third star.
using StarFlags = std::array<bool, 3>;

/// The stars that the player holds of the task; none when it is not on the map.
StarFlags heldStars(const StoryBattleStart& task);

/// A win names every reward that it may reach; the server pays by its own count. Each call makes a
/// new result, with a number of its own: send the same one again after a lost reply.
LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest progressReport(
    const StoryBattleStart& task, ReportedResult result);

/// Sets the stars of a win that the server has accepted, opens what follows, and pays the rewards
/// that are newly reached.
void applyWin(const StoryBattleStart& task);

void payStarReward(const RPGUnlockRewardInfo& reward);

/// Brings the locks of modes and special cards, and the milestones, up to the player's stars.
void refreshUnlocks();

} // namespace grumbleton
