#include "engine/text/LineBreaker.h"

#include <algorithm>

namespace grumbleton::engine {
namespace {

/// Lets a text that was measured and then wrapped to its own width stay on one line.
constexpr float kWidthTolerance = 0.01f;
/// How close the search for a balanced width comes to the narrowest one, in points.
constexpr float kBalanceStep = 0.25f;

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
        do {
            std::size_t next = end;
            lines.push_back(takeLine(text, begin, end, maxWidth, breaks, advance, next));
            begin = next;
        } while (begin < end);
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
