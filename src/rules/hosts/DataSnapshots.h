#pragma once

#include "rules/game/GameEnvironment.h"
#include "rules/variants/PVCPagodaGameServer.h"

namespace grumbleton {

class GameTables;

// Copies of what a game needs from the data tables, so that the game thread never reads anything
// the screens may change.

std::shared_ptr<const RuleTables> snapshotRuleTables(const GameTables& tables);

/// The heroes, rage skills and tutorial progress that the tables record for the local player. The
/// lordship points and the special Beer are left for the caller, who knows the account.
PlayerProfile snapshotProfile(const GameTables& tables);

/// `index` counts from 0. Throws std::invalid_argument for an unknown floor or boss.
TowerFloor snapshotTowerFloor(const GameTables& tables, HeroId boss, int index);

} // namespace grumbleton
