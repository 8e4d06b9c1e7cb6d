#pragma once

#include <cstdint>

#include "foundation/Engine.h"

namespace grumbleton {

class ExLabelBMFont;

/// The share of a practice length's round icon, from its right edge, that the hours keep to: as
/// much as "12h" takes.
constexpr float kHoursTagShare = 0.64F;

/// A practice length's hours in the bottom right corner of its round icon, where "12h" stands at
/// `scale`: a longer wording ("12小时", "12Std") is narrowed, and only then set smaller, to keep
/// to that corner rather than run across the icon's foot.
ExLabelBMFont* addHoursTag(Sprite* icon, std::uint8_t hours, float scale);

} // namespace grumbleton
