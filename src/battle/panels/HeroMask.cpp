/*
 * Mixes a patch of light with the table, by the background's factors at first and by fixed ones
 * once it has been lit or dimmed.
 */
#include "battle/panels/HeroMask.h"

#include "data/SceneryTable.h"

namespace grumbleton {

HeroMask::HeroMask(std::string_view picture, const GameBackgroundInfo* background)
    : Sprite(picture) {
    if (background != nullptr) {
        setBlendFunc({static_cast<BlendFactor>(background->sourceBlendFactor),
                      static_cast<BlendFactor>(background->destinationBlendFactor)});
        setOpacity(background->opacity);
    }
}

void HeroMask::openBlend() {
    setBlendFunc({BlendFactor::One, BlendFactor::OneMinusSourceAlpha});
    setOpacity(255);
    setColor(kWhite);
}

void HeroMask::closeBlend() {
    constexpr Color kDimmed{200, 200, 200};
    // Has to come before the colour, because openBlend sets white.
    openBlend();
    setColor(kDimmed);
}

} // namespace grumbleton
