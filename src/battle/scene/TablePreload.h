#pragma once

namespace grumbleton {

/// Decodes the fonts, sounds and shared sheets that a table would otherwise fetch in mid-game, at
/// the cost of a frame or several each. Does nothing without a window, where nobody sees a stall.
void preloadForTable();

} // namespace grumbleton
