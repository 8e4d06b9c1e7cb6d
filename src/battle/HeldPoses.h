#pragma once

#include "foundation/Engine.h"

namespace grumbleton {

/// How long a pose is held where a motion changes by too little from one frame to the next to be
/// seen, while the part of the window under it is drawn again each time it changes: two frames.
/// So move the shimmers of soft glows that hardly move, the outlines round the buttons and cards,
/// and the glows that fade in round a seat.
inline constexpr float kHeldPoseSeconds = 0.05F;

/// Moves `particles`, which are in the running scene, on in steps of `seconds` instead of every
/// frame, from `after` on; they are shown as they were in between. Returns `particles`.
ParticleSystem* holdPoses(ParticleSystem* particles, float seconds = kHeldPoseSeconds,
                          float after = 0);

/// `action`, which lasts `seconds`, in poses held for `kHeldPoseSeconds` each, from its first
/// step, a frame in, to its end.
Action inHeldPoses(float seconds, Action action);

} // namespace grumbleton
