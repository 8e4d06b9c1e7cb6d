#pragma once

#include <string>
#include <string_view>

#include "foundation/Engine.h"
#include "foundation/effects/AnimatePacker.h"
#include "foundation/effects/MotionActions.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"

// Effects in one call. Each adds its node to `parent` and returns it for further touches. Those
// that play once then remove themselves and call `done`, exactly once, even when their resources
// are missing; an effect that is removed before its end never calls back.

namespace grumbleton {

/// Grouped particles that stay until the caller removes them.
ParticleSystem* addParticles(Node* parent, std::string_view file, Point position, int z = 0,
                             float scale = 1);
/// Grouped particles that remove themselves when they have finished.
ParticleSystem* burstParticles(Node* parent, std::string_view file, Point position, int z = 0,
                               float scale = 1, NodeCallback done = {});

/// An armature that plays a movement, its first if none is named, and stays.
Armature* addArmature(Node* parent, std::string_view name, Point position, int z = 0,
                      std::string_view movement = {});
/// Plays the movement once, even one that is authored to loop. Uses the complete callback.
Armature* playArmatureOnce(Node* parent, std::string_view name, Point position, int z = 0,
                           std::string_view movement = {}, NodeCallback done = {});

/// Plays the pictures that a pattern such as "bolt%04d.png" gives for `first` to `last`.
Action numberedFrames(std::string_view pattern, int first, int last, float secondsPerFrame);

/// A sprite that runs `frames`, from `numberedFrames` or `animatePacker().getAnimate`, for ever.
Sprite* loopFrames(Node* parent, Action frames, Point position, int z = 0);
Sprite* playFramesOnce(Node* parent, Action frames, Point position, int z = 0,
                       NodeCallback done = {});

} // namespace grumbleton
