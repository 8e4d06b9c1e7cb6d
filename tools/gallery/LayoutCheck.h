#pragma once

#include <string>
#include <vector>

#include "harness/Harness.h"

namespace grumbleton {

struct LayoutCheck {
    /// The window, in pixels.
    int width = 1024;
    int height = 768;
    /// Whether to draw the screen to measure contrast, which takes most of the check's time.
    bool contrast = true;
};

/// What a screen's words do wrong, one line for each: a label that runs outside the picture it
/// sits on (its panel or button) or outside the window; two labels of one layer that overlap;
/// letters under 10 pixels high in a 1024 x 768 window; and a colour whose contrast with what is
/// drawn behind it is under 4.5:1, for the words of the popup in front. Words under a shade (a
/// coloured layer or a tip drawn over them) belong to the screen behind it, which is dimmed on
/// purpose: their contrast is not measured, and only words under as many shades can collide with
/// them. A node marked with `allowLayout` may overlap, run out or be greyed (the words of a control
/// that cannot be used need no contrast), with everything in it. For the contrast it draws the
/// screen twice more, with and without its words, to see what lies behind them; words that a
/// picture in front covers whole neither collide nor need contrast.
std::vector<std::string> findLayoutFaults(Harness& stage, const LayoutCheck& check);

} // namespace grumbleton
