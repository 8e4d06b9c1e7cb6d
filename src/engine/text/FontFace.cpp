/*
 * Opens a font file with FreeType through a stdio stream and turns single characters into advances
 * and 8-bit coverage bitmaps. `open` fills a State with the library, the stream and the face,
 * which then lives as long as the FontFace that owns it. Lookups go through State::find, which
 * remembers glyph index and advance by character, so that asking for a character again costs one
 * map lookup. `render` keeps no bitmaps: each call loads, fattens and rasterises the glyph afresh.
 */
#include "engine/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <unordered_map>

#include "base/Log.h"

namespace grumbleton::engine {
namespace {

/// Book faces keep the digits that stand as tall as capitals under these names.
constexpr std::array kLiningFigures = {"zero.lf", "one.lf", "two.lf",   "three.lf", "four.lf",
                                       "five.lf", "six.lf", "seven.lf", "eight.lf", "nine.lf"};

// FreeType counts in 64ths of a pixel: 1.5 becomes 96, and 0.3 becomes 19 after rounding.
FT_F26Dot6 toFixed(float pixels) {
    return std::lround(pixels * 64);
}

// Replaces the glyph by its outer border, drawn with a round pen of radius `pixels`, and frees the
// old one, hence the reference. If the stroker or the stroke fails, the glyph stays as it was and
// is drawn at its normal weight.
void fatten(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) == 0) {
        FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
}

/// Reads the file for FreeType a piece at a time, as it asks. Mapped whole instead, every page of a
/// face that a glyph, its neighbours or a table touched would stay resident: some 5 MB for the
/// face with the Chinese glyphs, against the few hundred kilobytes of tables FreeType keeps.
unsigned long readFile(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                       unsigned long count) {
    auto* file = static_cast<std::FILE*>(stream->descriptor.pointer);
    const bool placed = std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0;
    if (count == 0) {
        return placed ? 0 : 1; // A seek alone, which answers an error instead of a count.
    }
    return placed ? std::fread(buffer, 1, count, file) : 0;
}

void closeFile(FT_Stream stream) {
    std::fclose(static_cast<std::FILE*>(stream->descriptor.pointer));
    stream->descriptor.pointer = nullptr;
}

// Packs the rows without padding, so pixel x of a row lies at row * width + x. FreeType's rows
// start `pitch` bytes apart, which may be more than the width: with width 5 and pitch 8, row 2 is
// read from byte 16 and lands at 10. A blank glyph such as a space gives no pixels.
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

    // Also closes the face and, through it, the stream and its file. This body runs before the
    // members are destroyed, so `stream` still exists when closeFile is called on it.
    ~State() { FT_Done_FreeType(library); }

    // Index 0 is FreeType's missing glyph, and it is remembered like any other, so a failed search
    // is not repeated. The reference stays valid as the map grows, since unordered_map does not
    // move its elements.
    const Glyph& find(char32_t character) {
        const auto [entry, isNew] = glyphs.try_emplace(character);
        Glyph& glyph = entry->second;
        if (isNew) {
            if (character >= U'0' && character <= U'9') {
                // Gives 0 when the face has no glyph of that name, and the character map below
                // then decides.
                glyph.index = FT_Get_Name_Index(face, kLiningFigures[character - U'0']);
            }
            if (glyph.index == 0) {
                glyph.index = FT_Get_Char_Index(face, character);
            }
            FT_Fixed units = 0;
            FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &units);
            // Font units become a share of the font size: 1024 units of 2048 to the em give 0.5,
            // or 10 pixels at size 20.
            glyph.advance = static_cast<float>(units) / face->units_per_EM;
        }
        return glyph;
    }

    FT_Library library = nullptr;
    /// Closed by the face, which the library owns.
    FT_StreamRec stream{};
    FT_Face face = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
};

std::shared_ptr<FontFace> FontFace::open(const std::filesystem::path& file) {
    auto state = std::make_unique<State>();
    std::error_code unknown;
    const auto size = std::filesystem::file_size(file, unknown);
    std::FILE* opened = unknown ? nullptr : std::fopen(file.c_str(), "rb");
    if (opened == nullptr || FT_Init_FreeType(&state->library) != 0) {
        if (opened != nullptr) {
            // The stream does not own the file yet, so nothing else would close it.
            std::fclose(opened);
        }
        logError("The font {} is damaged", file.string());
        return nullptr;
    }
    // FreeType keeps the pointer to this stream for as long as the face is open, so the stream
    // lives in the State, whose address stays the same when its unique_ptr is moved.
    state->stream.descriptor.pointer = opened;
    state->stream.size = static_cast<unsigned long>(size);
    state->stream.read = readFile;
    state->stream.close = closeFile;
    FT_Open_Args source{};
    source.flags = FT_OPEN_STREAM;
    source.stream = &state->stream;
    // A face that does not open closes the stream all the same.
    if (FT_Open_Face(state->library, &source, 0, &state->face) != 0 ||
        !FT_IS_SCALABLE(state->face)) {
        logError("The font {} is damaged", file.string());
        return nullptr;
    }
    return std::make_shared<FontFace>(std::move(state));
}

FontFace::FontFace(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defined here, where State is complete; unique_ptr could not delete it from the header.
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
    // The size is set on each call because all sizes share one face. A resolution of 0 means 72
    // dpi, which makes a point equal to a pixel. FT_LOAD_NO_BITMAP ensures an outline, which the
    // stroker needs.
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
    // On success `glyph` points to the new bitmap glyph and the outline is freed; on failure it
    // still holds the outline. Either way one FT_Done_Glyph is right, and the cast holds only
    // after success.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
        coverage = coverageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return coverage;
}

} // namespace grumbleton::engine
