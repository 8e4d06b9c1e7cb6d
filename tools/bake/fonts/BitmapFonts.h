#pragma once

#include <string>

#include "bake/core/Plan.h"
#include "bake/core/Source.h"

namespace grumbleton::bake {

/// The ".fnt" file and the picture of a font, with those of the characters that its faces have.
/// Each glyph is there twice: the bare letter, and the outline that a label may draw beneath it.
OutputFiles makeBitmapFont(const std::string& name, const Source& entry,
                           const std::u32string& characters);

/// A picture with one cell for each of the entry's characters, for a character-map label.
OutputFiles makeCharacterStrip(const std::string& name, const Source& entry);

} // namespace grumbleton::bake
