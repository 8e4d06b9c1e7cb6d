#pragma once

#include <string>
#include <vector>

#include "bake/motion/Movement.h"

namespace grumbleton::bake {

struct ArmatureSource {
    Pair box{0, 0}; ///< The content size; 0 leaves it to the pictures.
    std::vector<std::pair<std::string, Movement>> movements;
};

/// Reads a map with `movements`, or a single movement, which is then called "play".
[[nodiscard]] ArmatureSource readArmature(const Source& source, const Kinds& kinds);

/// The JSON file that the engine reads. Motions become the fewest straight-line keys that stay
/// close to them at every frame.
[[nodiscard]] std::string writeArmature(const ArmatureSource& armature);

} // namespace grumbleton::bake
