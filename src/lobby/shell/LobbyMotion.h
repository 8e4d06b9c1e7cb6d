#pragma once

#include <vector>

#include "foundation/Engine.h"

namespace grumbleton {

class CommonUILayer;
class MainMenuLayer;
class ModeCarousel;

/// How the lobby's furniture slides in and out, and the tavern zooms behind it. It takes the
/// places that things have when it is made for their homes.
class LobbyMotion {
public:
    /// Both layers must outlive it.
    LobbyMotion(const CommonUILayer& topBar, MainMenuLayer& menu);

    void makeMainMenuLayerAllSpriteOutScreen();
    /// Puts everything home at once.
    void keepMainMenuLayerSpriteBackInitialPosition();
    /// Enlarges the tavern, so that it settles as the lobby enters.
    void delayPlayMainLayerBackSpriteAnimate();

    // The carousel may be null.
    void playFirstEnterGameAnimate(ModeCarousel* carousel);
    void playMainMenuLayerLeaveAnimate(ModeCarousel* carousel);

private:
    struct Slide {
        Node* node;
        Point offset; ///< From outside the window to home.
        Point bounce;
        float delay;
        float duration;
        Point home = node->getPosition();
    };

    void zoomBackground(float extraScale);

    MainMenuLayer& menu_;
    std::vector<Slide> slides_;
    std::vector<float> backgroundScales_;
};

} // namespace grumbleton
