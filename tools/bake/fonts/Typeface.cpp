/*
 * Measures and draws single characters with HarfBuzz, taking each from the first font in the list
 * that has it. Advances and kerning are shares of the font size, which callers multiply by their
 * size; paths are scaled to pixels here. Measuring and drawing go through the same shaping step,
 * so the glyph that is drawn is the one whose advance was measured.
 */
#include "bake/fonts/Typeface.h"

#include <hb.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace grumbleton::bake {
namespace {

// The scale set on each font, whatever units its file uses. Dividing by it gives shares of the
// font size: 2048 is 0.5.
constexpr int kUnitsPerEm = 4096;

// The advance is the sum over the whole text, while the glyph is only the first one, which
// suffices for a text of one character.
struct Shaped {
    hb_codepoint_t firstGlyph = 0;
    double advance = 0;
};

/// A label sets one glyph per character, so whatever would join or swap letters is off.
Shaped shape(hb_font_t* font, std::u32string_view text) {
    static constexpr std::array<hb_feature_t, 4> kFeatures = {{
        {HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    }};
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    const std::vector<std::uint32_t> characters(text.begin(), text.end());
    hb_buffer_add_utf32(buffer.get(), characters.data(), static_cast<int>(text.size()), 0, -1);
    // Set before the guess below, which would otherwise take the language from the process's
    // locale and could make shaping differ between machines. Script and direction are guessed from
    // the text, so it has to be added first.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font, buffer.get(), kFeatures.data(), kFeatures.size());

    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    Shaped shaped;
    for (unsigned index = 0; index < count; ++index) {
        shaped.advance += static_cast<double>(positions[index].x_advance) / kUnitsPerEm;
    }
    if (count > 0) {
        // After shaping, this field holds a glyph index of the font and no longer a character.
        shaped.firstGlyph = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
    }
    return shaped;
}

// Passes HarfBuzz's outline commands on to the cairo painter given as draw data. No function for
// quadratic curves is needed, because HarfBuzz turns them into cubic ones when none is set.
hb_draw_funcs_t* makePathFunctions() {
    hb_draw_funcs_t* functions = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(
        functions,
        [](hb_draw_funcs_t*, void* painter, hb_draw_state_t*, float x, float y, void*) {
            cairo_move_to(static_cast<cairo_t*>(painter), x, y);
        },
        nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(
        functions,
        [](hb_draw_funcs_t*, void* painter, hb_draw_state_t*, float x, float y, void*) {
            cairo_line_to(static_cast<cairo_t*>(painter), x, y);
        },
        nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(
        functions,
        [](hb_draw_funcs_t*, void* painter, hb_draw_state_t*, float x1, float y1, float x2,
           float y2, float x, float y,
           void*) { cairo_curve_to(static_cast<cairo_t*>(painter), x1, y1, x2, y2, x, y); },
        nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(
        functions,
        [](hb_draw_funcs_t*, void* painter, hb_draw_state_t*, void*) {
            cairo_close_path(static_cast<cairo_t*>(painter));
        },
        nullptr, nullptr);
    hb_draw_funcs_make_immutable(functions);
    return functions;
}

} // namespace

Typeface::Typeface(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        const std::shared_ptr<hb_blob_t> blob(hb_blob_create_from_file(file.c_str()),
                                              hb_blob_destroy);
        // Index 0 takes the first face of a collection. An unreadable file gives an empty face and
        // not null, so the glyph count reveals it.
        const std::shared_ptr<hb_face_t> face(hb_face_create(blob.get(), 0), hb_face_destroy);
        if (hb_face_get_glyph_count(face.get()) == 0) {
            throw std::runtime_error("cannot read the font " + file);
        }
        // The font keeps its own reference to the face, and the face to the blob, so the local
        // pointers may go.
        fonts_.emplace_back(hb_font_create(face.get()), hb_font_destroy);
        hb_font_set_scale(fonts_.back().get(), kUnitsPerEm, kUnitsPerEm);
    }
}

// The order of the files decides which font wins. The pointer still belongs to fonts_, and it is
// null when no font has the character.
hb_font_t* Typeface::fontFor(char32_t character) const {
    for (const auto& font : fonts_) {
        hb_codepoint_t glyph = 0;
        if (hb_font_get_nominal_glyph(font.get(), character, &glyph) != 0) {
            return font.get();
        }
    }
    return nullptr;
}

double Typeface::advance(char32_t character) const {
    hb_font_t* font = fontFor(character);
    return font != nullptr ? shape(font, {&character, 1}).advance : 0;
}

// The shaped pair less its two single advances: 1.15 - 0.65 - 0.55 gives -0.05, so the letters
// move closer. Characters from different fonts get 0, since one font's kerning says nothing about
// another's glyphs.
double Typeface::kerning(char32_t first, char32_t second) const {
    hb_font_t* font = fontFor(first);
    if (font == nullptr || font != fontFor(second)) {
        return 0;
    }
    return shape(font, std::u32string{first, second}).advance - advance(first) - advance(second);
}

void Typeface::addPath(cairo_t* painter, char32_t character, double size) const {
    static hb_draw_funcs_t* const kPathFunctions = makePathFunctions();
    if (hb_font_t* font = fontFor(character)) {
        cairo_save(painter);
        // Fonts measure upwards and cairo downwards, hence the negative height: at size 40 a point
        // 2048 units up lands at -20.
        cairo_scale(painter, size / kUnitsPerEm, -size / kUnitsPerEm);
        hb_font_get_glyph_shape(font, shape(font, {&character, 1}).firstGlyph, kPathFunctions,
                                painter);
        // The path keeps its points when the scale is undone, so a later stroke has its width in
        // the caller's units.
        cairo_restore(painter);
    }
}

} // namespace grumbleton::bake
