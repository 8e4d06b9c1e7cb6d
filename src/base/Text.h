#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grumbleton {

/// The number that the text starts with, after any white space; 0 when there is none. A number
/// too large for the type gives the nearest that fits. The locale plays no part.
int toInt(std::string_view text);
long long toInt64(std::string_view text);
float toFloat(std::string_view text);

/// False for the empty text, "0" and "false".
bool toBool(std::string_view text);

bool containsText(std::string_view text, std::string_view part);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view trim(std::string_view text);
std::string toLowerAscii(std::string_view text);

/// Every field between separators, empty ones too; the empty text has none.
std::vector<std::string> split(std::string_view text, char separator);

} // namespace grumbleton
