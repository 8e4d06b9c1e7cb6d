#pragma once

#include "bake/art/Drawing.h"
#include "bake/art/StyleLibrary.h"

namespace grumbleton::bake {

/// Turns a picture's entry (a style with parameters, layers, inline SVG: see docs/content.md) into
/// its drawing for one language. Throws a BakeError on a bad entry.
Drawing compose(const Source& picture, const StyleLibrary& library, std::string_view language);

} // namespace grumbleton::bake
