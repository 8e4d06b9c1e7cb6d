#pragma once

#include "bake/art/Pictures.h"

namespace grumbleton::bake {

/// Plans everything in content/motion: armatures, particle files, sheets of frames and the
/// descriptions of frame animations. Comes after the pictures, which these must find.
void planMotion(const Content& content, const Art& art, const Studio& studio, Plan& plan);

} // namespace grumbleton::bake
