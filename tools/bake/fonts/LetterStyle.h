#pragma once

#include <string>
#include <vector>

#include "bake/core/Source.h"
#include "bake/fonts/Typeface.h"

namespace grumbleton::bake {

/// How letters are painted. Lengths are in pixels.
struct LetterStyle {
    /// Reads the keys faces, size, outline, drop, fill and edge, multiplying lengths by `density`.
    LetterStyle(const Source& entry, double density);

    /// The letter itself, with the pen at the painter's origin.
    void paintFill(cairo_t* painter, const Typeface& typeface, char32_t character) const;
    /// What surrounds the letter.
    void paintOutline(cairo_t* painter, const Typeface& typeface, char32_t character) const;

    /// Font files.
    std::vector<std::string> faces;
    double size;
    double outline;
    /// How far the outline is drawn out downwards, as a shadow.
    double drop;
    /// From the top of the capitals to the baseline, as 0xRRGGBB.
    std::vector<unsigned> fill;
    unsigned edge;
};

/// The height of capitals and digits, as a share of the font size.
inline constexpr double kCapitalShare = 0.68;

} // namespace grumbleton::bake
