#pragma once

#include <string>

#include "battle/BattleTypes.h"
#include "foundation/Engine.h"

// The boxes that are laid out by hand. Each is centred in the window and has no parent yet.

namespace grumbleton {

class GameUiTip;
class RPGInitData;

/// How a locked slot of the hero choice is opened.
Node* createLockedSlotPanel(int heroesNeeded);
/// What the role board's icons stand for.
Node* createRolePanel();
/// A story task's number, difficulty and objectives. `taskNumber` is stage × 10 + task.
Node* createObjectivesPanel(const RPGInitData* task, int taskNumber, int difficulty, bool allStars);
/// Covers a hero's box with the notice that skills come later in the story.
void addLockOverlay(GameUiTip* box);

/// The skills beyond its first that a tower boss has on the player's floor.
ArrayList<SkillIDS> extraBossSkills(int bossId);

/// The tower's own heroes carry their id plus this as their tag.
constexpr int kTowerHeroTagOffset = 2323;
/// The box of a picked hero or a tower boss, by the tag of its picture; null for a negative tag.
GameUiTip* createHeroListTip(int tag, bool networked);

} // namespace grumbleton
