/*
 * Builds the texts of the 3v3 screens and works out how much shield is left after an absence. The
 * functions keep no state: the formats come from the current language's list, and the rest follows
 * from the arguments.
 */
#include "modes/threev3/ThreeV3Screen.h"

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"

namespace grumbleton::threev3 {
namespace {

// Positions of the three shield formats in the language's list, which must keep this order.
constexpr std::size_t kDaysText = 0;
constexpr std::size_t kHoursText = 1;
constexpr std::size_t kMinutesText = 2;

} // namespace

std::string screenText(std::size_t index) {
    const auto& texts = languageText().getGameAsynchronous3V3InfoLayerContentTextInfo();
    // Returns a copy, and an empty string for an index past the end, so a shorter list does not
    // lead to a read outside it.
    return index < texts.size() ? texts[index] : std::string();
}

std::string shieldText(std::uint32_t seconds) {
    const std::uint32_t days = seconds / 86400;
    const std::uint32_t rest = seconds % 86400;
    const std::uint32_t hours = rest / 3600;
    const std::uint32_t minutes = rest % 3600 / 60;
    // The first unit that is not zero picks the format, and smaller units are cut off, not
    // rounded. 93784 seconds give 1 day and 2 hours, 7384 give 2 hours and 3 minutes, 125 give 2
    // minutes and 5 seconds, and 0 gives 0 and 0.
    if (days > 0) {
        return formatText(screenText(kDaysText), days, hours);
    }
    if (hours > 0) {
        return formatText(screenText(kHoursText), hours, minutes);
    }
    return formatText(screenText(kMinutesText), minutes, rest % 3600 % 60);
}

std::uint32_t shieldAfter(std::uint32_t shieldSeconds, std::int64_t secondsAway) {
    // With 100 seconds of shield, 30 away leave 70, and 100 or 101 away leave 0. A negative
    // absence, as from a clock set back, leaves the 100 unchanged. Catching the longer absence
    // here keeps the subtraction below from going under zero.
    if (shieldSeconds == 0 || secondsAway < 0 ||
        static_cast<std::int64_t>(shieldSeconds) < secondsAway) {
        return secondsAway < 0 ? shieldSeconds : 0;
    }
    return static_cast<std::uint32_t>(shieldSeconds - secondsAway);
}

std::string chestTitle(std::string_view format, std::uint32_t condition) {
    return formatText(format, std::to_string(condition));
}

} // namespace grumbleton::threev3
