#pragma once

#include "lobby/LobbyFlow.h"

namespace grumbleton {

/// The tower's sign on the carousel: locked until the story's stars reach the tower's, with the
/// floor the player stands on and the highest ever reached. Its screens are still to come, so the
/// sign stays locked.
class TowerFlow : public LobbyFlow {
public:
    explicit TowerFlow(MainMenuScene& lobby);
};

} // namespace grumbleton
