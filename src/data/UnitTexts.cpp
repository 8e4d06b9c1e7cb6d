/*
 * Builds display texts by fetching a pattern or mark from the language texts and filling in the
 * number. Percentages go through decimalText first, so both share one decimal mark.
 */
#include "data/UnitTexts.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Format.h"
#include "data/Economy.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameStringTable.h"

namespace grumbleton {
namespace {

constexpr std::uint32_t kMinutesPerHour = 60;
// The values are positions in the "LevelTags" list, so their order must match the list's.
enum LevelTag : std::uint8_t { kCardLevel, kTipLevel, kTopLevel };
/// Enough for any figure a screen shows.
constexpr int kMostDecimals = 6;

} // namespace

std::string countedGameString(std::string_view key, long long count) {
    return gameData().strings().getCountedUiStringForKey(key, languageText().text("PluralRule"),
                                                         count);
}

std::string shortTimeText(TimeUnit unit, std::uint32_t count) {
    // The unit's place in the enum picks the pattern: Days is entry 0, Seconds entry 3.
    return formatText(languageText().list("ShortTimeUnits")[static_cast<std::size_t>(unit)], count);
}

std::string speedUpText(std::uint32_t minutes) {
    // 59 minutes stay minutes, 60 become 1 hour, and 150 become 2 hours, as the division drops the
    // rest.
    return minutes < kMinutesPerHour ? shortTimeText(TimeUnit::Minutes, minutes)
                                     : shortTimeText(TimeUnit::Hours, minutes / kMinutesPerHour);
}

std::string levelText(std::uint32_t level) {
    return formatText(languageText().list("LevelTags")[kCardLevel], level);
}

LevelWords levelWords() {
    constexpr std::string_view kNumber = "%u";
    const std::string& tag = languageText().list("LevelTags")[kCardLevel];
    // A tag of "Lv:%u" splits into "Lv:" and an empty text. A tag without the placeholder goes
    // whole into the first part.
    const std::size_t at = tag.find(kNumber);
    if (at == std::string::npos) {
        return {tag, ""};
    }
    return {tag.substr(0, at), tag.substr(at + kNumber.size())};
}

std::string tipLevelText(std::uint32_t level) {
    return formatText(languageText().list("LevelTags")[kTipLevel], level);
}

std::string topLevelText() {
    return languageText().list("LevelTags")[kTopLevel];
}

std::string decimalText(double value, int decimals) {
    // The precision is held to 0 through 6, so a negative request gives a whole number. With no
    // decimals there is no point to replace.
    std::string text = fmt::format("{:.{}f}", value, std::clamp(decimals, 0, kMostDecimals));
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, languageText().text("DecimalMark"));
    }
    return text;
}

std::string percentText(double percent, int decimals) {
    return formatText(languageText().text("PercentText"), decimalText(percent, decimals));
}

std::string labelledText(std::string_view label, std::string_view value) {
    return formatText(languageText().text("LabelledText"), label, value);
}

std::string thousandsText(std::uint32_t number) {
    return getPointOfAThousandByLongIntNumber(number, languageText().text("ThousandsMark"));
}

std::string distanceText(int metres) {
    return formatText(languageText().text("DistanceText"), metres);
}

} // namespace grumbleton
