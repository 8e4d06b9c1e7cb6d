#pragma once

#include "lobby/LobbyFlow.h"

namespace grumbleton {

/// The 1v1 sign on the carousel: locked until the story's stars reach the mode's, with the
/// player's win rate. Its screens are still to come, so the sign stays locked.
class PvpFlow : public LobbyFlow {
public:
    explicit PvpFlow(MainMenuScene& lobby);
};

} // namespace grumbleton
