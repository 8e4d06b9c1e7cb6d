/*
 * Writes and reads the colour markup that the labels share. `joinTypedParts` picks a colour by the
 * kind of each part and wraps its value with `getHexStringWithColor`; `parseRuns` later splits
 * such text into runs and reads the colours back with `getColorWithHexString`. The two sides must
 * agree on the tag's exact form, down to the spaces around the equals sign. The UTF-8 helpers
 * stand apart and convert byte positions to character counts.
 */
#include "foundation/labels/ColorMarkup.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <map>

#include "base/Regex.h"
#include "base/Text.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"

namespace grumbleton {
namespace {

using engine::Color;

// "role" and "suit_number" are missing here because their colour depends on the value, not on the
// kind.
const std::map<std::string_view, Color> kPartColors = {
    {"player", {119, 221, 236}}, {"card", {230, 206, 3}}, {"buff", {230, 206, 3}},
    {"ability", {5, 232, 160}},  {"rage", {230, 99, 3}},  {"number", {230, 206, 3}},
};

Color roleColor(const std::string& name) {
    const GameManualLanguageTextInfo& texts = languageText();
    // Built at each call, so the names match what `languageText` gives at that time. A name that
    // fits none is white.
    const std::pair<std::string, Color> roles[] = {
        {texts.getBOSS(), {221, 67, 6}},
        {texts.getBOUNCER(), {221, 183, 6}},
        {texts.getBADBARTENDER(), {16, 87, 153}},
        {texts.getDRUNK(), {20, 126, 47}},
    };
    for (const auto& [role, color] : roles) {
        if (role == name) {
            return color;
        }
    }
    return engine::kWhite;
}

std::optional<Color> suitColor(const std::string& suit) {
    const GameManualLanguageTextInfo& texts = languageText();
    if (suit == texts.getSuitBlack() || suit == texts.getSuitClub()) {
        return engine::kWhite;
    }
    if (suit == texts.getSuitHeart() || suit == texts.getSuitDiamond()) {
        return engine::kRed;
    }
    // No colour, as opposed to white, tells `joinTypedParts` that the suit is unknown.
    return std::nullopt;
}

} // namespace

std::string expandLineBreaks(std::string_view text) {
    return replaceAll(text, "\\n", "\n");
}

std::vector<ColorTextInfo> ColorMarkup::parseRuns(std::string_view text) {
    // Both groups stop at the first possible end, so a tag inside another is not nested: the first
    // closing tag ends the run. The value may span lines. An opening tag that is not closed stays
    // in the text as plain characters.
    static const Regex tag(R"re(<c value = "(?<color>.*?)">(?<value>[\s\S]*?)</c>)re");
    std::vector<ColorTextInfo> runs;
    std::size_t position = 0;
    while (position < text.size()) {
        const auto match = tag.search(text, position);
        const std::size_t plainEnd = match ? match->begin : text.size();
        if (plainEnd > position) {
            runs.push_back({std::nullopt, std::string(text.substr(position, plainEnd - position))});
        }
        if (!match) {
            break;
        }
        runs.push_back({getColorWithHexString(match->groups[1]), match->groups[2]});
        position = match->end;
    }
    return runs;
}

std::string ColorMarkup::getHexStringWithColor(Color color, std::string_view text) {
    // The zero padding matters: {221, 67, 6} must give dd4306, as `getColorWithHexString` takes
    // five digits for white.
    return fmt::format(R"(<c value = "{:02x}{:02x}{:02x}">{}</c>)", color.r, color.g, color.b,
                       text);
}

Color ColorMarkup::getColorWithHexString(std::string_view hex) {
    unsigned rgb = 0;
    const char* end = hex.data() + hex.size();
    // Comparing the end pointer rejects text that is hexadecimal just at its start, such as
    // "12g456".
    if (hex.size() != 6 || std::from_chars(hex.data(), end, rgb, 16).ptr != end) {
        return engine::kWhite;
    }
    return Color::fromHex(static_cast<int>(rgb));
}

std::string ColorMarkup::joinTypedParts(const std::vector<std::string>& parts,
                                        const std::vector<std::string>& values) {
    auto next = values.begin();
    // Values are used up in order; once they run out, the rest are empty. Parts "player", " drew
    // ", "card" with values "x", "y" give x in 77ddec, the plain words, then y in e6ce03.
    const auto takeValue = [&] { return next != values.end() ? *next++ : std::string(); };
    std::string text;
    for (const std::string& part : parts) {
        if (const auto typed = kPartColors.find(part); typed != kPartColors.end()) {
            text += getHexStringWithColor(typed->second, takeValue());
        } else if (part == "role") {
            const std::string role = takeValue();
            text += getHexStringWithColor(roleColor(role), role);
        } else if (part == "suit_number") {
            const std::string suit = takeValue();
            // Both values are taken even if the suit proves unknown and nothing is added;
            // otherwise the later parts would get the wrong values.
            const std::string number = takeValue();
            if (const auto color = suitColor(suit)) {
                text += getHexStringWithColor(*color, suit) + getHexStringWithColor(*color, number);
            }
        } else {
            text += part;
        }
    }
    return text;
}

int ColorMarkup::GetUtf8ByteNumByFirstWord(unsigned char firstByte) {
    // The leading one bits give the length: 0x41 has none and gives 1, 0xC3 gives 2, 0xE4 gives 3.
    // The minimum of 1 keeps the loop in `getUTF8PosFromBytePos` moving.
    return std::max(1, std::countl_one(firstByte));
}

int ColorMarkup::getUTF8PosFromBytePos(std::string_view text, int bytePosition) {
    // Counts the characters that begin before the position, so one that it cuts through is
    // included: with characters of 1, 2 and 1 bytes, positions 2 and 3 both give 2. A position
    // past the end counts the whole text, and a negative one gives 0.
    const int end = std::min(bytePosition, static_cast<int>(text.size()));
    int count = 0;
    for (int position = 0; position < end; ++count) {
        position += GetUtf8ByteNumByFirstWord(static_cast<unsigned char>(text[position]));
    }
    return count;
}

} // namespace grumbleton
