#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace grumbleton {

/// One run of a marked-up text. Plain text has no colour.
struct ColorTextInfo {
    std::optional<engine::Color> color;
    std::string text;
};

/// Turns every backslash that is followed by "n" into a newline.
std::string expandLineBreaks(std::string_view text);

/// The colour tags of texts, `<c value = "ff0000">red</c>`, shared by the labels that show them.
class ColorMarkup {
public:
    /// Splits a text at its tags, which do not nest. What is not a whole tag stays as plain text.
    static std::vector<ColorTextInfo> parseRuns(std::string_view text);

    /// The text wrapped in a tag.
    static std::string getHexStringWithColor(engine::Color color, std::string_view text);
    /// White for anything but six hexadecimal digits.
    static engine::Color getColorWithHexString(std::string_view hex);

    /// Joins the parts into a marked-up text. The parts "player", "card", "buff", "role",
    /// "ability", "rage" and "number" each stand for the next value in their own colour, and
    /// "suit_number" for the next two; a value that is lacking is empty.
    static std::string joinTypedParts(const std::vector<std::string>& parts,
                                      const std::vector<std::string>& values);

    /// The length of the UTF-8 character that starts with this byte.
    static int GetUtf8ByteNumByFirstWord(unsigned char firstByte);
    /// The number of characters that begin before a byte position.
    static int getUTF8PosFromBytePos(std::string_view text, int bytePosition);
    static int GetUTF8LogicStrLen(std::string_view text, int byteLength) {
        return getUTF8PosFromBytePos(text, byteLength);
    }
};

} // namespace grumbleton
