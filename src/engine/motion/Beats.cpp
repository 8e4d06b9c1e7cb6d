#include "engine/motion/Beats.h"

#include <cmath>

#include "engine/scene/Director.h"

namespace grumbleton::engine {

bool isOnBeat(std::uint64_t frame, float seconds) {
    // In tenths of a millisecond, so that a beat of 0.12 s falls on frame 24 exactly.
    constexpr double kUnits = 1e4;
    const auto beat = static_cast<std::uint64_t>(std::lround(seconds * kUnits));
    const auto step = static_cast<std::uint64_t>(std::lround(kFrameSeconds * kUnits));
    if (beat <= step || frame == 0) {
        return true;
    }
    return frame * step / beat != (frame - 1) * step / beat;
}

} // namespace grumbleton::engine
