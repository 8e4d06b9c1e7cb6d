#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "bake/sound/Score.h"

namespace grumbleton::bake {

inline constexpr int kSampleRate = 44100;

/// Stereo sound, left and right interleaved, full scale being 1.
using Samples = std::vector<float>;

[[nodiscard]] bool isInstrument(std::string_view name);

/// Plays one track into `frames` frames. Throws std::runtime_error when the sound font is needed
/// and cannot be loaded.
[[nodiscard]] Samples renderTrack(const Track& track, const Score& score, size_t frames,
                                  const std::filesystem::path& soundFont);

} // namespace grumbleton::bake
