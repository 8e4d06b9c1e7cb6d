#pragma once

#include "lobby/LobbyFlow.h"

namespace grumbleton {

/// The academy's button: locked until the story's stars reach the academy's. Its screens are still
/// to come, so the button stays locked.
class AcademyFlow : public LobbyFlow {
public:
    explicit AcademyFlow(MainMenuScene& lobby);
};

} // namespace grumbleton
