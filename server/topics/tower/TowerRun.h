#pragma once

#include <cstdint>
#include <map>

#include "base/ArrayList.h"
#include "model/SettlementRecords.h"
#include "model/TowerRecords.h"

namespace grumbleton::server {

class Document;

/// What the last floor report settled, so that a report sent again gets the same answer.
struct TowerSettlement {
    std::uint16_t heroID = 0; ///< 0 before the first report.
    std::uint8_t result = 0;
    ArrayList<GameSingleHeroGotExpInfo> heroResults = {};
    GameRewardAssembleInfo experience = {};
    GameRewardAssembleInfo gold = {};
    GameRewardAssembleInfo diamonds = {};
};

/// The tower's part of the account: the player's climb. Everything else about the tower follows
/// from the tables.
struct TowerRun {
    std::uint8_t passedFloors = 0;
    std::uint8_t bestFloor = 0; ///< The most floors ever passed in one climb.
    std::uint8_t state = GameVarezoProgressInfo::kNewRun;
    ArrayList<SingleGameVarezoHeroInfo> heroes = {};
    /// By floor number: the supply that was taken after winning it.
    std::map<std::uint8_t, std::uint16_t> suppliesTaken = {};
    /// The hero sent into the floor being fought, until that floor is reported; 0 for none.
    std::uint16_t heroInUse = 0;
    TowerSettlement lastSettlement = {};
};

void describe(Document& field, TowerSettlement& settlement);
void describe(Document& field, TowerRun& run);

} // namespace grumbleton::server
