#pragma once

#include <filesystem>
#include <string>

#include "bake/sound/Synthesizer.h"

namespace grumbleton::bake {

/// Renders a score at its loudness, with headroom. An effect ends where it has died away; a loop
/// lasts exactly its written length, and what rings past its end sounds at its start. Throws
/// std::runtime_error when a track makes no sound, as happens outside an instrument's range.
[[nodiscard]] Samples mixDown(const Score& score, const std::filesystem::path& soundFont);

/// The bytes of an MP3 file. Its first frame records the encoder's delay and padding, by which a
/// decoder gives back exactly the frames that went in: that is what makes a loop gapless.
[[nodiscard]] std::string encodeMp3(const Samples& samples);

} // namespace grumbleton::bake
