#pragma once

#include "bake/core/Content.h"

namespace grumbleton::bake {

/// Plans everything in content/fonts, by the ending of its name: a bitmap font (".fnt") for each
/// language, a character strip (".png") or a bundled TrueType face (".ttf", ".ttc").
void planFonts(const Content& content, Plan& plan);

} // namespace grumbleton::bake
