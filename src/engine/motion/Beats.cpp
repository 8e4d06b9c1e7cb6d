#include "engine/motion/Beats.h"

#include <algorithm>
#include <cmath>
#include <map>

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

namespace {

/// The frame on which the first loop of each step started, until the clock begins again.
struct FirstStarts {
    FirstStarts() {
        Director::shared().addResetHook([this] { byStep.clear(); });
    }
    std::map<int, std::uint64_t> byStep;
};

/// Never destroyed: the director's reset hook may run at exit, after statics are gone.
FirstStarts& firstStarts() {
    static auto* starts = new FirstStarts;
    return *starts;
}

/// Beats of kPoseBeatSeconds in the cycle of kPoseCycleFrames.
constexpr int kBeatsInCycle = 5;

} // namespace

std::uint64_t startInStep(int stepBeats, std::uint64_t cycleStart, std::uint64_t now) {
    if (stepBeats <= 1 || kBeatsInCycle % stepBeats == 0) {
        return cycleStart;
    }
    const auto [entry, isFirst] = firstStarts().byStep.try_emplace(stepBeats, cycleStart);
    const std::uint64_t from = entry->second;
    const std::uint64_t beatsApart = (cycleStart - from) / kPoseCycleFrames * kBeatsInCycle;
    if (isFirst || cycleStart < from || beatsApart % static_cast<std::uint64_t>(stepBeats) == 0) {
        return cycleStart;
    }
    // The first loop steps every stepBeats * 24 / 5 frames from its start.
    const double stepFrames = static_cast<double>(stepBeats) * kPoseCycleFrames / kBeatsInCycle;
    const double soonest = static_cast<double>(now) - 1;
    const double first = static_cast<double>(from);
    const double steps = std::ceil((soonest - first) / stepFrames);
    double start = std::round(first + steps * stepFrames);
    if (start < soonest) {
        start = std::round(first + (steps + 1) * stepFrames);
    }
    return static_cast<std::uint64_t>(std::max(0.0, start));
}

} // namespace grumbleton::engine
