#pragma once

#include "engine/core/Geometry.h"
#include "model/TableEnums.h"

// Where the cards of a row lie.

namespace grumbleton {

struct CardRow {
    int firstZ = 0;
    float scale = 1;
    float spacing = 1; ///< As a share of a hand card's drawn width.
    float y = 0;
};

CardRow cardRow(ListType row, engine::Size window);

/// A row is centred while it fits between the skill button and the local seat, and overlaps evenly
/// once it does not. `cardWidth` is unscaled.
engine::Point cardPlace(ListType row, int index, int count, float cardWidth, engine::Size window);

/// The scale of a hand card that is `distance` places from the touched one.
float fannedScale(int distance);

/// The height of a fanned hand card: the hand's row, or as much above it as keeps the card's name
/// on the screen. `cardHeight` is unscaled.
float fannedY(float scale, float cardHeight);

/// A dragged card shrinks as it rises from the hand.
float draggedScale(float y);

} // namespace grumbleton
