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
    /// When above 0: words that fit on one line `lineWidth` wide (the box's width when 0) no
    /// smaller than `lineLeast`, their letters narrowed to no less than `narrowest` of their
    /// width, stand on one line in a band this high at the top left of the box: all their ink
    /// within it, descenders and accents too, and their capitals centred in it where that leaves
    /// the ink inside. Others wrap in the whole box.
    double lineBand = 0;
    double lineWidth = 0;
    double narrowest = 1;
    /// The least size of that one line; 0 for the size of a line of two.
    double lineLeast = 0;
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
