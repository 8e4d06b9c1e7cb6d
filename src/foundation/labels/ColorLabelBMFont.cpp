/*
 * Splits marked-up text into the plain text that the label shows and a list of coloured character
 * ranges. Both `init` and `setString` end in `initWithString`, which rebuilds the two together;
 * `colorAt` then answers from the ranges for each character index.
 */
#include "foundation/labels/ColorLabelBMFont.h"

#include "base/Utf8.h"

namespace grumbleton {

ColorLabelBMFont* ColorLabelBMFont::create(std::string_view text, std::string_view font,
                                           Color color, float width, TextAlignment alignment) {
    return make<ColorLabelBMFont>(text, font, color, width, alignment);
}

ColorLabelBMFont* ColorLabelBMFont::create(const std::vector<std::string>& parts,
                                           const std::vector<std::string>& values) {
    return create(joinTypedParts(parts, values), kFontCaption);
}

ColorLabelBMFont::ColorLabelBMFont(std::string_view text, std::string_view font, Color color,
                                   float width, TextAlignment alignment, Point imageOffset)
    : ExLabelBMFont({}, font, width, alignment, imageOffset), source_(text) {
    ExLabelBMFont::setColor(color);
}

bool ColorLabelBMFont::initWithString(std::string_view text) {
    // The copy is made before the assignment, because `init` passes a view of `source_` itself.
    source_ = std::string(text);
    ranges_.clear();
    std::u32string shown;
    for (const ColorTextInfo& run : parseRuns(expandLineBreaks(source_))) {
        const int first = static_cast<int>(shown.size());
        shown += utf::decode(run.text);
        if (run.color) {
            // Counted in code points, not bytes: two plain characters followed by three tagged
            // ones give the range [2, 5), even if some take several bytes.
            ranges_.push_back({*run.color, first, static_cast<int>(shown.size())});
        }
    }
    // The line breaks were expanded before the colours were parsed.
    LabelBMFont::setString(utf::encode(shown)); // NOLINT(bugprone-parent-virtual-call)
    recolorGlyphs();
    return true;
}

Color ColorLabelBMFont::colorAt(int index) const {
    for (const ColorLabelInfo& range : ranges_) {
        if (index >= range.first && index < range.end) {
            return range.color;
        }
    }
    // Untagged characters follow the label's own colour, so `setColor` reaches them alone.
    return getColor();
}

} // namespace grumbleton
