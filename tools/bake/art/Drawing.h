#pragma once

#include "bake/core/BakeError.h"

#include <string>
#include <vector>

namespace grumbleton::bake {

/// One picture as SVG, ready to render. Emblems and words are still <shape> and <words> elements:
/// they are slow to turn into outlines, so that waits until the picture is known not to be cached.
struct Drawing {
    /// In points.
    double width = 0;
    double height = 0;
    std::string svg;
    Location where;
    /// Whether another language may give another drawing.
    bool translated = false;
    /// Words that some language has no caption for, each with the reason.
    std::vector<std::string> uncaptioned;
};

} // namespace grumbleton::bake
