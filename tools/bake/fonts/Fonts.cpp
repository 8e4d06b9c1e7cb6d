/*
 * Turns the font entries of the content into planned work, each with a target folder, a recipe and
 * a function that makes the files later. The characters that each language needs are gathered
 * once, before the entries are visited, and then shared by its bitmap fonts. The recipes are put
 * together from the entry, the sizes of its font files and, for bitmap fonts, the characters. The
 * functions refer to the entries instead of copying them, so the content must outlive the planned
 * work.
 */
#include "bake/fonts/Fonts.h"

#include <iconv.h>

#include <array>
#include <set>

#include "bake/core/Folders.h"
#include "bake/fonts/BitmapFonts.h"
#include "bake/lists/PropertyLists.h"
#include "base/Utf8.h"

namespace grumbleton::bake {
namespace {

using Characters = std::set<char32_t>;

constexpr std::string_view kChinese = "ch";
/// The one common folder that is searched from the start and holds no other kind of resource.
constexpr std::string_view kFacesFolder = "config";

/// What every font has in every language, so that a new text in these scripts bakes nothing.
Characters basicCharacters() {
    // Both ends are included. Ё and ё lie outside the run from А to я and are therefore listed
    // below.
    constexpr std::array<std::pair<char32_t, char32_t>, 3> kRanges = {
        {{0x20, 0x7E}, {0xA0, 0xFF}, {U'А', U'я'}}};
    constexpr std::u32string_view kOthers = U"ЁёŒœŸĲĳ–—‘’‚“”„•…€−№←→★♠♥♣♦简体中文";
    Characters characters(kOthers.begin(), kOthers.end());
    for (const auto& [first, last] : kRanges) {
        for (char32_t character = first; character <= last; ++character) {
            characters.insert(character);
        }
    }
    return characters;
}

/// Chinese punctuation and the 3,755 commonest ideographs: rows 1, 3 and 16 to 55 of GB 2312.
std::u32string everydayChinese() {
    std::string encoded;
    for (int row = 1; row <= 55; ++row) {
        // Row 55 ends at cell 89: the 39 full rows from 16 to 54 hold 3,666 ideographs, and 89
        // more make 3,755.
        for (int cell = 1; cell <= (row == 55 ? 89 : 94); ++cell) {
            if (row == 1 || row == 3 || row >= 16) {
                // Row and cell are each stored as a byte raised by 0xA0, so row 16, cell 1 becomes
                // B0 A1.
                encoded += {static_cast<char>(0xA0 + row), static_cast<char>(0xA0 + cell)};
            }
        }
    }
    const iconv_t converter = iconv_open("UTF-8", "GB2312");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("this system cannot convert GB 2312 text");
    }
    // Two bytes of input become at most three of UTF-8, so twice the input is room enough. iconv
    // lowers outputLeft as it writes, and the resize cuts off what was not used.
    std::string text(2 * encoded.size(), '\0');
    char* input = encoded.data();
    char* output = text.data();
    std::size_t inputLeft = encoded.size();
    std::size_t outputLeft = text.size();
    iconv(converter, &input, &inputLeft, &output, &outputLeft);
    iconv_close(converter);
    text.resize(text.size() - outputLeft);
    return utf::decode(text);
}

// Control characters such as line breaks are skipped, as they have no glyph. The set removes
// duplicates and keeps the characters in order.
Characters charactersOfLanguage(const Content& content, std::string_view language) {
    Characters characters = basicCharacters();
    for (const char32_t character : utf::decode(textsOfLanguage(content, language))) {
        if (character >= U' ') {
            characters.insert(character);
        }
    }
    return characters;
}

/// Stands for a font file in a recipe, without reading it.
std::string stampOf(const Source& file) {
    // With an error code, a missing file is reported against its entry instead of as a file system
    // exception.
    std::error_code error;
    const auto size = std::filesystem::file_size(file.text(), error);
    if (error) {
        file.fail("there is no font file " + file.text());
    }
    // The space keeps neighbouring numbers apart: sizes 12 and 3 must not read like 1 and 23.
    return " " + std::to_string(size);
}

// Serves bitmap fonts and strips alike; the key with its ending keeps the two apart. Whatever else
// comes to affect the result belongs in here too, or a result found by its recipe could be out of
// date.
std::string recipeOf(const Source::Entry& entry) {
    std::string recipe = "font 1 " + entry.key + " " + entry.value.canonical();
    for (const Source& face : entry.value.at("faces").items()) {
        recipe += stampOf(face);
    }
    return recipe;
}

// The characters arrive as a copy, so the everyday Chinese added for a typed font does not leak
// into the fonts planned after it.
void planBitmapFont(const Source::Entry& entry, std::string_view language, Characters characters,
                    Plan& plan) {
    if (language == kChinese && entry.value.flag("typed", false)) {
        const std::u32string everyday = everydayChinese();
        characters.insert(everyday.begin(), everyday.end());
    }
    // The set's order makes equal characters give equal recipes. The function holds its own copy
    // of this string, because it runs after this call has returned.
    const std::u32string sorted(characters.begin(), characters.end());
    plan.add({entry.value.where(), languageFolder(language, folders::kFonts),
              recipeOf(entry) + utf::encode(sorted),
              [&entry, sorted] { return makeBitmapFont(entry.key, entry.value, sorted); }});
}

// Only the size is looked up while planning; the bytes are read when the function runs.
void planFace(const Source::Entry& entry, Plan& plan) {
    plan.add({entry.value.where(), commonFolder(kFacesFolder),
              "face 1 " + entry.key + " " + entry.value.text() + stampOf(entry.value), [&entry] {
                  return OutputFiles{{entry.key, loadBytes(entry.value.text())}};
              }});
}

} // namespace

void planFonts(const Content& content, Plan& plan) {
    std::map<std::string_view, Characters> characters;
    for (const std::string_view language : kLanguages) {
        characters[language] = charactersOfLanguage(content, language);
    }
    for (const Source::Entry* entry : content.entries("fonts")) {
        plan.attempt(entry->value.where(), [&] {
            if (entry->key.ends_with(".fnt")) {
                for (const std::string_view language : kLanguages) {
                    planBitmapFont(*entry, language, characters[language], plan);
                }
            } else if (entry->key.ends_with(".png")) {
                // A strip is planned once for all languages, since its characters come from the
                // entry and not from the texts.
                plan.add({entry->value.where(), commonFolder(folders::kPictures), recipeOf(*entry),
                          [entry] { return makeCharacterStrip(entry->key, entry->value); }});
            } else if (entry->key.ends_with(".ttf") || entry->key.ends_with(".ttc")) {
                planFace(*entry, plan);
            } else {
                entry->value.fail("a name here ends in .fnt, .png, .ttf or .ttc");
            }
        });
    }
}

} // namespace grumbleton::bake
