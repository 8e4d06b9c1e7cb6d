#pragma once

#include "foundation/Engine.h"

namespace grumbleton {

/// How long a shimmer of soft glows that hardly move holds each pose: two frames. The glows of an
/// outline round a button or a card fade in and out over most of a second, and so change by too
/// little from one frame to the next to be seen, while the part of the window under them is drawn
/// again each time they change.
inline constexpr float kShimmerPoseSeconds = 0.05F;

/// Moves `particles` on in steps of `seconds` instead of every frame; they are shown as they were
/// in between. Returns `particles`.
ParticleSystem* holdPoses(ParticleSystem* particles, float seconds = kShimmerPoseSeconds);

} // namespace grumbleton
