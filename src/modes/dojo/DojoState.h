#pragma once

#include "base/Property.h"
#include "base/Singleton.h"

namespace grumbleton {

/// What a practice game leaves for the next main menu. None outlives the run.
class DojoState {
public:
    static DojoState& shared() { return *Singleton<DojoState>::getInstance(); }

    /// The game just left was won, so the lobby reopens the practice chooser. The game scene
    /// writes it; `DojoFlow` reads and clears it.
    PROPERTY(bool, MarkCurrentPracticeDojoModeGameWhetherSucceedFlag)
};

} // namespace grumbleton
