/*
 * Reads a font's text records into tables of glyphs and kerning, and shares the result by the full
 * path of its file. Loading takes the file that the search paths prefer and, if that is damaged,
 * tries the other copies. A damaged file is remembered as a font without glyphs, which both marks
 * the damage and saves reading it again. Records are scaled as they are met, so the one with the
 * density has to come before those it applies to.
 */
#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/Files.h"
#include "base/Log.h"
#include "base/ResourceMisses.h"
#include "base/SearchPaths.h"
#include "base/Singleton.h"
#include "base/Text.h"
#include "engine/scene/Director.h"

namespace grumbleton::engine {
namespace {

/// One line of a font file: a kind, then `key=value` pairs.
class Record {
public:
    // Keeps a view, so the line must outlive the record.
    explicit Record(std::string_view line) : line_(line) {}

    // The space at the end matters: without it "char" would also match a line that starts with
    // "chars".
    bool is(std::string_view kindAndSpace) const { return line_.starts_with(kindAndSpace); }

    /// The line from the key's value on; empty when the key is absent.
    std::string_view from(std::string_view key) const {
        // Callers begin a key with a space, so that " x=" is not found inside " outlinex=".
        const std::size_t found = line_.find(key);
        return found == std::string_view::npos ? "" : line_.substr(found + key.size());
    }

    float number(std::string_view key) const {
        const float value = toFloat(from(key));
        // Infinity and NaN become 0, so that they cannot spread through a text's measurements.
        return std::isfinite(value) ? value : 0;
    }

    char32_t character(std::string_view key) const {
        return static_cast<char32_t>(toInt(from(key)));
    }

    std::string_view quoted(std::string_view keyAndQuote) const {
        const std::string_view rest = from(keyAndQuote);
        // Without a closing quote the rest of the line is taken; without the key the result is
        // empty.
        return rest.substr(0, rest.find('"'));
    }

private:
    std::string_view line_;
};

std::uint64_t pairKey(char32_t first, char32_t second) {
    // The first character fills the upper 32 bits, so 65 then 86 and 86 then 65 are different
    // keys. The cast must precede the shift, as shifting a 32-bit value by 32 is undefined.
    return static_cast<std::uint64_t>(first) << 32 | second;
}

BitmapFont::Glyph readGlyph(const Record& record, float density) {
    const auto point = [&](std::string_view x, std::string_view y) {
        return Point{record.number(x), record.number(y)} / density;
    };
    const Point extent = point(" width=", " height=");
    BitmapFont::Glyph glyph;
    glyph.rect = {point(" x=", " y="), Size{extent.x, extent.y}};
    glyph.offset = point(" xoffset=", " yoffset=");
    glyph.advance = record.number(" xadvance=") / density;
    // The outline shares the glyph's size, so its place is enough; without `outlinex` the
    // rectangle stays empty.
    if (!record.from(" outlinex=").empty()) {
        glyph.outlineRect = {point(" outlinex=", " outliney="), glyph.rect.size};
    }
    return glyph;
}

/// By full path, so that a change of language finds its own fonts.
struct LoadedFonts {
    LoadedFonts() {
        // A reset forgets the whole map, while a purge drops just the fonts that nobody but the
        // map holds. Fonts in use survive both through their shared pointers.
        Director::shared().addResetHook([this] { byPath.clear(); });
        Director::shared().addPurgeHook([this] {
            std::erase_if(byPath, [](const auto& entry) { return entry.second.use_count() == 1; });
        });
    }

    std::map<std::string, std::shared_ptr<const BitmapFont>> byPath;
};

} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(std::string_view name) {
    const auto file = SearchPaths::shared().find(name);
    if (!file) {
        recordResourceMiss("font", name);
        // This empty font is not kept, so a file that turns up later is found by the next call.
        return std::make_shared<BitmapFont>();
    }
    auto& byPath = Singleton<LoadedFonts>::getInstance()->byPath;
    bool isNewlyDamaged = false;
    const auto loaded = [&](const std::filesystem::path& path) -> const BitmapFont& {
        auto& cached = byPath[path.native()];
        if (!cached) {
            auto font = std::make_shared<BitmapFont>();
            // Reading may fail after some glyphs were stored, so the font is emptied: the checks
            // below know a damaged font by its lack of glyphs.
            if (!font->read(path)) {
                logError("The font {} is damaged", path.string());
                isNewlyDamaged = true;
                *font = {};
            }
            cached = std::move(font);
        }
        return *cached;
    };
    if (!loaded(*file).glyphs_.empty()) {
        return byPath[file->native()];
    }
    // A damaged copy, as a download may leave, gives way to the next folder's.
    for (const std::filesystem::path& copy : SearchPaths::shared().findAll(name)) {
        // A copy already tried, such as the first file, is answered from the map without another
        // reading.
        if (!loaded(copy).glyphs_.empty()) {
            return byPath[copy.native()];
        }
    }
    // Recorded when no copy is usable and one was found damaged in this call; later calls meet the
    // remembered empty fonts and stay quiet.
    if (isNewlyDamaged) {
        recordResourceMiss("font", name);
    }
    return byPath[file->native()];
}

bool BitmapFont::read(const std::filesystem::path& file) {
    float density = 1;
    std::filesystem::path picture;
    // An unreadable file counts as empty text and fails the check after the loop.
    for (const std::string& line : split(readFile(file).value_or(""), '\n')) {
        const Record record(line);
        if (record.is("kerning ")) {
            // An amount of -2.5 pixels at density 2 is kept as -1.25 points.
            kerning_[pairKey(record.character(" first="), record.character(" second="))] =
                record.number(" amount=") / density;
        } else if (record.is("char ")) {
            glyphs_[record.character(" id=")] = readGlyph(record, density);
        } else if (record.is("info ")) {
            // Held to at least 1, which also keeps the divisions here and in `readGlyph` from
            // dividing by zero.
            density = std::max(1.0f, record.number(" density="));
            padding_ = record.number(" padding=") / density;
        } else if (record.is("common ")) {
            lineHeight_ = record.number(" lineHeight=") / density;
        } else if (record.is("page ")) {
            // Only the name counts: a downloaded font cannot point outside its folder.
            picture = std::filesystem::path(record.quoted(" file=\"")).filename();
        }
    }
    if (lineHeight_ <= 0 || glyphs_.empty() || picture.empty()) {
        return false;
    }
    texture_ = Texture::createFromFile(file.parent_path() / picture);
    if (texture_ == nullptr) {
        return false;
    }
    // The same density that scaled the glyphs' rectangles, so that their points lead back to the
    // right pixels.
    texture_->setDensity(density);
    texture_->uploadAhead(); // Not in the middle of the first frame that shows a letter.
    return true;
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found != glyphs_.end() ? &found->second : nullptr;
}

float BitmapFont::getKerning(char32_t first, char32_t second) const {
    // The order of the two characters counts, and a pair without a record needs no shift.
    const auto found = kerning_.find(pairKey(first, second));
    return found != kerning_.end() ? found->second : 0;
}

float BitmapFont::getOverhang(const Glyph& glyph) const {
    // The width includes the empty rim on both sides. A glyph 40 wide with padding 3 and advance
    // 30 overhangs by 40 - 6 - 30 = 4; with advance 36 the -2 becomes 0.
    return std::max(0.0f, glyph.rect.size.width - 2 * padding_ - glyph.advance);
}

} // namespace grumbleton::engine
