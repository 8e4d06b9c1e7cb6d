#pragma once

#include <cstdint>
#include <string>

#include "data/OperationReport.h"

namespace grumbleton {

/// Entry `index` of the academy's texts in the chosen language.
const std::string& academyText(int index);

/// Tells the operations record that the player completed `operation` in the academy.
void reportAcademyOperation(PlayerOperation operation, std::uint16_t hero = 0);

} // namespace grumbleton
