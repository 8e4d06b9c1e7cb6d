/*
 * Plays the animation of a weapon's skill from two tables, one of armature layers and one of
 * delayed particle bursts. The trigger sparkles the weapon's icon, then adds the user's layers,
 * then each target's layers and impact. Both tables are filtered by skill, so a skill without rows
 * shows just the sparkle. Offsets are written for an unmirrored seat and flipped by one shared
 * rule.
 */
#include "battle/table/show/WeaponLaunch.h"

#include "battle/panels/HeroLayer.h"
#include "battle/table/show/EffectPieces.h"
#include "foundation/Effects.h"

namespace grumbleton {
namespace {

constexpr int kIconZ = 66;
constexpr int kLaunchZ = 1014;

enum class Side { User, Target };

/// One layer of a launch. The offset is from the seat, for a layer that is not mirrored.
struct LaunchLayer {
    SkillIDS skill;
    Side side;
    const char* armature;
    int z;
    Point offset;
};

// Several rows may match one skill and side, and all of them are played. The z is relative to
// kLaunchZ, so 2 is drawn at 1016.
constexpr LaunchLayer kLayers[] = {
    {SkillBarStool, Side::User, "weapon_launch_powerhammer_01", 1, {-65, 50}},
    {SkillBarStool, Side::User, "weapon_launch_powerhammer_02", 2, {-65, 50}},
    {SkillBarStool, Side::Target, "weapon_launch_powerhammer_target", 2, {50, 0}},
    {SkillBarmanShanker, Side::User, "weapon_launch_witherblade", 2, {-80, -45}},
    {SkillBarmanShanker, Side::Target, "weapon_launch_witherblade_target", 2, {-15, 5}},
    {SkillTrash, Side::User, "weapon_launch_steamcestus_01", 2, {-50, 0}},
    {SkillTrash, Side::User, "weapon_launch_steamcestus_02", 1, {-50, 0}},
    {SkillTrash, Side::Target, "weapon_launch_steamcestus_target01", 2, {-15, -10}},
    {SkillTrash, Side::Target, "weapon_launch_steamcestus_target02", 1, {-15, -10}},
    {SkillTrayNew, Side::User, "weapon_launch_reaperscythe_01", 1, {0, 50}},
    {SkillTrayNew, Side::User, "weapon_launch_reaperscythe_02", 2, {0, 50}},
    {SkillTrayNew, Side::Target, "weapon_launch_reaperscythe_target01", 1, {60, 55}},
    {SkillTrayNew, Side::Target, "weapon_launch_reaperscythe_target02", 2, {60, 55}},
    {SkillDarkNew, Side::User, "weapon_launch_executioner_01", 1, {-70, -20}},
    {SkillDarkNew, Side::User, "weapon_launch_executioner_02", 2, {-70, -20}},
    {SkillDarkNew, Side::Target, "weapon_launch_executioner_target01", 3, {100, 35}},
    {SkillDarkNew, Side::Target, "weapon_launch_executioner_target02", 2, {100, 35}},
    {SkillDarkNew, Side::Target, "weapon_launch_executioner_target03", 1, {100, 35}},
};

/// The particles of the moment at which a weapon lands, placed like a target's layer.
struct Impact {
    // Unlike a layer's, this z is used as it stands, without kLaunchZ. The rotation applies only
    // to a mirrored target.
    SkillIDS skill;
    const char* particles;
    float delay;
    Point offset;
    int z;
    float scale = 1;
    float mirroredRotation = 0;
};

constexpr Impact kImpacts[] = {
    {SkillBarStool, "particle_weapon_launch_powerhammer_target.plist", 0.7F, {0, -10}, 65, 1, 60},
    {SkillBarmanShanker, "particle_weapon_launch_witherblade_target.plist", 1.55F, {0, -40}, 1100},
    {SkillDarkNew, "particle_weapon_launch_executioner_target.plist", 1.8F, {6, -10}, 1100, 1.3F},
};

// The two sides mirror in opposite cases: on a panel with a positive x scale the user's layers are
// unmirrored and a target's are mirrored.
bool isMirrored(const HeroLayer& panel, Side side) {
    return (panel.getScaleX() < 0) == (side == Side::User);
}

// Only x is flipped. A target with a positive scale at (200, 300) and the offset {50, 0} gets its
// layer at (150, 300).
Point placeAt(const HeroLayer& panel, Side side, Point offset) {
    return panel.getPosition() + Point{isMirrored(panel, side) ? -offset.x : offset.x, offset.y};
}

void createWeaponEquipmentAnimate(Node* table, SkillIDS skill, const HeroLayer& panel, Side side) {
    for (const LaunchLayer& layer : kLayers) {
        if (layer.skill == skill && layer.side == side) {
            playArmatureOnce(table, layer.armature, placeAt(panel, side, layer.offset),
                             kLaunchZ + layer.z)
                ->setScaleX(isMirrored(panel, side) ? -1 : 1);
        }
    }
}

void scheduleImpact(Node* table, SkillIDS skill, const HeroLayer& target) {
    const Impact* const impact = std::ranges::find(kImpacts, skill, &Impact::skill);
    // Not every launch has an impact; SkillTrash, for one, has layers but no row here.
    if (impact == std::end(kImpacts)) {
        return;
    }
    const Point point = placeAt(target, Side::Target, impact->offset);
    const float rotation = isMirrored(target, Side::Target) ? impact->mirroredRotation : 0;
    // Place and rotation are worked out now and copied, so the delayed call never touches the
    // panel. The captured pointer stays valid because the table is a constant of static duration.
    table->runAfter(impact->delay, [impact, point, rotation](Node* parent) {
        burstParticles(parent, impact->particles, point, impact->z, impact->scale)
            ->setRotation(rotation);
    });
}

} // namespace

void triggleWeaponEquipmentAnimate(Node* table, SkillIDS skill, const HeroLayer& user,
                                   const std::vector<const HeroLayer*>& targets) {
    burstOn(user.getEquipment(CardSubTypeWeapon), "particle_weapon_launch_icon.plist", kIconZ);
    // The icon has already sparkled by now. Only the first target is compared with the user, and a
    // match skips the layers of both sides.
    if (skill == SkillTrayNew && !targets.empty() && targets.front() == &user) {
        return;
    }
    createWeaponEquipmentAnimate(table, skill, user, Side::User);
    for (const HeroLayer* target : targets) {
        createWeaponEquipmentAnimate(table, skill, *target, Side::Target);
        scheduleImpact(table, skill, *target);
    }
}

} // namespace grumbleton
