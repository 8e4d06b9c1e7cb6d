/*
 * Checks the text helpers at their edges: formatting, number parsing, splitting, UTF-8 cutting and
 * regular expressions, with malformed input giving a defined result.
 */
#include "base/Text.h"

#include <gmock/gmock.h>

#include "base/Format.h"
#include "base/Regex.h"
#include "base/Utf8.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;

TEST(FormatText, ConvertsLikePrintf) {
    EXPECT_EQ(formatText("%s: %02d/%lu", "Leo", 7, std::uint8_t{30}), "Leo: 07/30");
    EXPECT_EQ(formatText("%.2f%s 100%%", 12.345F, std::string("%")), "12.35% 100%");
    // Surplus arguments are ignored, while a missing or mismatched one gives back the raw format.
    EXPECT_EQ(formatText("%06x", 0xFFAA, "left over"), "00ffaa");
    // One conversion letter for each placeholder, in order; %% takes no argument and adds none.
    EXPECT_EQ(formatPlaceholders("%s has 5%% of %02d"), "sd");
}

TEST(FormatText, GivesTheRawTextOnAMismatch) {
    for (const char* format : {"%s", "%d and %d", "%n", "%f", "%999999999d", "%*d", "ends in %"}) {
        EXPECT_EQ(formatText(format, 1), format);
    }
    EXPECT_EQ(formatText("%d", "text"), "%d");
}

TEST(Text, ReadsTheLeadingNumber) {
    EXPECT_EQ(toInt(" +21:"), 21);
    EXPECT_EQ(toInt("x1"), 0);
    // A number out of range stops at the limit of int.
    EXPECT_EQ(toInt("-99999999999"), std::numeric_limits<int>::min());
    EXPECT_EQ(toFloat("-1.5,2"), -1.5F);
    EXPECT_EQ(toFloat("nan"), 0);
}

TEST(Text, SplitsAndReplaces) {
    EXPECT_THAT(split("a::b:", ':'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ':'), ElementsAre());
    EXPECT_EQ(replaceAll("aXa", "a", "aa"), "aaXaa");
}

TEST(Utf8, CutsBetweenCharactersAndSurvivesMalformedBytes) {
    EXPECT_EQ(utf::length("aЖ酒"), 3);
    EXPECT_EQ(utf::prefix("aЖ酒", 2), "aЖ");
    // The characters take 1, 2 and 3 bytes, so a cut at 5 would split the last one and falls back
    // to 3 bytes.
    EXPECT_EQ(utf::prefixOfBytes("aЖ酒", 5), "aЖ");
    EXPECT_EQ(utf::decode("a\xFFz\xE9\x85"), U"a\uFFFDz\uFFFD");
}

TEST(Regex, MatchesWholeSubjectsAndFindsGroups) {
    const Regex version(R"((\d+)\.(\d+)(x)?)");
    EXPECT_TRUE(version.matches("1.20"));
    // In many regex dialects $ also matches before a final newline; a whole match must not.
    EXPECT_FALSE(version.matches("1.20\n"));
    EXPECT_FALSE(
        version.matches("\xFF"
                        "1.20"));
    // The search starts at offset 3, and the unmatched optional group is an empty string.
    EXPECT_THAT(version.search("1.2 or 3.4", 3)->groups, ElementsAre("3.4", "3", "4", ""));
    EXPECT_FALSE(Regex("(").search("("));
}

} // namespace
} // namespace grumbleton
