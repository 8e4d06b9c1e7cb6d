#include "engine/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "base/Log.h"

namespace grumbleton::engine {
namespace {

/// Book faces keep the digits that stand as tall as capitals under these names.
constexpr std::array kLiningFigures = {"zero.lf", "one.lf", "two.lf",   "three.lf", "four.lf",
                                       "five.lf", "six.lf", "seven.lf", "eight.lf", "nine.lf"};

FT_F26Dot6 toFixed(float pixels) {
    return std::lround(pixels * 64);
}

void fatten(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) == 0) {
        FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
}

GlyphCoverage coverageOf(const FT_BitmapGlyphRec& glyph) {
    GlyphCoverage coverage{glyph.left,
                           glyph.top,
                           static_cast<int>(glyph.bitmap.width),
                           static_cast<int>(glyph.bitmap.rows),
                           {}};
    for (int row = 0; row < coverage.height; ++row) {
        const unsigned char* start = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), start, start + coverage.width);
    }
    return coverage;
}

} // namespace

struct FontFace::State {
    struct Glyph {
        FT_UInt index = 0;
        float advance = 0;
    };

    ~State() { FT_Done_FreeType(library); }

    const Glyph& find(char32_t character) {
        const auto [entry, isNew] = glyphs.try_emplace(character);
        Glyph& glyph = entry->second;
        if (isNew) {
            if (character >= U'0' && character <= U'9') {
                glyph.index = FT_Get_Name_Index(face, kLiningFigures[character - U'0']);
            }
            if (glyph.index == 0) {
                glyph.index = FT_Get_Char_Index(face, character);
            }
            FT_Fixed units = 0;
            FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &units);
            glyph.advance = static_cast<float>(units) / face->units_per_EM;
        }
        return glyph;
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr; ///< Owned by the library.
    std::unordered_map<char32_t, Glyph> glyphs;
};

std::shared_ptr<FontFace> FontFace::open(const std::filesystem::path& file) {
    auto state = std::make_unique<State>();
    if (FT_Init_FreeType(&state->library) != 0 ||
        FT_New_Face(state->library, file.c_str(), 0, &state->face) != 0 ||
        !FT_IS_SCALABLE(state->face)) {
        logError("The font {} is damaged", file.string());
        return nullptr;
    }
    return std::make_shared<FontFace>(std::move(state));
}

FontFace::FontFace(std::unique_ptr<State> state) : state_(std::move(state)) {}

FontFace::~FontFace() = default;

bool FontFace::has(char32_t character) {
    return state_->find(character).index != 0;
}

float FontFace::getAdvance(char32_t character) {
    return state_->find(character).advance;
}

GlyphCoverage FontFace::render(char32_t character, float size, float shift, float grow) {
    FT_Face face = state_->face;
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face, 0, toFixed(size), 0, 0) != 0 ||
        FT_Load_Glyph(face, state_->find(character).index,
                      FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (grow > 0) {
        fatten(state_->library, glyph, grow);
    }
    GlyphCoverage coverage;
    FT_Vector origin{toFixed(shift), 0};
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
        coverage = coverageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return coverage;
}

} // namespace grumbleton::engine
