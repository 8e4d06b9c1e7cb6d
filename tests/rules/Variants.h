#pragma once

#include "rules/skills/SkillIDS.h"
#include "rules/variants/PVC1V1GameServer.h"
#include "rules/variants/PVC3v3GameServer.h"
#include "rules/variants/PVCPagodaGameServer.h"
#include "rules/variants/PracticeGames.h"

/// Every variant, with made-up teams and bosses.
namespace grumbleton::scenario {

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

/// `variety` picks the heroes of the variants that are given theirs.
inline std::unique_ptr<LocalGame> makeGame(LocalGameType type, GameEnvironment environment,
                                           HeroId variety = 0) {
    switch (type) {
    case GameTypeFiveStandard:
        return std::make_unique<PVC5StandardGame>(std::move(environment));
    case GameTypeEightRage:
        return std::make_unique<PVC8RageGame>(std::move(environment));
    case GameTypeDuel:
        return std::make_unique<PVC1V1GameServer>(std::move(environment));
    case GameTypeThreeVsThree:
        return std::make_unique<PVC3v3GameServer>(std::move(environment), teamFrom(variety),
                                                  teamFrom(variety + 3));
    case GameTypeTower:
        return std::make_unique<PVCPagodaGameServer>(
            std::move(environment), towerFloor(),
            PVCPagodaGameServer::Heroes{{static_cast<HeroId>(variety + 1), 2},
                                        {static_cast<HeroId>(variety + 2), 0},
                                        {static_cast<HeroId>(variety + 3), 4}});
    default:
        return std::make_unique<PVC5RageGame>(std::move(environment));
    }
}

inline int seatCountOf(LocalGameType type) {
    return type == GameTypeEightRage ? 8 : 5;
}

inline constexpr std::array kVariants{GameTypeFiveStandard, GameTypeFiveRage, GameTypeEightRage,
                                      GameTypeDuel,         GameTypeTower,    GameTypeThreeVsThree};

} // namespace grumbleton::scenario
