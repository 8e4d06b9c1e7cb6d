#pragma once

#include <string>
#include <vector>

#include "bake/motion/Kinds.h"
#include "bake/motion/Motions.h"

namespace grumbleton::bake {

/// One picture of a movement and all that it does.
struct Layer {
    std::string bone; ///< Empty unless the game or another layer refers to it.
    std::string parent;
    std::string picture; ///< Empty for a joint that only carries other layers.
    Pair size{0, 0};     ///< 0: the picture's own. Only a height of 0: the longer side's length.
    Pair anchor{0.5, 0.5};
    unsigned color = 0xffffff;
    bool additive = false;
    Motion motion; ///< Over the time of the whole movement.
};

struct FrameEvent {
    double time = 0;
    std::string name;
};

/// What an armature plays by name, or a series of frames shows. Layers are listed back to front.
struct Movement {
    double duration = 1;
    bool loop = false;
    std::vector<FrameEvent> events;
    std::vector<Layer> layers;
    std::string recipe; ///< The source with its kinds filled in.
};

[[nodiscard]] Movement readMovement(const Source& source, const Kinds& kinds);

} // namespace grumbleton::bake
