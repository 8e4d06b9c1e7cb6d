#pragma once

#include <cstdint>
#include <optional>

// Special-card uses may be refilled for free once in each period. Two local hours split a date in
// two periods: the one between them, and the rest of that date. Without two hours a date is one
// period. Times are seconds since 1970.

namespace grumbleton {

class LevelClockInfo;

/// The date and the period of a time, as the number YYYYMMDDPP.
int freeRefillPeriod(const LevelClockInfo& modes, std::int64_t time);

/// Nothing while the refill is to be had; otherwise the recovery hour to tell the player.
/// `takenAt` is 0 when he has never taken one.
std::optional<int> nextFreeRefillHour(const LevelClockInfo& modes, std::int64_t takenAt,
                                      std::int64_t now);

} // namespace grumbleton
