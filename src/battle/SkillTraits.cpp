/*
 * Sorts skill ids into classes by a table of id ranges and gives the rage that certain skills
 * need. Both functions are plain lookups without state: an id outside the table is passive, and a
 * skill without a listed condition needs no rage.
 */
#include "battle/SkillTraits.h"

#include "base/Log.h"

namespace grumbleton {
namespace {

// A run of consecutive ids with both ends included; a single skill has the same id twice. The runs
// rest on the numeric order of `SkillIDS`, so an id inserted inside one takes on its class.
struct ClassRange {
    SkillIDS first;
    SkillIDS last;
    SkillClass skillClass;
};

/// Every skill that is not passive.
constexpr ClassRange kClasses[] = {
    {SkillExpiredCloakingDevice, SkillBarmanShanker, SkillClass::Equipment},
    {SkillTrash, SkillDarkNew, SkillClass::Equipment},
    {SkillReaper, SkillReaper, SkillClass::Active},
    {SkillArcheology, SkillLordofTerror, SkillClass::Active},
    {SkillInspire, SkillReckless, SkillClass::Active},
    {SkillGorehowl, SkillGorehowl, SkillClass::Active},
    {SkillQueenOfTheSwarm, SkillSeaforiumCharge, SkillClass::Active},
    {SkillRampager, SkillTimeWarp, SkillClass::Active},
    {SkillGasAttack, SkillQueenOfTheSwarmOnce, SkillClass::Active},
    {SkillEarthshaker, SkillEarthshaker, SkillClass::Active},
    {SkillLightningEnchanted, SkillLightningEnchanted, SkillClass::Asked},
    {SkillRegeneration, SkillRegeneration, SkillClass::Asked},
    {SkillDeceiver, SkillMightyBlow, SkillClass::Asked},
    {SkillRPGGeneConnectionSingle, SkillRPGGeneConnectionSingle, SkillClass::Asked},
    {SkillRPGGeneConnection, SkillRPGGeneConnection, SkillClass::Asked},
    {SkillMagician, SkillTemperance, SkillClass::Rage},
    {SkillRageDevil, SkillStrengthTwin, SkillClass::Rage},
};

} // namespace

SkillClass skillType(SkillIDS skill) {
    // Tested before the table, so that these ids are logged instead of passing silently as passive
    // or falling into a range.
    if (skill >= kSkillCount || skill == SkillPlayerCardHeap || skill == SkillShortTemper2) {
        logWarning("Skill {} has no class on the table", static_cast<int>(skill));
        return SkillClass::Equipment;
    }
    // The first range that holds the id decides, so the order would matter if two ranges
    // overlapped.
    for (const ClassRange& range : kClasses) {
        if (skill >= range.first && skill <= range.last) {
            return range.skillClass;
        }
    }
    // A new skill that is not entered in the table ends up here without a warning.
    return SkillClass::Passive;
}

TwoInt rageCondition(SkillIDS skill) {
    switch (skill) {
    case SkillMagician:
    case SkillLovers:
        return {2, 2};
    case SkillEmpress:
        return {3, 3};
    case SkillStrength:
        // The one case where the two values differ: `threshold(false)` gives 2 and
        // `threshold(true)` gives 3.
        return {2, 3};
    case SkillRageDevil:
        return {1, 1};
    default:
        // Both values are 0, also for a skill that is not a rage skill.
        return {};
    }
}

} // namespace grumbleton
