/*
 * Checks the gold and the credit at stake in a 3v3 fight against worked figures, including the
 * upper and lower ends.
 */
#include <gtest/gtest.h>

#include "data/Asynchronous3V3Credit.h"

namespace grumbleton {
namespace {

TEST(Asynchronous3V3CreditTest, WinGoldGrowsAsTheCreditsComeCloserAndStopsAt500) {
    struct Case {
        std::uint32_t own, opponent, gold;
    };
    for (const Case& fight : {
             Case{0, 0, 0},        // Nothing to divide by: nothing to win.
             Case{0, 100, 10},     // ⌈100 × 0.1⌉
             Case{100, 120, 129},  // 100 + ⌈120 × (0.1 + 0.3 × 100 / 220)⌉
             Case{200, 200, 250},  // 200 + ⌈200 × 0.25⌉
             Case{300, 1000, 470}, // 300 + ⌈1000 × (0.1 + 0.3 × 300 / 1300)⌉
             Case{480, 480, 500},  // 480 + 120, at most 500
         }) {
        EXPECT_EQ(asynchronous3V3WinGold(fight.own, fight.opponent), fight.gold)
            << fight.own << " against " << fight.opponent;
    }
    // The defence has a rate of its own: 41 adds 10 here, where the formula above would add 13.
    // The limit of 500 still holds.
    EXPECT_EQ(asynchronous3V3WinGoldAfterDefence(100, 41), 110U);
    EXPECT_EQ(asynchronous3V3WinGoldAfterDefence(450, 400), 500U);
}

TEST(Asynchronous3V3CreditTest, BeatingAStrongerTeamTakesMoreCredit) {
    // Equal credits stake 20, and 200 more on the opponent's side make it 30.
    EXPECT_EQ(asynchronous3V3CreditStake(100, 100), 20);
    EXPECT_EQ(asynchronous3V3CreditStake(100, 300), 30);
    EXPECT_EQ(asynchronous3V3CreditStake(100, 2000), 40);
    EXPECT_EQ(asynchronous3V3CreditStake(2000, 0), 5);
}

} // namespace
} // namespace grumbleton
