#include "battle/HeldPoses.h"

#include <algorithm>
#include <cmath>

namespace grumbleton {

ParticleSystem* holdPoses(ParticleSystem* particles, float seconds, float after) {
    if (particles == nullptr) {
        return nullptr;
    }
    if (after > 0) {
        particles->scheduleOnce(
            "poses held later",
            {particles, [particles, seconds](float) { holdPoses(particles, seconds); }}, after);
        return particles;
    }
    particles->unscheduleUpdate();
    particles->schedule("held poses",
                        {particles,
                         [particles](float waited) {
                             // A system that entered the scene after this asked for every frame.
                             particles->unscheduleUpdate();
                             particles->update(waited);
                         }},
                        seconds);
    return particles;
}

Action inHeldPoses(float seconds, Action action) {
    const float steps = std::max(1.0F, std::round(seconds / kHeldPoseSeconds));
    // Frames fall on the halves of a step: each step is taken on the first frame past its half,
    // whatever the rounding of the time, and then held for the next.
    constexpr float kPastHalf = 0.75F;
    return ease(std::move(action), [steps](float progress) {
        return std::min(1.0F, std::floor(progress * steps + kPastHalf) / steps);
    });
}

} // namespace grumbleton
