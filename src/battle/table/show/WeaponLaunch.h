#pragma once

#include <vector>

#include "foundation/Engine.h"
#include "rules/skills/SkillIDS.h"

namespace grumbleton {

class HeroLayer;

/// A weapon's skill has fired: its icon sparkles, and most weapons are swung at the user's seat
/// and land on the targets'.
void triggleWeaponEquipmentAnimate(Node* table, SkillIDS skill, const HeroLayer& user,
                                   const std::vector<const HeroLayer*>& targets);

} // namespace grumbleton
