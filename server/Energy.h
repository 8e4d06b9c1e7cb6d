#pragma once

#include "data/ModeTable.h"
#include "model/SettlementRecords.h"
#include "server/Exchange.h"

// The energy of the modes that charge for a game. It comes back with time, a point at a time, up to
// the maximum. A mode that has no energy reads as 0 of 0.

namespace grumbleton::server {

/// The error code of a start that is refused for lack of energy.
constexpr int kNoEnergy = 6;

/// How fast the mode's energy comes back, and what a refill costs.
PlayerEnergyBuyInfo energyTermsOf(const GameTables& tables, GameEnergyModeType mode);

PlayerEnergyInfo energyOf(const Exchange& exchange, GameEnergyModeType mode);

/// Takes one point. False, and no change, when there is none.
bool spendEnergy(Exchange& exchange, GameEnergyModeType mode);

/// Back to the maximum.
void refillEnergy(Exchange& exchange, GameEnergyModeType mode);

} // namespace grumbleton::server
