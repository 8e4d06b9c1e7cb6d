/*
 * Builds a game of a given type for tests by handing the factory the line-up which that type
 * needs, with heroes numbered upwards from `variety`. The tests rely on the figures chosen here,
 * so changing one means changing their expectations.
 */
#pragma once

#include "rules/skills/SkillIDS.h"
#include "rules/variants/GameVariants.h"
#include "rules/variants/PVC3v3GameServer.h"
#include "rules/variants/PVCPagodaGameServer.h"

/// Every variant, with made-up teams and bosses.
namespace grumbleton::scenario {

// Adds the slots out of order so that a test can tell seating by slot from seating by insertion.
// teamFrom(3) gives heroes 4, 5 and 6 to slots 1, 2 and 3; slot 2 alone has a rage skill.
inline PVC3v3GameServer::Team teamFrom(HeroId first) {
    PVC3v3GameServer::Team team;
    for (const std::uint8_t slot : {3, 1, 2}) {
        team.add({.heroID = static_cast<HeroId>(first + slot),
                  .level = slot,
                  .rageSkillID = slot == 2 ? SkillId{SkillHermit} : SkillId{0},
                  .slot = slot,
                  .maxLife = 5,
                  .initialMaxRage = 4});
    }
    return team;
}

inline TowerFloor towerFloor() {
    return {.boss = 1001,
            .maxHp = 6,
            .startRage = 2,
            .extraCards = 1,
            .skills = {SkillFreshMeat},
            .hasRage = true,
            .rageSkill = SkillChariot};
}

/// A game of the variant, made by the factory; `variety` picks the heroes of the variants that are
/// given theirs.
inline std::unique_ptr<LocalGame> makeVariant(LocalGameType type, GameEnvironment environment,
                                              HeroId variety = 0) {
    // Stays empty for the types that need no line-up. The factory throws if a tower gets none or a
    // team game gets one of the wrong type.
    std::any lineUp;
    if (type == GameTypeThreeVsThree) {
        lineUp = TeamLineUp{teamFrom(variety), teamFrom(variety + 3)};
    } else if (type == GameTypeTower) {
        // Pairs of hero and remaining life. The second hero has none left and is passed over when
        // the first one falls.
        lineUp = TowerClimb{towerFloor(),
                            {{static_cast<HeroId>(variety + 1), 2},
                             {static_cast<HeroId>(variety + 2), 0},
                             {static_cast<HeroId>(variety + 3), 4}}};
    }
    return makeGame(type, std::move(environment), lineUp);
}

// Team games seat six whatever is asked for, so the 5 does not matter to them.
inline int seatCountOf(LocalGameType type) {
    return type == GameTypeEightRage ? 8 : 5;
}

inline constexpr std::array kVariants{GameTypeFiveStandard, GameTypeFiveRage, GameTypeEightRage,
                                      GameTypeDuel,         GameTypeTower,    GameTypeThreeVsThree};

} // namespace grumbleton::scenario
