#pragma once

#include "bake/core/Runner.h"

namespace grumbleton::bake {

struct BakeFolders {
    std::filesystem::path content;
    std::filesystem::path output;
    std::filesystem::path cache;
};

struct BakeReport {
    RunCounts counts;
    std::vector<std::string> notes;
    /// Each reads "file:line: reason". Whatever was sound has been baked all the same.
    std::vector<std::string> errors;
};

/// Makes the whole resource set from the content folder, doing only what has changed.
BakeReport bakeResources(const BakeFolders& folders, const Progress& progress = {});

} // namespace grumbleton::bake
