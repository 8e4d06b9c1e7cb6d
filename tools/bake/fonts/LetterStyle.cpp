/*
 * Reads how letters look from an entry and paints them in two independent passes, fill and
 * outline. Both build the path at the painter's origin, so the caller moves the painter first and
 * chooses whether the passes overlap or lie side by side.
 */
#include "bake/fonts/LetterStyle.h"

#include <charconv>

namespace grumbleton::bake {
namespace {

unsigned readColor(const Source& source) {
    const std::string& text = source.text();
    const char* end = text.data() + text.size();
    unsigned rgb = 0;
    // The length test refuses short forms such as "fff", and the end pointer refuses text that
    // stops being hexadecimal partway, such as "12345g".
    if (text.size() != 6 || std::from_chars(text.data(), end, rgb, 16).ptr != end) {
        source.fail("a colour is six hexadecimal digits");
    }
    return rgb;
}

// Takes one byte of the colour as a share of 1: for 0xFF8000 a shift of 8 gives 0x80, or about
// 0.5.
double channel(unsigned rgb, int shift) {
    return (rgb >> shift & 0xFF) / 255.0;
}

} // namespace

LetterStyle::LetterStyle(const Source& entry, double density)
    : size(entry.at("size").number() * density),
      outline(entry.number("outline", 0) * density),
      drop(entry.number("drop", 0) * density),
      edge(readColor(entry.at("edge"))) {
    for (const Source& face : entry.at("faces").items()) {
        faces.push_back(face.text());
    }
    for (const Source& color : entry.at("fill").items()) {
        fill.push_back(readColor(color));
    }
    // Two colours are the least that paintFill can spread, as it divides by the number of colours
    // less one.
    if (fill.size() < 2 || size <= 0 || outline < 0 || drop < 0) {
        entry.fail("letters need a size and two fill colours or more, and no negative length");
    }
}

void LetterStyle::paintFill(cairo_t* painter, const Typeface& typeface, char32_t character) const {
    const std::shared_ptr<cairo_pattern_t> gradient(
        cairo_pattern_create_linear(0, -kCapitalShare * size, 0, 0), cairo_pattern_destroy);
    // Spaces the colours evenly: three stand at 0, 0.5 and 1. Parts below the baseline keep the
    // last colour, because cairo extends a gradient's end colours by default.
    for (std::size_t stop = 0; stop < fill.size(); ++stop) {
        cairo_pattern_add_color_stop_rgb(
            gradient.get(), static_cast<double>(stop) / static_cast<double>(fill.size() - 1),
            channel(fill[stop], 16), channel(fill[stop], 8), channel(fill[stop], 0));
    }
    cairo_set_source(painter, gradient.get());
    typeface.addPath(painter, character, size);
    cairo_fill(painter);
}

void LetterStyle::paintOutline(cairo_t* painter, const Typeface& typeface,
                               char32_t character) const {
    cairo_set_source_rgb(painter, channel(edge, 16), channel(edge, 8), channel(edge, 0));
    // A stroke is centred on the path, so only half of its width lies outside the letter: an
    // outline of 3 needs a line of 6.
    cairo_set_line_width(painter, 2 * outline);
    cairo_set_line_join(painter, CAIRO_LINE_JOIN_ROUND);
    for (const double down : {0.0, drop}) {
        cairo_save(painter);
        cairo_translate(painter, 0, down);
        typeface.addPath(painter, character, size);
        // The path must survive the fill, as the stroke uses it next; the stroke then clears it
        // for the second copy.
        cairo_fill_preserve(painter);
        cairo_stroke(painter);
        cairo_restore(painter);
    }
}

} // namespace grumbleton::bake
