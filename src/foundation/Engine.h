#pragma once

#include "engine/Engine.h"

namespace grumbleton {

// The screens speak the engine's vocabulary on nearly every line.
using namespace engine;

} // namespace grumbleton
