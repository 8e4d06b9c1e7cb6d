#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Geometry.h"

namespace grumbleton::engine {

/// Joins the areas, within `bounds`, into at most `most` rectangles that cover all of them, on
/// whole points and one point wider on each side. Areas that overlap, or that lie so close that
/// drawing them apart would cover little less, become one.
std::vector<Rect> joinAreas(std::vector<Rect> areas, const Rect& bounds, std::size_t most);

} // namespace grumbleton::engine
