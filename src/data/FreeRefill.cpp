/*
 * Numbers each moment by local date and period, so two times fall in the same refill period
 * exactly when their numbers are equal. The answer depends on the time zone of the machine.
 */
#include "data/FreeRefill.h"

#include <ctime>

#include "data/ModeTable.h"

namespace grumbleton {

int freeRefillPeriod(const LevelClockInfo& modes, std::int64_t time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    const ArrayList<std::uint16_t>& hours = modes.getGameSpecifiedCardRecoveryTimeArrayList();
    // With hours 12 and 18, 12:00 to 17:59 is the first period, while 08:00 and 20:00 both belong
    // to the second.
    const bool isFirst = hours.size() >= 2 && hours[0] <= local.tm_hour && local.tm_hour < hours[1];
    // 5 March 2024 gives 20240305, and its first period 2024030501; `tm_mon` counts from 0, hence
    // the + 1.
    const std::int64_t day =
        (std::int64_t{local.tm_year + 1900} * 100 + local.tm_mon + 1) * 100 + local.tm_mday;
    return static_cast<int>(day * 100 + (isFirst ? 1 : 2));
}

std::optional<int> nextFreeRefillHour(const LevelClockInfo& modes, std::int64_t takenAt,
                                      std::int64_t now) {
    const int period = freeRefillPeriod(modes, now);
    if (takenAt == 0 || freeRefillPeriod(modes, takenAt) != period) {
        return std::nullopt;
    }
    const ArrayList<std::uint16_t>& hours = modes.getGameSpecifiedCardRecoveryTimeArrayList();
    if (hours.size() < 2) {
        return 0;
    }
    return period % 100 == 1 ? hours[1] : hours[0];
}

} // namespace grumbleton
