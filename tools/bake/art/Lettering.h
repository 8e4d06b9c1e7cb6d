#pragma once

#include <string>

namespace grumbleton::bake {

/// Words to set in a box whose top left corner is the origin.
struct Lettering {
    std::string text;
    double width = 0;
    double height = 0;
    /// The largest font size; the words wrap and shrink until they fit.
    double size = 0;
    /// 400 (regular) to 900 (black).
    int weight = 700;
    /// "left", "center" or "right".
    std::string align = "center";
    /// The width of the outline as a share of the font size, for which room is left.
    double outline = 0;
};

struct LetterOutlines {
    /// SVG path data.
    std::string path;
    /// The font size that fitted.
    double size = 0;
};

/// Sets the words in the game's faces, with their capitals centred vertically.
LetterOutlines outlineLetters(const Lettering& lettering);

} // namespace grumbleton::bake
