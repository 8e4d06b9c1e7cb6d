/*
 * Makes two kinds of letter pictures: a packed bitmap font with a text description, and a strip of
 * equal cells. For a font, the glyphs are measured first, then packed as rectangles of double
 * width, and only then painted and described, because the picture's size and the glyphs' places
 * come from the packing. The lists of characters, boxes and packed rectangles run in parallel, so
 * one index must mean the same glyph in each. A strip needs no packing: it centres each letter in
 * its cell and shrinks it when it is too wide.
 */
#include "bake/fonts/BitmapFonts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "bake/core/Image.h"
#include "bake/core/Packing.h"
#include "bake/fonts/LetterStyle.h"
#include "base/Utf8.h"

namespace grumbleton::bake {
namespace {

/// Smaller adjustments, in font sizes, cannot be seen and would only lengthen the file.
constexpr double kLeastKerning = 0.015;

// Bounds in pixels from the pen on the baseline. The y axis points down, so the top of a capital
// is negative.
struct Extents {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// Measures the bare path, without outline or drop, so callers add room for those themselves. The
// one-pixel image only supplies a painter, since path extents are not clipped to the surface. A
// character without ink, such as a space, gives four zeros.
Extents inkOf(const Typeface& typeface, char32_t character, double size) {
    const Painter painter = Image(1, 1).painter();
    typeface.addPath(painter.get(), character, size);
    Extents ink;
    cairo_path_extents(painter.get(), &ink.left, &ink.top, &ink.right, &ink.bottom);
    return ink;
}

/// The first few characters, as "'x' (U+0078)".
std::string describeMissing(const std::u32string& characters) {
    constexpr std::size_t kShown = 5;
    std::string text;
    for (std::size_t index = 0; index < std::min(characters.size(), kShown); ++index) {
        text +=
            fmt::format("{}'{}' (U+{:04X})", index == 0 ? "" : ", ", utf::encode(characters[index]),
                        static_cast<std::uint32_t>(characters[index]));
    }
    return characters.size() > kShown
               ? text + fmt::format(" and {} more", characters.size() - kShown)
               : text;
}

// Holds what the steps of making one font share. The members are initialised in the order of their
// declaration, so style_ must stay ahead of typeface_ and padding_, which are built from it. The
// padding is the outline rounded up plus one spare pixel: an outline of 2.5 gives 4.
class FontMaker {
public:
    FontMaker(const Source& entry, double density)
        : entry_(entry),
          density_(density),
          style_(entry, density),
          typeface_(style_.faces),
          padding_(static_cast<int>(std::ceil(style_.outline)) + 1),
          lineHeight_(entry.at("line").number() * density),
          tracking_(entry.number("tracking", 0) * density) {}

    OutputFiles make(const std::string& name, const std::u32string& wanted) {
        std::u32string characters;
        std::vector<PixelRect> boxes;
        std::vector<PixelRect> pairs;
        std::u32string missing;
        for (const char32_t character : wanted) {
            if (typeface_.has(character)) {
                characters += character;
                boxes.push_back(boxOf(character));
                // The bare letter takes the left half and its outline the right half, so both
                // share one box size.
                pairs.push_back({0, 0, 2 * boxes.back().width, boxes.back().height});
            } else if (character > U' ' && character != 0x7F && character != 0xFEFF) {
                missing += character;
            }
        }
        if (!missing.empty()) {
            // A label would leave a gap where the letter should be.
            entry_.fail("no face has " + describeMissing(missing) + ", which " + name +
                        " must show");
        }
        const auto packing = packRects(pairs, 1);
        if (!packing) {
            entry_.fail("the glyphs do not fit one texture; lower the density");
        }

        // The page line and the returned file must carry the same name: "title.fnt" gives
        // "title.png" in both.
        const std::string picture = std::filesystem::path(name).replace_extension(".png");
        const Image image(packing->width, packing->height);
        std::string text = fmt::format(
            "info size={:g} density={:g} padding={}\ncommon lineHeight={:g}\npage file=\"{}\"\n",
            style_.size, density_, padding_, lineHeight_, picture);
        for (std::size_t index = 0; index < characters.size(); ++index) {
            paint(image, characters[index], boxes[index], packing->rects[index]);
            text += describe(characters[index], boxes[index], packing->rects[index]);
        }
        // Kerning tries every ordered pair, so it is kept to two alphabets; a few thousand
        // ideographs would mean millions of pairs. Ё and ё lie just outside the run from А to я,
        // one on either side, so as bounds they take in the whole Russian alphabet.
        text += describeKerning(characters, 0x21, 0x7E);
        text += describeKerning(characters, U'Ё', U'ё');
        return {{name, text}, {picture, image.toPng()}};
    }

private:
    /// The pixels that the glyph and its outline need, measured from the pen.
    PixelRect boxOf(char32_t character) const {
        const Extents ink = inkOf(typeface_, character, style_.size);
        // A blank glyph gets an empty box. It still receives its line in the description, because
        // a label needs its advance.
        if (ink.right <= ink.left) {
            return {};
        }
        // Rounds outwards to whole pixels before padding. With padding 4, ink from 0.6 to 9.2
        // gives left -4 and width 14 + 4 = 18. The drop enlarges only the bottom, since the
        // outline's second copy is shifted downwards.
        const int left = static_cast<int>(std::floor(ink.left)) - padding_;
        const int top = static_cast<int>(std::floor(ink.top)) - padding_;
        return {left, top, static_cast<int>(std::ceil(ink.right)) + padding_ - left,
                static_cast<int>(std::ceil(ink.bottom + style_.drop)) + padding_ - top};
    }

    void paint(const Image& image, char32_t character, PixelRect box, PixelRect place) const {
        const Painter painter = image.painter();
        // Puts the pen where the box's corner meets the packed place: with box.x -4 and place.x
        // 100 the pen stands at 104. The later translation adds to this one and moves the pen into
        // the right half.
        cairo_translate(painter.get(), place.x - box.x, place.y - box.y);
        style_.paintFill(painter.get(), typeface_, character);
        cairo_translate(painter.get(), box.width, 0);
        style_.paintOutline(painter.get(), typeface_, character);
    }

    // Offsets run from the top left of the line. With a line of 50 and a size of 40, capitals are
    // 27.2 high and the baseline is at 38.6, which leaves 11.4 above and below them. Half of the
    // tracking goes into xoffset and the whole into xadvance, so the letter has equal extra space
    // on both sides.
    std::string describe(char32_t character, PixelRect box, PixelRect place) const {
        // Capitals and digits stand in the middle of the line, so a centred label looks centred.
        const double baseline = (lineHeight_ + kCapitalShare * style_.size) / 2;
        return fmt::format(
            "char id={} x={} y={} width={} height={} xoffset={:.2f} yoffset={:.2f} "
            "xadvance={:.2f} outlinex={} outliney={}\n",
            std::uint32_t{character}, place.x, place.y, box.width, box.height,
            box.x + tracking_ / 2, baseline + box.y,
            typeface_.advance(character) * style_.size + tracking_, place.x + box.width, place.y);
    }

    /// The pairs within one alphabet.
    std::string describeKerning(std::u32string characters, char32_t from, char32_t to) const {
        // The list is taken by value, so this filter leaves the caller's characters alone.
        std::erase_if(characters, [&](char32_t each) { return each < from || each > to; });
        std::string text;
        for (const char32_t first : characters) {
            for (const char32_t second : characters) {
                const double amount = typeface_.kerning(first, second);
                // Compared in font sizes but written in pixels: at size 40 an amount of -0.05
                // becomes -2.0, while anything under 0.6 pixels is dropped.
                if (std::abs(amount) >= kLeastKerning) {
                    text += fmt::format("kerning first={} second={} amount={:.1f}\n",
                                        std::uint32_t{first}, std::uint32_t{second},
                                        amount * style_.size);
                }
            }
        }
        return text;
    }

    const Source& entry_;
    double density_;
    LetterStyle style_;
    Typeface typeface_;
    int padding_;
    double lineHeight_;
    double tracking_;
};

} // namespace

OutputFiles makeBitmapFont(const std::string& name, const Source& entry,
                           const std::u32string& characters) {
    // The key "typed" is not read here but when the font is planned; it must still be allowed,
    // since both steps use the same entry.
    entry.allowKeys({"faces", "size", "line", "density", "outline", "drop", "tracking", "fill",
                     "edge", "typed"});
    const double density = entry.number("density", 1);
    if (density < 1) {
        entry.fail("the density is at least 1");
    }
    return FontMaker(entry, density).make(name, characters);
}

OutputFiles makeCharacterStrip(const std::string& name, const Source& entry) {
    entry.allowKeys(
        {"faces", "size", "characters", "width", "height", "outline", "drop", "fill", "edge"});
    const LetterStyle style(entry, 1);
    const Typeface typeface(style.faces);
    const std::u32string characters = utf::decode(entry.at("characters").text());
    const int width = entry.at("width").integer();
    const int height = entry.at("height").integer();
    // Leaves the outline on both sides and one spare pixel: a cell of 40 with an outline of 2 has
    // room for 35, so ink 50 wide is scaled by 0.7. The lower bound of 1 on the ink's width below
    // avoids a division by zero for blank characters.
    const double room = width - 2 * style.outline - 1;
    if (characters.empty() || room <= 0 || height <= 0) {
        entry.fail("a strip needs characters, and cells with room for them");
    }

    const Image image(width * static_cast<int>(characters.size()), height);
    double middle = width / 2.0;
    for (const char32_t character : characters) {
        const Extents ink = inkOf(typeface, character, style.size);
        // A letter wider than its cell is made smaller rather than cut.
        const double scale = std::min(1.0, room / std::max(ink.right - ink.left, 1.0));
        // Places the middle of the scaled ink on the middle of the cell. The baseline ignores the
        // scale, so shrunken letters stand level with the others. It centres capitals together
        // with their drop: height 50, size 40 and drop 4 give 36.6, with 9.4 free above and below,
        // outline aside.
        const Painter painter = image.painter();
        cairo_translate(painter.get(), middle - scale * (ink.left + ink.right) / 2,
                        (height + kCapitalShare * style.size - style.drop) / 2);
        cairo_scale(painter.get(), scale, scale);
        // Both share one cell here, so the outline must come first; painted later, it would cover
        // the letter.
        style.paintOutline(painter.get(), typeface, character);
        style.paintFill(painter.get(), typeface, character);
        middle += width;
    }
    return {{name, image.toPng()}};
}

} // namespace grumbleton::bake
