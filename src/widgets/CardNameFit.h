#pragma once

#include "engine/sprites/Sprite.h"

// A card's printed name, set within the part of the card that other cards leave showing.

namespace grumbleton {

/// The least share of their width that a name's letters are narrowed to before they shrink.
inline constexpr float kNarrowestCardName = 0.72F;
/// What a name keeps free of the edge of the part that shows, in the card's own points.
inline constexpr float kCardNameMargin = 3;

struct ShownPart {
    float left = 0;
    float right = 0;
};

/// Places `name`, a picture of the card's size whose drawn part is its words, at `home` and at
/// scale 1 when its words fit in `shown` (x in the card's own points); otherwise its letters are
/// narrowed, then shrink keeping that narrowing, until the words fit, but never so far that a line
/// is under `leastLine` points high, and they move only as far as they must to lie in `shown`.
/// Words still too wide start at the part's left.
void fitCardName(engine::Sprite& name, engine::Point home, ShownPart shown, float leastLine);

/// The box of the name's words in its parent's space.
engine::Rect cardNameBox(const engine::Sprite& name);

/// Whether the words of a name picture with that frame, at `home` and at scale 1, lie in `shown`.
bool cardNameFits(const engine::SpriteFrame& frame, engine::Point home, ShownPart shown);

} // namespace grumbleton
