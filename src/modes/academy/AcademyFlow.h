#pragma once

#include "lobby/LobbyFlow.h"

namespace grumbleton {

/// The academy's button: locked until the story's stars reach the academy's. Beside it stand the
/// heroes who are practising there, or else, on an open button, the figure that calls for one.
/// Its screens are still to come, so the button stays locked.
class AcademyFlow : public LobbyFlow {
public:
    static constexpr int kAcademyFigureTag = 20;

    explicit AcademyFlow(MainMenuScene& lobby);

    void onMenuBuilt() override { updateAcademyHeroPracticeStatus(); }
    void onMenuUpdated() override { updateAcademyHeroPracticeStatus(); }

    /// The heroes who are at the academy, or else the figure that calls for one.
    void updateAcademyHeroPracticeStatus();
};

} // namespace grumbleton
