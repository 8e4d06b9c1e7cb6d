/*
 * Checks which plural form a count selects, by a table of form counts and indexes for each
 * language and by single Russian and negative counts.
 */
#include "base/Plural.h"

#include <gmock/gmock.h>

#include <array>
#include <string_view>

namespace grumbleton {
namespace {

// The counts tell the Russian rules apart: 21 takes form 0 as 1 does and 22 form 1 as 2 does, yet
// 11 and 111 take form 2.
constexpr std::array<long long, 11> kCounts{0, 1, 2, 3, 5, 11, 21, 22, 25, 101, 111};

struct Case {
    std::string_view language;
    int forms;
    std::array<int, kCounts.size()> indexes; ///< One for each of kCounts.
};

TEST(Plural, ChoosesEachLanguagesFormByTheCount) {
    // Form 0 is for exactly 1, so 0 takes form 1; the "fra" row differs by giving 0 form 0.
    constexpr std::array<int, kCounts.size()> kOneOther{1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const Case cases[] = {
        {"en", 2, kOneOther},
        {"de", 2, kOneOther},
        {"ned", 2, kOneOther},
        {"es", 2, kOneOther},
        {"it", 2, kOneOther},
        {"fra", 2, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"ru", 3, {2, 0, 1, 1, 2, 2, 0, 1, 2, 0, 2}},
        {"ch", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"xx", 2, kOneOther},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(pluralFormCount(each.language), each.forms) << each.language;
        for (std::size_t i = 0; i < kCounts.size(); ++i) {
            EXPECT_EQ(pluralIndex(each.language, kCounts[i]), each.indexes[i])
                << each.language << " " << kCounts[i];
        }
    }
}

TEST(Plural, ReadsRussianTensAndNegativeCountsByTheirLastDigits) {
    EXPECT_EQ(pluralIndex("ru", 12), 2);
    EXPECT_EQ(pluralIndex("ru", 14), 2);
    EXPECT_EQ(pluralIndex("ru", 112), 2);
    EXPECT_EQ(pluralIndex("ru", 1004), 1);
    // The sign is ignored: -21 reads like 21.
    EXPECT_EQ(pluralIndex("ru", -21), 0);
    EXPECT_EQ(pluralIndex("en", -1), 0);
}

} // namespace
} // namespace grumbleton
