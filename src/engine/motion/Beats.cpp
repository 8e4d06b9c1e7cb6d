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

int poseShift(std::uint64_t frame) {
    if (frame == 0) {
        return 0;
    }
    const bool onBeat = isOnBeat(frame, kPoseBeatSeconds);
    if (onBeat) {
        return isOnBeat(frame + 1, kPoseBeatSeconds) ? 0 : 1;
    }
    if (isOnBeat(frame - 1, kPoseBeatSeconds)) {
        return 0;
    }
    return isOnBeat(frame + 1, kPoseBeatSeconds) ? -1 : 0;
}

} // namespace grumbleton::engine
