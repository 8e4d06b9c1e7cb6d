#pragma once

#include "bake/core/Image.h"
#include "bake/core/Plan.h"

namespace grumbleton::bake {

struct NamedImage {
    std::string name;
    Image image;
};

struct SheetForm {
    double density = 1;
    /// Transparent borders take no room on the texture.
    bool trim = false;
    /// The texture is "x.blocks" (base/BlockPicture.h), a quarter of the memory of "x.png".
    bool blocks = false;
};

/// Packs the frames into the texture "x.png" and the frame list "x.plist". Throws
/// std::runtime_error when the sheet is overfull.
OutputFiles sheetFiles(const std::string& frameListName, const std::vector<NamedImage>& frames,
                       const SheetForm& form);

/// The bytes of a file of blocks that holds the picture.
std::string blockFile(const Image& image);

} // namespace grumbleton::bake
