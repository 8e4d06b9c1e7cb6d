#pragma once

#include "foundation/Engine.h"

namespace grumbleton {

/// Refills `column` with the heroes who are practising at the academy or have finished, upwards
/// along the window's left edge. Returns how many there are.
int showPractisingHeroes(Node& column);

} // namespace grumbleton
