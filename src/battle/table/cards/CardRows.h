#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "model/TableEnums.h"
#include "widgets/CardNameFit.h"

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
/// on the screen. `nameDepth` is how far the name's lowest letter lies below the card's middle,
/// unscaled: a name of two lines reaches lower than one of one, and the touched card's name on one
/// line just under the art rises it so little that it stays under the prompt.
float fannedY(float scale, float nameDepth);

/// Where a card of a row comes to rest, and how it is drawn.
struct RowCard {
    float x = 0;
    float scale = 1;
    int z = 0;
    /// The touched card of a fanned hand, whose name stands on one line where it can.
    bool oneLineName = false;
};

/// What of each card of a row the cards drawn over it leave showing, in the card's own points from
/// its left edge. `cardWidth` is unscaled.
std::vector<ShownPart> shownParts(const std::vector<RowCard>& cards, float cardWidth);

/// The least height of a line of a card's name, in the card's own points, at the card's `scale`:
/// smaller letters do not read.
float leastNameLine(float scale);

/// A dragged card shrinks as it rises from the hand.
float draggedScale(float y);

} // namespace grumbleton
