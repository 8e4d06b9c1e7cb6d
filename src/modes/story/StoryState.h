#pragma once

#include <cstdint>

#include "base/Property.h"
#include "base/Singleton.h"

namespace grumbleton {

/// What a story battle leaves for the next main menu. The battle scene writes it; `StoryFlow`
/// reads it to reopen the map there. None outlives the run.
class StoryState {
public:
    static StoryState& shared() { return *Singleton<StoryState>::getInstance(); }

    /// The battle ended past the stages that its map shows at first.
    PROPERTY(bool, MarkCurrentRPGGameReturnEnterRPGBigMapLayerFlag)
    /// The task of the last battle, at which the map opens again.
    PROPERTY(std::uint32_t, CurrentEnterMainMenuSceneNeedDisplayRPGStageID, 1)
    PROPERTY(std::uint32_t, CurrentEnterMainMenuSceneNeedDisplayRPGTaskID, 1)
};

} // namespace grumbleton
