/*
 * Turns words into SVG path data that fits a box. A Pango layout is made once at kEm, and sizes
 * are tried on it by changing only its wrap width, first for one line in a band if that is asked
 * for, then for wrapped lines in the whole box. The fitting steps leave the layout wrapped as the
 * outlining steps then draw it, so their order matters. Lengths are in units of kEm until the path
 * is written, where they are scaled to the size found.
 */
#include "bake/art/Lettering.h"

#include "bake/core/Image.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

namespace grumbleton::bake {
namespace {

// A list in order of preference: characters the first family lacks can come from the second.
constexpr const char* kFaces = "Vollkorn,WenQuanYi Micro Hei";
/// Words are laid out at one size and scaled, so that a single font serves every picture.
constexpr double kEm = 100;
constexpr double kCapitalHeight = 68;
// Distance between baselines at kEm; at size 20 the lines stand 22.4 apart.
constexpr double kLinePitch = 112;
constexpr double kShrinkStep = 0.97;
constexpr double kSmallestSize = 2;

template <typename Type>
using Object = std::unique_ptr<Type, decltype(&g_object_unref)>;

Object<PangoLayout> makeLayout(const Lettering& lettering) {
    // One font map serves all threads, in turn; the lock is the caller's.
    static PangoFontMap* const kFontMap = pango_cairo_font_map_new();
    const Object<PangoContext> context(pango_font_map_create_context(kFontMap), g_object_unref);
    const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
        cairo_font_options_create(), cairo_font_options_destroy);
    // Hinting would fit shapes and advances to the pixels of one size; without it the layout
    // scales evenly to any other.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    // Fixed, because Pango would otherwise take the language from the process's locale.
    pango_context_set_language(context.get(), pango_language_from_string("en"));

    const std::unique_ptr<PangoAttrList, decltype(&pango_attr_list_unref)> attributes(
        pango_attr_list_new(), pango_attr_list_unref);
    for (PangoAttribute* attribute :
         {pango_attr_family_new(kFaces), pango_attr_size_new_absolute(pango_units_from_double(kEm)),
          pango_attr_weight_new(static_cast<PangoWeight>(lettering.weight)),
          pango_attr_font_features_new("lnum")}) {
        // The list takes ownership of the attribute, so only the list is released. Each attribute
        // covers the whole text by default.
        pango_attr_list_insert(attributes.get(), attribute);
    }
    Object<PangoLayout> layout(pango_layout_new(context.get()), g_object_unref);
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_text(layout.get(), lettering.text.c_str(), -1);
    return layout;
}

// Measures the logical width, which is the advance of the glyphs and not their ink, in units of
// kEm.
double lineWidth(PangoLayout* layout, int line) {
    PangoRectangle extent;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, line), nullptr, &extent);
    return pango_units_to_double(extent.width);
}

/// Wraps the layout for a font size and says whether it then fits the box.
bool fits(PangoLayout* layout, const Lettering& lettering, double size) {
    // A box 200 wide at size 20 with outline 0.1 leaves (10 - 0.2) * 100 = 980. The clamp below
    // keeps a negative room from meaning "don't wrap" to Pango and a huge one from overflowing its
    // integer units.
    const double room = (lettering.width / size - 2 * lettering.outline) * kEm;
    pango_layout_set_width(layout, pango_units_from_double(std::clamp(room, 1.0, 1e6)));
    const int lines = pango_layout_get_line_count(layout);
    for (int line = 0; line < lines; ++line) {
        // Pango breaks between words, so a single long word can still be wider than the room.
        if (lineWidth(layout, line) > room) {
            return false;
        }
    }
    // One line is judged by its width alone. Two lines at size 20 need a height of 44.8.
    return lines == 1 || lines * kLinePitch / kEm * size <= lettering.height;
}

std::string pathData(cairo_t* painter, double scaleX, double scaleY) {
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(
        cairo_copy_path(painter), cairo_path_destroy);
    std::string data;
    // A header's length counts itself and its points, so a curve takes 4 entries and a close 1.
    // The header type indexes the letters in cairo's order: move, line, curve, close.
    for (int index = 0; index < path->num_data; index += path->data[index].header.length) {
        const auto& header = path->data[index].header;
        data += "MLCZ"[header.type];
        for (int point = 1; point < header.length; ++point) {
            const auto& [x, y] = path->data[index + point].point;
            data += fmt::format("{:.2f} {:.2f} ", x * scaleX, y * scaleY);
        }
    }
    return data;
}

// The share of a line's spare width that goes to its left. Other names throw.
double alignmentShare(const std::string& align) {
    static const std::map<std::string, double> kShares = {
        {"left", 0}, {"center", 0.5}, {"right", 1}};
    if (!kShares.contains(align)) {
        throw std::runtime_error("align is left, center or right");
    }
    return kShares.at(align);
}

/// A size and a narrowing at which the words stand on one line in the band, or nothing.
struct OneLine {
    double size = 0;
    double narrowing = 1;
};

double bandWidth(const Lettering& lettering) {
    return lettering.lineWidth > 0 ? lettering.lineWidth : lettering.width;
}

/// How far the ink of the layout's first line, outline and all, reaches above and below its
/// baseline, at kEm.
struct Ink {
    double above = 0;
    double below = 0;
};

Ink inkOf(PangoLayout* layout, const Lettering& lettering) {
    PangoRectangle ink;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, 0), &ink, nullptr);
    const double outline = lettering.outline * kEm;
    // Pango measures y downwards from the baseline, so ink above it is negative. With y = -70,
    // height 90 and an outline of 5, the ink reaches 75 above and 25 below.
    return {outline - pango_units_to_double(ink.y),
            outline + pango_units_to_double(ink.y + ink.height)};
}

std::optional<OneLine> fitOneLine(PangoLayout* layout, const Lettering& lettering) {
    if (lettering.lineBand <= 0) {
        return std::nullopt;
    }
    // With wrapping off, more than one line means that the text itself holds a line break.
    pango_layout_set_width(layout, -1);
    if (pango_layout_get_line_count(layout) != 1) {
        return std::nullopt;
    }
    const double widthAtEm = lineWidth(layout, 0);
    const Ink ink = inkOf(layout, lettering);
    const double least =
        lettering.lineLeast > 0 ? lettering.lineLeast : lettering.height / (2 * kLinePitch / kEm);
    // The letters themselves must keep to the band, descenders and accents too.
    const double tallest =
        lettering.lineBand * kEm / std::max(ink.above + ink.below, kCapitalHeight);
    // The largest size whose narrowing is allowed wins, so letters are narrowed before they are
    // shrunk. Words 800 wide at kEm take 200 at size 25; with room for 180 they need 0.9, which
    // passes a limit of 0.85. A limit of 0.95 takes two more steps, to about 23.5.
    for (double size = std::min(lettering.size, tallest); size >= least && size > kSmallestSize;
         size *= kShrinkStep) {
        const double room = bandWidth(lettering) - 2 * lettering.outline * size;
        const double narrowing = std::min(1.0, room / (widthAtEm * size / kEm));
        if (narrowing >= lettering.narrowest) {
            return OneLine{size, narrowing};
        }
    }
    return std::nullopt;
}

LetterOutlines outlineOneLine(PangoLayout* layout, const Lettering& lettering, OneLine line) {
    const double scale = line.size / kEm;
    const double margin = lettering.outline * kEm;
    const double slack =
        bandWidth(lettering) / scale - 2 * margin - lineWidth(layout, 0) * line.narrowing;
    // Capitals centred in the band, unless that would take the ink past either edge of it.
    const Ink ink = inkOf(layout, lettering);
    const double band = lettering.lineBand / scale;
    // In a band of 120 the capitals are centred with the baseline at 94, but ink reaching 30 below
    // lifts it to 90. The inner maximum keeps the upper limit from falling under the lower one,
    // which std::clamp doesn't allow.
    const double baseline =
        std::clamp((band + kCapitalHeight) / 2, ink.above, std::max(ink.above, band - ink.below));
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> boundless(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr), cairo_surface_destroy);
    const Painter painter(cairo_create(boundless.get()), cairo_destroy);
    // Narrowed about the left end of the line, which therefore starts where it would unnarrowed.
    cairo_move_to(painter.get(),
                  (margin + slack * alignmentShare(lettering.align)) / line.narrowing, baseline);
    pango_cairo_layout_line_path(painter.get(), pango_layout_get_line_readonly(layout, 0));
    // Only x takes the narrowing, which also undoes the division in the starting point.
    return {pathData(painter.get(), scale * line.narrowing, scale), line.size};
}

} // namespace

LetterOutlines outlineLetters(const Lettering& lettering) {
    static std::mutex fontMutex;
    // Held until the path is written, because the layout uses the shared font map throughout.
    const std::scoped_lock lock(fontMutex);
    const auto layout = makeLayout(lettering);
    if (const std::optional<OneLine> line = fitOneLine(layout.get(), lettering)) {
        return outlineOneLine(layout.get(), lettering, *line);
    }
    double size = std::max(lettering.size, kSmallestSize);
    // The test runs before the size check, so the layout is always wrapped for the final size. At
    // the floor the words are drawn even if they still don't fit.
    while (!fits(layout.get(), lettering, size) && size > kSmallestSize) {
        size *= kShrinkStep;
    }

    const double scale = size / kEm;
    const double margin = lettering.outline * kEm;
    const int lines = pango_layout_get_line_count(layout.get());
    // Centres the block from the top of the first capitals to the last baseline. A box 60 high at
    // size 20 is 300 units: two lines get baselines 128 and 240, with 60 free above and below.
    const double firstBaseline =
        (lettering.height / scale + kCapitalHeight - (lines - 1) * kLinePitch) / 2;
    // On a surface with bounds, glyphs far outside them would be left out of the path.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> boundless(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr), cairo_surface_destroy);
    const Painter painter(cairo_create(boundless.get()), cairo_destroy);
    for (int line = 0; line < lines; ++line) {
        const double slack = lettering.width / scale - 2 * margin - lineWidth(layout.get(), line);
        cairo_move_to(painter.get(), margin + slack * alignmentShare(lettering.align),
                      firstBaseline + line * kLinePitch);
        // Each line is added to the same path, so one string holds them all.
        pango_cairo_layout_line_path(painter.get(),
                                     pango_layout_get_line_readonly(layout.get(), line));
    }
    return {pathData(painter.get(), scale, scale), size};
}

} // namespace grumbleton::bake
