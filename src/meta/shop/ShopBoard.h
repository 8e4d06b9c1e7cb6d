#pragma once

#include "foundation/Engine.h"

namespace grumbleton {

/// Hangs the message board of the shop's membership and boost tabs by its top centre, above the
/// window, from where the shop drops it in. The money bar's counters stand on its top band: on a
/// 4:3 window it hangs 155 right of the middle, and as the window widens it keeps to the right
/// edge with them, so that they never stand half on it.
void hangShopBoard(Sprite* plank);

} // namespace grumbleton
