#pragma once

#include <string>
#include <vector>

#include "foundation/Engine.h"

// Columns of text on the table's boxes and bubbles.

namespace grumbleton {

class ColorLabelBMFont;

using TextColumn = std::vector<ColorLabelBMFont*>;

/// One white, left-aligned label per line, anchored at its left middle.
TextColumn createTipText(float scale, float width, const std::vector<std::string>& lines);
/// The sum of each label's drawn height and the spacing.
float countTextHeight(const TextColumn& labels, float spacing);
/// Adds the labels to a box that is `height` high, from the top down.
void showCardText(Node* box, const TextColumn& labels, float top, float left, float gap,
                  float height);

} // namespace grumbleton
