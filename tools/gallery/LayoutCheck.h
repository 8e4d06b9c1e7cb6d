#pragma once

#include <string>
#include <vector>

#include "harness/Harness.h"

namespace grumbleton {

/// What a screen's words do wrong: a label that runs outside the picture it sits on (its panel or
/// button) or outside the window, and two labels that overlap. One line for each.
std::vector<std::string> findLayoutFaults(const Harness& stage, int width, int height);

} // namespace grumbleton
