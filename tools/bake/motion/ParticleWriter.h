#pragma once

#include "bake/motion/Kinds.h"
#include "base/Plist.h"

namespace grumbleton::bake {

/// The property list that the engine reads, from an emitter, a use of a kind, or a list of either.
[[nodiscard]] Plist describeParticles(const Source& source, const Kinds& kinds);

} // namespace grumbleton::bake
