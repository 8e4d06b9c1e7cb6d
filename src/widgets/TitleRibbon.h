#pragma once

#include <string_view>

#include "foundation/Build.h"

namespace grumbleton {

/// The red title ribbon with forked ends that heads dialogs and panels.
inline constexpr std::string_view kTitleRibbon = "ui_label_manual_heronamebg.png";

/// Where words may stand on the ribbon, in its own space: its band above the forked ends, between
/// the folds at either end.
Rect titleRibbonBand(const Sprite& ribbon);

/// How wide words may be on the band, within its margins, in the ribbon's own space.
float titleRibbonRoom(const Sprite& ribbon);

/// A title on the middle of the ribbon's band, its letters shrunk to the band's width and height
/// when they are wider or taller. `options.fitWidth` narrows the room further when it is given.
ExLabelBMFont* addRibbonTitle(Sprite* ribbon, std::string_view text, LabelOptions options);

} // namespace grumbleton
