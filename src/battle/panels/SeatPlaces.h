#pragma once

#include "foundation/Engine.h"
#include "model/ModeEnums.h"

namespace grumbleton {

constexpr int kMostSeats = 8;

/// Where a seat lies on the table.
struct SeatPlace {
    Point panel;
    float scale = 1; ///< Negative for a mirrored panel.
    Point smallBar;
};

/// The place `position` of `seatCount`, anticlockwise from the local seat at 0, in a window of
/// that width. Throws std::out_of_range beyond kMostSeats.
SeatPlace seatPlace(int seatCount, int position, GameType gameType, float width);

} // namespace grumbleton
