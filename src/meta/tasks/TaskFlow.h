#pragma once

#include "lobby/LobbyFlow.h"

namespace grumbleton {

/// The daily tasks' button: locked until the level clock opens the tasks, with a badge that counts
/// the rewards waiting. Its screens are still to come, so the button stays locked.
class TaskFlow : public LobbyFlow {
public:
    explicit TaskFlow(MainMenuScene& lobby);
};

} // namespace grumbleton
