#pragma once

#include <cstdint>
#include <map>

#include "base/ArrayList.h"

namespace grumbleton {

/// A supply offered after a floor is won.
struct SingleFloorGameVarezoSupplyInfo {
    std::uint16_t supplyID = 0; ///< 1 to 3 restore life; anything higher is a special card's id.
    bool taken = false;
    std::uint8_t amount = 0;
};

/// One floor of the player's tower.
struct SingleGameVarezoBossInfo {
    std::uint8_t floorNumber = 0; ///< From 1.
    std::uint16_t bossHeroID = 0;
    ArrayList<SingleFloorGameVarezoSupplyInfo> supplies;
};

/// A hero that the player took into the tower.
struct SingleGameVarezoHeroInfo {
    std::uint16_t heroID = 0;
    std::uint8_t remainingLife = 0;
};

/// The player's way up the tower.
struct GameVarezoProgressInfo {
    static constexpr std::uint8_t kNewRun = 1; ///< The next start begins a run and costs energy.
    static constexpr std::uint8_t kRunInProgress = 2;

    std::uint8_t progressStatus = 0; ///< The tickets left.
    std::uint8_t passedFloorCount = 0;
    std::map<std::uint8_t, SingleGameVarezoBossInfo> floorBossInfo; ///< By floor number.
    ArrayList<SingleGameVarezoHeroInfo> towerHeroList;
    std::uint8_t progressTail1 = 0; ///< The energy left.
    std::uint8_t progressTail2 = 0; ///< The most energy the player can hold.
    std::uint8_t progressTail3 = 0; ///< The run's state: kNewRun or kRunInProgress.
};

} // namespace grumbleton
