#pragma once

#include <string>

#include "data/TextList.h"

// The tower's screens take their words by index from one list of the language file.

namespace grumbleton {

const TextList& towerTexts();

/// "Floor n" in the colour markup of the titles; `color` is that of the number.
std::string towerFloorTitle(int floor, const char* color = "55daf8");

} // namespace grumbleton
