#pragma once

#include "foundation/Engine.h"

namespace grumbleton {

/// The battle's red text. Pure red cannot be read on dark wood.
constexpr Color kWarningColor{255, 96, 72};

} // namespace grumbleton
