#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace grumbleton::engine {

/// One stream of like particles. docs/motion-and-sound.md explains each field.
struct EmitterData {
    enum class Shape { Box, Border, Disc, Ring };

    std::string picture;
    bool additive = false;
    Color startColor;
    Color endColor;
    float opacity = 1;
    float fadeIn = 0;
    float fadeOut = 0;
    float startSize = 0;
    float endSize = 0;
    float stretch = 1;

    Shape shape = Shape::Box;
    Point center;
    Size area;
    float delay = 0;
    float duration = 0; ///< Negative for ever.
    float burst = 0;
    float rate = 0;
    float life = 0;
    float variance = 0;

    bool outward = false;
    float angle = 0;
    float spread = 0;
    float speed = 0;
    float drag = 0;
    float swirl = 0;
    Point gravity;
    bool align = false;
    float tilt = 0;
    float spin = 0;
};

struct ParticleData {
    std::vector<EmitterData> emitters;

    /// A missing file is a recorded miss and a malformed one is logged; both have no emitters.
    static ParticleData read(const std::string& file);
};

} // namespace grumbleton::engine
