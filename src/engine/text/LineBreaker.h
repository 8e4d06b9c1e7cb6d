#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace grumbleton::engine {

/// The characters [begin, end) of a text that stand on one line. The newline or the spaces at
/// which the line was broken belong to no line.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;
};

/// Where a line that is too long may be broken. Ideographs count as words of their own.
enum class LineBreaks {
    BetweenWords,      ///< a word longer than the line overflows it
    BetweenWordsOrAny, ///< a word longer than the line is cut
    Anywhere,
};

/// Whether a line may end between these two characters: after a space, or beside an ideograph
/// that no punctuation mark holds on to.
bool mayBreakBetween(char32_t before, char32_t after, LineBreaks breaks);

/// How far `character` moves the pen after `previous`, which is 0 at the start of a line.
using AdvanceFunction = std::function<float(char32_t previous, char32_t character)>;

/// Splits a text at its newlines and, when `maxWidth` is positive, wherever a line would grow
/// wider. Every broken line holds at least one character, and a final newline opens no line. A
/// wrapped paragraph does not end on a lone number or on one or two ideographs: the last word of
/// the line above joins them when it fits there and leaves no such line behind.
std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth, LineBreaks breaks,
                                 const AdvanceFunction& advance);

/// The narrowest width, up to `maxWidth`, at which `breakLines` still gives as few lines as at
/// `maxWidth`: wrapped there, a paragraph's lines come out of even length instead of full lines and
/// a lonely last word. A text of one line, or one that does not wrap, keeps `maxWidth`.
float balancedWidth(std::u32string_view text, float maxWidth, LineBreaks breaks,
                    const AdvanceFunction& advance);

} // namespace grumbleton::engine
