#pragma once

#include "bake/core/Content.h"
#include "bake/sound/Score.h"

namespace grumbleton::bake {

/// Where Debian's fluid-soundfont-gm puts it.
inline constexpr std::string_view kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// Reads one entry of content/sound. In a loop, shorter tracks are repeated to fill it.
[[nodiscard]] Score readScore(const Source& source);

/// One job per entry of content/sound, which makes the MP3 file of that name.
void planSounds(const Content& content, Plan& plan);

} // namespace grumbleton::bake
