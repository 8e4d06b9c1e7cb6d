#pragma once

#include "lobby/LobbyFlow.h"

namespace grumbleton {

/// The ranking's button. Its screens are still to come, so the button stays locked.
class RankingFlow : public LobbyFlow {
public:
    explicit RankingFlow(MainMenuScene& lobby);
};

} // namespace grumbleton
