#pragma once

#include <cstdint>

namespace grumbleton::engine {

/// Motions that hold each pose for a while change only now and then, and every frame on which one
/// changes is drawn. Those that hold their poses on the same beat of the frame clock change on the
/// same frames, so that one drawing serves them all.
///
/// The frames of a beat of 0.12 s (4.8 frames), and of every beat of whole frames that divides it,
/// come round again every 24 frames: a looping movement that holds poses starts its time on a
/// multiple of them, holding its first pose until then (Armature).
inline constexpr std::uint64_t kPoseCycleFrames = 24;

/// Whether the frame clock passes a multiple of `seconds` from frame `frame - 1` to `frame`: the
/// frames on which a motion that holds each pose for `seconds`, started on a multiple of
/// `kPoseCycleFrames`, takes its next.
bool isOnBeat(std::uint64_t frame, float seconds);

/// The beat of 0.12 s on which the flickers of the lobby and the battle hold their poses.
inline constexpr float kPoseBeatSeconds = 0.12f;

/// By how many frames a looping movement that holds its poses is shown ahead of its time (1) or
/// behind it (-1) on `frame`, so that a change due a frame before or after a frame of the beat of
/// `kPoseBeatSeconds` is shown on that frame: a loop whose steps the beat does not divide then
/// changes with the flames as often as it is a frame away from them (the lobby's slow loops hold
/// whole beats, and change with the flames always). A frame of the beat shows
/// what the next would, the frame after it what it is due to, and the frame before the next beat
/// what the one before it did; no change moves by more than a frame, and motions on the beat
/// change on the same frames as before.
int poseShift(std::uint64_t frame);

/// The frame on which a looping movement that holds poses of `stepBeats` beats starts its time,
/// `cycleStart` being the frame of the cycle of kPoseCycleFrames on which it would, and `now` that
/// of its first update. The cycle keeps loops whose steps divide its five beats in step; steps of
/// two or four beats (a glow that holds each pose 0.48 s) would come round together only every
/// 48 or 96 frames, so such a loop keeps step with the first of its step to have started since
/// the clock began: from the frame nearest its next step, never sooner than a frame before `now`,
/// holding its first pose until then as on the cycle.
std::uint64_t startInStep(int stepBeats, std::uint64_t cycleStart, std::uint64_t now);

} // namespace grumbleton::engine
