/*
 * Reads and resets a player's tower run, and works out what depends on both account and tables:
 * the progress screen, the hero slots and a hero's full life. These results are computed anew on
 * each call, so they follow the current heroes and talents.
 */
#include "server/topics/tower/TowerClimb.h"

#include <algorithm>

#include "data/GameTables.h"
#include "data/HeroLevelTable.h"
#include "data/TowerTable.h"
#include "server/Energy.h"

namespace grumbleton::server {
namespace {

/// The slots that every player has; the rest open for heroes owned.
constexpr int kFreeHeroSlots = 3;

} // namespace

const TowerRun& towerRunOf(const Exchange& exchange) {
    return exchange.account().part<TowerRun>();
}

TowerRun& editTowerRun(Exchange& exchange) {
    return exchange.edit().part<TowerRun>();
}

GameVarezoProgressInfo towerProgressOf(const Exchange& exchange) {
    const TowerRun& run = towerRunOf(exchange);
    const auto& floors =
        exchange.tables().tower().getCurrentGamePagodaDetailDataInfo()->getTowerInfo();
    GameVarezoProgressInfo progress;
    progress.progressStatus = run.heroes.empty() ? 1 : 0;
    progress.passedFloorCount = run.passedFloors;
    for (std::size_t index = 0; index < floors.size(); ++index) {
        // Floors count from 1, so index 0 is floor 1, matching the keys under which taken supplies
        // are recorded.
        const auto number = static_cast<std::uint8_t>(index + 1);
        SingleGameVarezoBossInfo floor{.floorNumber = number,
                                       .bossHeroID = floors[index].bossHeroID};
        const auto taken = run.suppliesTaken.find(number);
        // A copy, because the taken mark belongs to this player and must not touch the table.
        for (SingleFloorGameVarezoSupplyInfo supply : floors[index].supplies) {
            supply.taken = taken != run.suppliesTaken.end() && taken->second == supply.supplyID;
            floor.supplies.add(supply);
        }
        progress.floorBossInfo[number] = std::move(floor);
    }
    progress.towerHeroList = run.heroes;
    const PlayerEnergyInfo energy = energyOf(exchange, GameEnergyModeType::Tower);
    progress.progressTail1 = energy.remainingEnergy;
    progress.progressTail2 = energy.maxEnergy;
    progress.progressTail3 = run.state;
    return progress;
}

int towerHeroSlotsOf(const Exchange& exchange) {
    const auto owned = static_cast<int>(exchange.account().heroes.size());
    // Each threshold reached opens one slot: with thresholds 5, 10 and 20, a player owning 12
    // heroes gets 3 + 2 = 5.
    const ArrayList<int> thresholds = exchange.tables().heroLevels().towerSlotRequirements();
    return kFreeHeroSlots + static_cast<int>(std::ranges::count_if(
                                thresholds, [owned](int needed) { return owned >= needed; }));
}

// Healing is capped at this value and revival restores it; a hero the account does not own has 0.
std::uint8_t towerHeroLifeOf(const Exchange& exchange, std::uint16_t heroID) {
    const auto hero = exchange.account().heroes.find(heroID);
    return hero == exchange.account().heroes.end()
               ? 0
               : exchange.tables().heroLevels().maxHpWithTalents(heroID, hero->second.talents);
}

void restartTower(Exchange& exchange) {
    TowerRun& run = editTowerRun(exchange);
    // The hero in use and the last settlement go too, so a report resent from the old run finds no
    // settlement to repeat.
    run = TowerRun{.bestFloor = run.bestFloor}; // the best climb is history, not the run's
}

} // namespace grumbleton::server
