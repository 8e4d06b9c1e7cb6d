#include <gtest/gtest.h>

#include "base/Utf8.h"
#include "engine/text/LineBreaker.h"

namespace grumbleton::engine {
namespace {

/// The lines joined by "|", for letters that are all 1 wide.
std::string broken(std::string_view text, float width, LineBreaks breaks) {
    const std::u32string characters = utf::decode(text);
    std::string joined;
    for (const TextLine& line :
         breakLines(characters, width, breaks, [](char32_t, char32_t) { return 1.0f; })) {
        EXPECT_EQ(line.width, static_cast<float>(line.end - line.begin));
        joined += utf::encode(characters.substr(line.begin, line.end - line.begin)) + "|";
    }
    return joined;
}

TEST(LineBreaker, BreaksWhereTheRuleAllows) {
    using enum LineBreaks;
    const struct {
        const char* text;
        float width;
        LineBreaks breaks;
        const char* lines;
    } cases[] = {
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
    for (const auto& each : cases) {
        EXPECT_EQ(broken(each.text, each.width, each.breaks), each.lines) << each.text;
    }
}

} // namespace
} // namespace grumbleton::engine
