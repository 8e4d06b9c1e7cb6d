#pragma once

#include <cstdint>

#include "model/TowerRecords.h"
#include "server/Exchange.h"
#include "server/topics/tower/TowerRun.h"

// The rules of a climb that the server keeps: which heroes may go up, what a floor pays, what a
// revival costs. The floors are fought on the device; the server trusts the result it is told but
// nothing else: heroes, life, supplies and prices all come from the account and the tables.

namespace grumbleton::server {

/// The result byte of a floor report.
enum class FloorResult : std::uint8_t { Lost = 0, Won = 1, Left = 2 };

const TowerRun& towerRunOf(const Exchange& exchange);
TowerRun& editTowerRun(Exchange& exchange);

/// The floors, heroes, energy and state as the tower screen shows them.
GameVarezoProgressInfo towerProgressOf(const Exchange& exchange);

/// How many heroes the player may take into a run.
int towerHeroSlotsOf(const Exchange& exchange);

/// The life a hero of the account starts a run with.
std::uint8_t towerHeroLifeOf(const Exchange& exchange, std::uint16_t heroID);

/// A new run: no heroes, no floor passed, no supply taken. The best floor stays.
void restartTower(Exchange& exchange);

} // namespace grumbleton::server
