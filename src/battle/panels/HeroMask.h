#pragma once

#include <string_view>

#include "foundation/Engine.h"

namespace grumbleton {

struct GameBackgroundInfo;

/// A patch of light on the table: a seat's part of it, the play area or a drop zone. It starts with
/// the background's blend factors and opacity.
class HeroMask : public Sprite {
public:
    CREATABLE(HeroMask);
    HeroMask(std::string_view picture, const GameBackgroundInfo* background);

    /// Lit.
    void openBlend();
    /// Dimmed.
    void closeBlend();
};

} // namespace grumbleton
