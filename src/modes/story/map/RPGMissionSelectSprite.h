#pragma once

#include <array>
#include <string>

#include "foundation/Engine.h"

namespace grumbleton {

class ZoomInOutButtonSprite;

/// A difficulty button of the task dialog, with the star that the difficulty earns.
class RPGMissionSelectSprite : public Sprite {
public:
    CREATABLE(RPGMissionSelectSprite);
    /// `click` is passed the sprite.
    RPGMissionSelectSprite(bool isStarWon, std::string_view picture, std::string_view text,
                           NodeCallback click, int priority);

    /// A selected button sparkles and takes no touches.
    void showSelectedEffect();
    void hideSelectedEffect();

    /// Previews a star that is not yet won; one that is won always shows.
    void showStarEffect();
    void hideStarEffect();
    bool isStarShown() const { return star_->isVisible(); }

    /// The most that the caption's letters may be, of their full size, to fit the button.
    float fittingCaptionFactor() const;
    /// Draws the caption at that part of its full size, so that a row of buttons reads at one size.
    void setCaptionFactor(float factor);

private:
    void funcClickedEvent() { click_(this); }

    bool isStarWon_;
    NodeCallback click_;
    WeakRef<ZoomInOutButtonSprite> button_;
    WeakRef<Sprite> star_;
    WeakRef<Label> caption_;
    WeakRef<ParticleSystem> starParticles_;
    std::array<WeakRef<ParticleSystem>, 2> selectionParticles_;
};

} // namespace grumbleton
