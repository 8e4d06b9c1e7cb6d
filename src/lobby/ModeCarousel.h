#pragma once

#include "data/StoryTable.h"
#include "foundation/Engine.h"

namespace grumbleton {

/// What the main menu asks of its mode carousel. A flow makes the carousel in `onMenuBuilt` and
/// hands it to `MainMenuScene::setCarousel`.
class ModeCarousel : public Layer {
public:
    /// Turns to that mode's button; a mode without one is ignored.
    virtual void moveBtnForType(RPGUnlockGameModeEnum mode) = 0;
    /// The mode that is at the front, or on its way there.
    virtual RPGUnlockGameModeEnum getBtnType() const = 0;

    virtual void showRainbowAnimate() = 0;
    /// The main menu fades it in and out with the lobby.
    virtual Node* getRainbowSprite() const = 0;
    /// The main menu shows it while there is a new fight record.
    virtual Node* getMark3V3FightMarkFlagSprite() const = 0;
    virtual void updateMultipModeScoreAndRank() = 0;
    /// Rebuilds the tower banner's floor from the profile.
    virtual void updateVarezoCurrentFloors() = 0;
};

} // namespace grumbleton
