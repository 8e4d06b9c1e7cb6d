#pragma once

#include "lobby/LobbyFlow.h"

namespace grumbleton {

/// The achievements' button, with a badge that counts the rewards waiting. Its screens are still to
/// come, so the button stays locked.
class AchievementFlow : public LobbyFlow {
public:
    explicit AchievementFlow(MainMenuScene& lobby);
};

} // namespace grumbleton
