#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace grumbleton {

// Numbers with their units, written the way the player's language writes them. The units and
// marks come from the language texts (keys "ShortTimeUnits",
// "LevelTags", "DecimalMark", "PercentText", "LabelledText", "ThousandsMark", "DistanceText" and
// "PluralRule", the language whose plural forms its words follow).

enum class TimeUnit { Days, Hours, Minutes, Seconds };

/// The game string `key` (a card's name, say) in the form its words take after `count`: "Hidden
/// Dodge" after 1, "Hidden Dodges" after 2 (GameStringTable::getCountedUiStringForKey).
std::string countedGameString(std::string_view key, long long count);

/// A count with the language's short unit, as a badge or an icon shows it: "6d", "45m".
std::string shortTimeText(TimeUnit unit, std::uint32_t count);

/// A speed-up item's length: its minutes under an hour, else its whole hours, rounded down.
std::string speedUpText(std::uint32_t minutes);

/// `value` with `decimals` digits after the language's decimal mark: "4.5", "4,5".
std::string decimalText(double value, int decimals);

/// A hero's level as a card, a plate or an icon tags it: "Lv:7".
std::string levelText(std::uint32_t level);
/// The words of levelText() before and after its number, for a screen that sets the number apart.
struct LevelWords {
    std::string before;
    std::string after;
};
LevelWords levelWords();
/// The same as the subtitle of a tip: "Lv : 7".
std::string tipLevelText(std::uint32_t level);
/// The tag of a hero at the highest level: "Lv:MAX".
std::string topLevelText();

/// A percentage with `decimals` digits, and the sign as the language sets it: "64.6%", "64,6 %".
std::string percentText(double percent, int decimals = 1);

/// A label and its value on one line: "Win rate: 64.6%", "Taux de victoire : 64,6 %".
std::string labelledText(std::string_view label, std::string_view value);

/// A price with the language's thousands mark: "12,050", "12.050".
std::string thousandsText(std::uint32_t number);

/// A distance on the training road: "250m", "250 м".
std::string distanceText(int metres);

} // namespace grumbleton
