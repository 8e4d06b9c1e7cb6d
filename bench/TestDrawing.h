#pragma once

// What the benchmarks that draw with programs and pictures of their own share.

#include <GLES2/gl2.h>

#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace grumbleton::bench {

/// A program of the engine's vertex shader and a fragment shader of `fragment`, its whole source,
/// with the engine's attributes in their places.
GLuint buildSpriteProgram(const std::string& fragment);

/// A picture like the room's: every pixel different, a third of them translucent unless `opaque`.
std::vector<engine::Rgba> roomLikePixels(int width, int height, bool opaque = false);

} // namespace grumbleton::bench
