#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "base/ArrayList.h"
#include "model/HeroRecords.h"
#include "model/SettlementRecords.h"
#include "server/topics/tower/TowerRun.h"

namespace grumbleton::server {

using PlayerId = std::uint16_t;

/// A hero that the player owns.
struct OwnedHero {
    std::uint8_t level = 1;
    std::uint32_t experience = 0; ///< Within the level.
    std::uint8_t talents = 0;     ///< Packed HeroTalents.
    std::uint16_t skinID = 0;     ///< 0 for the hero's first.
    ArrayList<SingelRageSkillInfo> rageSkills;
};

/// The practice game that was last paid for, and what it earned.
struct PracticeGame {
    bool isUnsettled = false;
    ArrayList<GameSingleHeroGotExpInfo> heroResults = {};
    GameRewardAssembleInfo experience = {};
    GameRewardAssembleInfo gold = {};
    GameRewardAssembleInfo diamonds = {};
};

/// What the server keeps of a player. Whatever follows from the tables, such as the lordship level
/// of so many points, is worked out and not stored. A new field also gets a line in
/// AccountDocument.cpp.
struct Account {
    PlayerId playerID = 0;
    std::string nickname;

    std::uint16_t portraitID = 0;
    std::set<std::uint16_t> portraits;
    std::uint8_t level = 1;
    std::uint32_t experience = 0; ///< Within the level.
    std::int32_t gold = 0;
    std::int32_t diamonds = 0;
    std::uint32_t lordshipPoints = 0;
    std::uint32_t vipValue = 0;

    std::map<std::uint16_t, OwnedHero> heroes;
    std::set<std::uint16_t> skins;
    /// The rage skills that are open to every hero, and whether each is enhanced.
    std::map<std::uint16_t, bool> rageSkills;

    /// How many of each special card the player holds.
    std::map<std::uint16_t, std::uint16_t> specialCards;
    std::uint16_t specialCardUses = 0;
    /// When the free uses were last taken, in seconds since 1970; 0 for never.
    std::uint32_t freeUsesTakenAt = 0;

    /// When each mode's energy is back at its maximum, in seconds since 1970.
    std::map<GameEnergyModeType, std::int64_t> energyFullAt;
    PracticeGame practice;
    TowerRun tower;

    std::string storyProgress;
    std::string festivalProgress;
    /// One bit for each place where the player has praised the game.
    std::uint8_t praiseFlags = 0;
};

} // namespace grumbleton::server
