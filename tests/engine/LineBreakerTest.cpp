#include <gtest/gtest.h>

#include <span>

#include "base/Utf8.h"
#include "engine/text/LineBreaker.h"

namespace grumbleton::engine {
namespace {

float oneEach(char32_t /*previous*/, char32_t /*character*/) {
    return 1.0f;
}

/// The lines joined by "|", for letters that are all 1 wide.
std::string broken(std::string_view text, float width, LineBreaks breaks) {
    const std::u32string characters = utf::decode(text);
    std::string joined;
    for (const TextLine& line : breakLines(characters, width, breaks, oneEach)) {
        EXPECT_EQ(line.width, static_cast<float>(line.end - line.begin));
        joined += utf::encode(characters.substr(line.begin, line.end - line.begin)) + "|";
    }
    return joined;
}

/// A text broken at a width by a rule, and the lines expected, each ended by '|'.
struct BreakCase {
    const char* text;
    float width;
    LineBreaks breaks;
    const char* lines;
};

void expectBreaks(std::span<const BreakCase> cases) {
    for (const auto& each : cases) {
        EXPECT_EQ(broken(each.text, each.width, each.breaks), each.lines) << each.text;
    }
}

TEST(LineBreaker, BreaksWhereTheRuleAllows) {
    using enum LineBreaks;
    const BreakCase cases[] = {
        {"", 5, BetweenWords, ""},
        {"one two three", 0, BetweenWords, "one two three|"},
        {"one two three", 7, BetweenWords, "one two|three|"},
        {"one   two", 4, BetweenWords, "one|two|"},
        {"  pad ", 9, BetweenWords, "  pad |"},
        {"a\n\nb\n", 0, BetweenWords, "a||b|"},
        {"a tankard b", 4, BetweenWords, "a|tankard|b|"},
        {"a tankard b", 4, BetweenWordsOrAny, "a|tank|ard|b|"},
        {"a tankard b", 4, Anywhere, "a ta|nkar|d b|"},
        {"Кружка эля", 7, BetweenWords, "Кружка|эля|"},
        {"你好世界啊", 2, BetweenWords, "你好|世界|啊|"},
        {"你好，世界", 2, Anywhere, "你|好，|世界|"},
        {"ale", 0.5f, Anywhere, "a|l|e|"},
    };
    expectBreaks(cases);
}

// A paragraph's last line is not left with a lone number or one or two ideographs when the last
// word of the line above can join it within the width.
TEST(LineBreaker, ALastLineThatWouldStandAloneTakesAWordFromAbove) {
    using enum LineBreaks;
    const BreakCase cases[] = {
        {"Be standing at turn 5.", 19, BetweenWords, "Be standing at|turn 5.|"},
        {"Win 3 of 12", 9, BetweenWords, "Win 3|of 12|"},
        {"钱袋太轻了。商店里有金币卖。", 12, BetweenWords, "钱袋太轻了。商店里有金|币卖。|"},
        {"钱袋太轻了。商店里有金币卖。", 12, Anywhere, "钱袋太轻了。商店里有金|币卖。|"},
        {"Pick 1 2 3\nfight now at 5", 11, BetweenWords, "Pick 1 2 3|fight now|at 5|"},
        // A last line of words, or of three ideographs, stays as it broke.
        {"Be standing at the turn", 19, BetweenWords, "Be standing at the|turn|"},
        {"Buy Granny Nerf", 11, BetweenWords, "Buy Granny|Nerf|"},
        {"Turn 5 ends it.", 12, BetweenWords, "Turn 5 ends|it.|"},
        {"我们的商店里有金币卖", 7, BetweenWords, "我们的商店里有|金币卖|"},
        // The word moves only if the last line still fits and the line above keeps company too.
        {"fight abcdefgh 123456", 14, BetweenWords, "fight abcdefgh|123456|"},
        {"tankards 5", 8, BetweenWords, "tankards|5|"},
        {"Lose 12 34", 6, BetweenWords, "Lose|12 34|"},
        {"12 34 5", 5, BetweenWords, "12 34|5|"},
        {"你好世界啊", 2, BetweenWords, "你好|世界|啊|"},
    };
    expectBreaks(cases);
}

// As a prompt wraps: as many lines as the box allows, each as long as the others.
TEST(LineBreaker, ABalancedWidthKeepsTheLinesAndEvensThem) {
    using enum LineBreaks;
    const BreakCase cases[] = {
        {"You need a team of three heroes before you can fight. Choose them now.", 64, BetweenWords,
         "You need a team of three heroes before|you can fight. Choose them now.|"},
        {"one two three four", 14, BetweenWords, "one two|three four|"},
        {"Pick your team\nYou need three heroes to fight now", 30, BetweenWords,
         "Pick your team|You need three|heroes to fight now|"},
        {"a tankard b", 4, BetweenWords, "a|tankard|b|"},
        {"你好世界啊你好", 5, Anywhere, "你好世界|啊你好|"},
        {"one line", 20, BetweenWords, "one line|"},
        {"one two three", 0, BetweenWords, "one two three|"},
    };
    for (const auto& each : cases) {
        const std::u32string characters = utf::decode(each.text);
        const float width = balancedWidth(characters, each.width, each.breaks, oneEach);
        EXPECT_LE(width, each.width) << each.text;
        EXPECT_EQ(broken(each.text, width, each.breaks), each.lines) << each.text;
        EXPECT_EQ(breakLines(characters, width, each.breaks, oneEach).size(),
                  breakLines(characters, each.width, each.breaks, oneEach).size())
            << each.text;
    }
    // A text that fits on one line, or does not wrap, keeps its width.
    EXPECT_EQ(balancedWidth(U"one line", 20, BetweenWords, oneEach), 20);
    EXPECT_EQ(balancedWidth(U"one two three", 0, BetweenWords, oneEach), 0);
}

} // namespace
} // namespace grumbleton::engine
