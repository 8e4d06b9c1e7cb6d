#pragma once

#include "bake/core/Image.h"
#include "bake/core/Plan.h"

namespace grumbleton::bake {

struct NamedImage {
    std::string name;
    Image image;
};

/// Packs the frames into the texture "x.png" and the frame list "x.plist". With `trim`, transparent
/// borders take no room on the texture. Throws std::runtime_error when the sheet is overfull.
OutputFiles sheetFiles(const std::string& frameListName, const std::vector<NamedImage>& frames,
                       double density, bool trim = false);

} // namespace grumbleton::bake
