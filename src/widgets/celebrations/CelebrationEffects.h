#pragma once

#include <cstdint>

#include "foundation/Engine.h"

// What the celebrations have in common.

namespace grumbleton {

constexpr int kBannerZ = 255;
constexpr std::string_view kBannerGlitter = "particle_viplevelup_01.plist";

/// A step for a banner's sequence: confetti and stars around it, in its parent.
Action celebrationBurst();
/// The glitter that goes with a banner from its first frame.
void addBannerGlitter(Node* banner, std::string_view particles = kBannerGlitter);

/// Floats "+gain" with the player's lordship emblem upwards from that height. After 1.4 s `done`
/// is called with the banner, which has faded and is the callback's to remove.
Sprite* playLordshipBanner(Node* parent, float y, std::uint32_t gain, NodeCallback done);

} // namespace grumbleton
