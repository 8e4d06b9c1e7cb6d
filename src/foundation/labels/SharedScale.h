#pragma once

#include <initializer_list>

#include "engine/text/LabelBMFont.h"

namespace grumbleton {

using engine::LabelBMFont;

/// The size a label's letters are drawn at: the node's scale, times the shrinking of a label that
/// is kept to a width.
float drawnScale(const LabelBMFont& label);

/// Shrinks each of the labels to the size of the smallest of them, each keeping its own narrowing
/// and mirroring: captions that stand side by side, one of which had to shrink to fit, read alike.
void shareSmallestScale(std::initializer_list<LabelBMFont*> labels);

} // namespace grumbleton
