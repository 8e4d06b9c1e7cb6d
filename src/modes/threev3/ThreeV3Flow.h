#pragma once

#include "lobby/LobbyFlow.h"

namespace grumbleton {

/// The 3v3 sign on the carousel: locked until the story's stars reach the mode's, with the
/// player's credit, best score and best rank. Its screens are still to come, so the sign stays
/// locked.
class ThreeV3Flow : public LobbyFlow {
public:
    explicit ThreeV3Flow(MainMenuScene& lobby);
};

} // namespace grumbleton
