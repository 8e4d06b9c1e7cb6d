#include "engine/text/LineBreaker.h"

#include <algorithm>

namespace grumbleton::engine {
namespace {

/// Lets a text that was measured and then wrapped to its own width stay on one line.
constexpr float kWidthTolerance = 0.01f;
/// How close the search for a balanced width comes to the narrowest one, in points.
constexpr float kBalanceStep = 0.25f;
/// A wrapped paragraph's last line of ideographs holds at least this many characters.
constexpr std::size_t kShortestIdeographLine = 3;

constexpr std::u32string_view kClosingMarks = U",.!?;:)，。、！？；：）》」』】”’…";
constexpr std::u32string_view kOpeningMarks = U"(（《「『【“‘";

bool isIdeograph(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) ||
           (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF);
}

/// Takes one line from `begin` on, within a paragraph that ends at `end`.
/// `next` receives the start of the following line.
TextLine takeLine(std::u32string_view text, std::size_t begin, std::size_t end, float maxWidth,
                  LineBreaks breaks, const AdvanceFunction& advance, std::size_t& next) {
    TextLine inked{begin, begin, 0.0f};
    TextLine atLastBreak = inked;
    float pen = 0.0f;
    for (std::size_t index = begin; index < end; ++index) {
        const char32_t previous = index > begin ? text[index - 1] : 0;
        if (inked.end > begin && mayBreakBetween(previous, text[index], breaks)) {
            atLastBreak = inked;
            next = index;
        }
        pen += advance(previous, text[index]);
        if (text[index] == U' ') {
            continue;
        }
        if (maxWidth > 0.0f && pen > maxWidth + kWidthTolerance) {
            if (atLastBreak.end > begin) {
                return atLastBreak;
            }
            if (breaks != LineBreaks::BetweenWords && inked.end > begin) {
                next = index;
                return inked;
            }
        }
        inked = {begin, index + 1, pen};
    }
    next = end;
    // Trailing spaces are kept, because screens use them as padding, unless they overflow.
    return maxWidth > 0.0f && pen > maxWidth ? inked : TextLine{begin, end, pen};
}

/// How far the pen moves over the characters [begin, end).
float widthOf(std::u32string_view text, std::size_t begin, std::size_t end,
              const AdvanceFunction& advance) {
    float pen = 0.0f;
    for (std::size_t index = begin; index < end; ++index) {
        pen += advance(index > begin ? text[index - 1] : 0, text[index]);
    }
    return pen;
}

/// Whether a wrapped paragraph's last line is too short to stand alone under a longer one: a
/// character or two of ideographs, or elsewhere a number that ends a sentence, with its marks.
bool standsAlone(std::u32string_view line) {
    if (std::ranges::any_of(line, isIdeograph)) {
        return line.size() < kShortestIdeographLine;
    }
    const auto digit = [](char32_t character) { return character >= U'0' && character <= U'9'; };
    const auto mark = [](char32_t character) {
        return kClosingMarks.find(character) != std::u32string_view::npos ||
               kOpeningMarks.find(character) != std::u32string_view::npos;
    };
    return std::ranges::any_of(line, digit) && std::ranges::all_of(line, [&](char32_t character) {
               return digit(character) || mark(character);
           });
}

/// Moves the last word of a paragraph's next-to-last line down to its last line when that line
/// would stand alone, the line above would not, and the last line still fits within `maxWidth`.
void keepLastLineCompany(std::u32string_view text, float maxWidth, LineBreaks breaks,
                         const AdvanceFunction& advance, TextLine& above, TextLine& last) {
    std::size_t inked = last.end;
    while (inked > last.begin && text[inked - 1] == U' ') {
        --inked;
    }
    if (!standsAlone(text.substr(last.begin, inked - last.begin))) {
        return;
    }
    for (std::size_t index = above.end - 1; index > above.begin; --index) {
        if (!mayBreakBetween(text[index - 1], text[index], breaks)) {
            continue;
        }
        std::size_t inkedEnd = index;
        while (inkedEnd > above.begin && text[inkedEnd - 1] == U' ') {
            --inkedEnd;
        }
        const float width = widthOf(text, index, inked, advance);
        if (inkedEnd == above.begin || width > maxWidth + kWidthTolerance ||
            standsAlone(text.substr(above.begin, inkedEnd - above.begin))) {
            return;
        }
        above = {above.begin, inkedEnd, widthOf(text, above.begin, inkedEnd, advance)};
        // As on any line, trailing spaces stay unless they overflow.
        const float padded = widthOf(text, index, last.end, advance);
        last =
            padded > maxWidth ? TextLine{index, inked, width} : TextLine{index, last.end, padded};
        return;
    }
}

} // namespace

bool mayBreakBetween(char32_t before, char32_t after, LineBreaks breaks) {
    if (after == U' ') {
        return false;
    }
    if (before == U' ') {
        return true;
    }
    if (kClosingMarks.find(after) != std::u32string_view::npos ||
        kOpeningMarks.find(before) != std::u32string_view::npos) {
        return false;
    }
    return breaks == LineBreaks::Anywhere || isIdeograph(before) || isIdeograph(after);
}

std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth, LineBreaks breaks,
                                 const AdvanceFunction& advance) {
    std::vector<TextLine> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = std::min(text.find(U'\n', begin), text.size());
        const std::size_t first = lines.size();
        do {
            std::size_t next = end;
            lines.push_back(takeLine(text, begin, end, maxWidth, breaks, advance, next));
            begin = next;
        } while (begin < end);
        if (lines.size() - first >= 2) {
            keepLastLineCompany(text, maxWidth, breaks, advance, lines[lines.size() - 2],
                                lines.back());
        }
        begin = end + 1;
    }
    return lines;
}

float balancedWidth(std::u32string_view text, float maxWidth, LineBreaks breaks,
                    const AdvanceFunction& advance) {
    if (maxWidth <= 0.0f) {
        return maxWidth;
    }
    const std::size_t lines = breakLines(text, maxWidth, breaks, advance).size();
    if (lines < 2) {
        return maxWidth;
    }
    // A narrower wrap never gives fewer lines, so the narrowest width that keeps their number is
    // found by halving between a width that keeps it and one that is too narrow.
    float low = 0.0f;
    float high = maxWidth;
    while (high - low > kBalanceStep) {
        const float middle = (low + high) / 2;
        if (breakLines(text, middle, breaks, advance).size() <= lines) {
            high = middle;
        } else {
            low = middle;
        }
    }
    return high;
}

} // namespace grumbleton::engine
