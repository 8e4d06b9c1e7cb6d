#pragma once

#include "battle/BattleTypes.h"

namespace grumbleton {

/// How a skill comes into play, as far as the table is concerned.
enum class SkillClass {
    Equipment, ///< Carried by a weapon or an armour.
    Active,    ///< Released with the skill button.
    Asked,     ///< Offered with a prompt of its own.
    Passive,
    Rage,
};

/// An id that the table has no class for is logged and counts as Equipment.
SkillClass skillType(SkillIDS skill);

/// The rage that a rage skill needs before it opens; 0 when it is open from the start.
struct TwoInt {
    int normal = 0;
    int enhanced = 0;

    int threshold(bool isEnhanced) const { return isEnhanced ? enhanced : normal; }
};

TwoInt rageCondition(SkillIDS skill);

} // namespace grumbleton
