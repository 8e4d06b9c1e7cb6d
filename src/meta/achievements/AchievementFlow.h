#pragma once

#include "lobby/LobbyFlow.h"
#include "meta/achievements/AchievementDesk.h"

namespace grumbleton {

/// The achievements' button, with a badge that counts the rewards waiting. It opens the achievement
/// dialog (AchievementDesk.h).
class AchievementFlow : public LobbyFlow {
public:
    explicit AchievementFlow(MainMenuScene& lobby);

    AchievementDesk& desk() { return desk_; }

private:
    AchievementDesk desk_;
};

} // namespace grumbleton
