/*
 * Stores one time per mode, the moment at which its energy will be full, and derives the points
 * and the countdown from that and the current time. A mode without an entry is full, so a refill
 * just erases the entry, and spending moves the time one recovery step later. Nothing has to tick
 * in between.
 */
#include "server/Energy.h"

#include <algorithm>

#include "data/GameTables.h"

namespace grumbleton::server {
namespace {

std::uint8_t maxEnergyOf(GameEnergyModeType mode) {
    switch (mode) {
    case GameEnergyModeType::Practice:
        return 10;
    case GameEnergyModeType::Tower:
        return 3;
    case GameEnergyModeType::Asynchronous3V3:
        return 5;
    default:
        return 0;
    }
}

std::int64_t secondsPerPoint(const Exchange& exchange, GameEnergyModeType mode) {
    // At least 1, because energyOf divides by it.
    return std::max(1, energyTermsOf(exchange.tables(), mode).recoveryTime);
}

/// Bounded, so that a clock that was set back takes no more than all the energy.
std::int64_t secondsUntilFull(const Exchange& exchange, GameEnergyModeType mode) {
    const auto& times = exchange.account().energyFullAt;
    const auto fullAt = times.find(mode);
    if (fullAt == times.end()) {
        return 0;
    }
    return std::clamp<std::int64_t>(fullAt->second - exchange.now(), 0,
                                    maxEnergyOf(mode) * secondsPerPoint(exchange, mode));
}

} // namespace

PlayerEnergyBuyInfo energyTermsOf(const GameTables& tables, GameEnergyModeType mode) {
    return tables.modes().getLevelClockInfo()->energyTerms(mode);
}

// Rounds the wait up to whole missing points. With a maximum of 5, a step of 600 and a wait of
// 700, 2 points are missing, 3 remain and the next is due in 100 seconds.
PlayerEnergyInfo energyOf(const Exchange& exchange, GameEnergyModeType mode) {
    const std::int64_t step = secondsPerPoint(exchange, mode);
    const std::int64_t wait = secondsUntilFull(exchange, mode);
    const std::int64_t missing = (wait + step - 1) / step;
    return {static_cast<std::uint8_t>(maxEnergyOf(mode) - missing), maxEnergyOf(mode),
            static_cast<std::uint32_t>(missing > 0 ? wait - (missing - 1) * step : 0)};
}

bool spendEnergy(Exchange& exchange, GameEnergyModeType mode) {
    if (energyOf(exchange, mode).remainingEnergy == 0) {
        return false;
    }
    // Counts from the bounded wait, so an entry whose time has passed starts again from now.
    const std::int64_t wait = secondsUntilFull(exchange, mode) + secondsPerPoint(exchange, mode);
    exchange.edit().energyFullAt[mode] = exchange.now() + wait;
    return true;
}

void refillEnergy(Exchange& exchange, GameEnergyModeType mode) {
    exchange.edit().energyFullAt.erase(mode);
}

} // namespace grumbleton::server
