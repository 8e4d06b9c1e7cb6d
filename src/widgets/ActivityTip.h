#pragma once

#include <cstdint>
#include <string>

#include "model/ShopRecords.h"

namespace grumbleton {

class GameUiTip;

/// Puts the months and days (UTC) of two times, in seconds since 1970, in place of the first
/// "start_mm", "start_dd", "end_mm" and "end_dd" of the text.
std::string fillActivityDates(std::string text, std::int64_t start, std::int64_t end);

/// The tip about a mode's event; null when the tables do not describe one.
GameUiTip* createActivityTip(FirstChargeCommodityEnum mode);

} // namespace grumbleton
