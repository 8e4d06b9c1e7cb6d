/*
 * Checks the table's arithmetic without staging a table: card places in a row, the zone under a
 * dropped card, the battle clock and the rotation of special card ids. Each test calls the code
 * directly with plain numbers, and the expected values sit on or next to the limits where the
 * result changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/table/BattleClock.h"
#include "battle/table/cards/CardRows.h"
#include "battle/table/input/DropZone.h"
#include "battle/table/input/SpecialCardPools.h"

namespace grumbleton {
namespace {

using ::testing::ElementsAre;

// Collects the x of every card in a row of this many; the height of the window stays at 768.
std::vector<float> places(ListType row, int count, float windowWidth = 1024) {
    std::vector<float> xs;
    for (int index = 0; index < count; ++index) {
        xs.push_back(cardPlace(row, index, count, 170, {windowWidth, 768}).x);
    }
    return xs;
}

TEST(CardRows, TheHandIsCentredUntilItHasToOverlap) {
    EXPECT_THAT(places(ListTypeHand, 1), ElementsAre(512));
    // Four cards stand 106 apart around the middle, 512. At width 1024 five already start at 268
    // and lose the centre, and twelve run from 268 to 708, 40 apart on average. The wide window
    // still centres five around 896.
    EXPECT_THAT(places(ListTypeHand, 4), ElementsAre(353, 459, 565, 671));
    EXPECT_THAT(places(ListTypeHand, 5), ElementsAre(268, 379, 490, 601, 712));
    EXPECT_EQ(places(ListTypeHand, 12).front(), 268);
    EXPECT_EQ(places(ListTypeHand, 12).back(), 708);
    EXPECT_THAT(places(ListTypeHand, 5, 1792), ElementsAre(684, 790, 896, 1002, 1108));
}

TEST(CardRows, TheCentreSharesItsWidthOnceItIsFull) {
    // Two cards stand 92 apart; seven close up to 74, since 6 steps of 74 fill 290 to 734.
    EXPECT_THAT(places(ListTypeTable, 2), ElementsAre(466, 558));
    EXPECT_THAT(places(ListTypeAreaEffect, 7), ElementsAre(290, 364, 438, 512, 586, 660, 734));
}

TEST(DropZone, TakesTheUpperTableAndTheOvalBelowIt) {
    constexpr OpenZones kStand{.stand = true};
    constexpr OpenZones kSplit{.rage = true, .normal = true};
    // Most cases come in pairs one point apart, one on each side of a limit. The last two hit a
    // place whose zone is not open, and get nothing, not the neighbouring zone.
    const struct {
        engine::Point offset;
        OpenZones open;
        DropZone expected;
    } cases[] = {
        {{500, -99}, kStand, DropZone::Stand},
        {{500, -100}, kStand, DropZone::None},
        {{0, -159}, kStand, DropZone::Stand},
        {{0, -160}, kStand, DropZone::None},
        {{0, 45}, kSplit, DropZone::Rage},
        {{0, 44}, kSplit, DropZone::Normal},
        {{0, 100}, {.normal = true}, DropZone::None},
        {{0, 0}, {.rage = true}, DropZone::None},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(dropZoneAt(test.offset, test.open), test.expected)
            << test.offset.x << ", " << test.offset.y;
    }
}

TEST(BattleClock, TimeAwayBorrowsFromTheMinutesAndStopsAtZero) {
    // 605 seconds less 70 is 535, or 08:55; less 175 is 360, not yet low. One tick makes 359,
    // which is low. A negative skip changes nothing, and at zero tick() returns false.
    BattleClock clock(10 * 60 + 5);
    clock.skip(70);
    EXPECT_EQ(clock.text(), "08:55");
    clock.skip(175);
    EXPECT_FALSE(clock.isRunningLow());
    EXPECT_TRUE(clock.tick());
    EXPECT_TRUE(clock.isRunningLow());
    clock.skip(-30);
    EXPECT_EQ(clock.text(), "05:59");
    clock.skip(9999);
    EXPECT_FALSE(clock.tick());
    EXPECT_EQ(clock.text(), "00:00");
}

TEST(SpecialCardPools, EachKindGoesRoundItsTwelveIds) {
    SpecialCardPools pools;
    EXPECT_EQ(pools.next(ROB), 10014);
    std::vector<int> bashes;
    // Thirteen draws, one more than the round, show the first id coming back. The other kind keeps
    // its own place meanwhile.
    for (int use = 0; use < 13; ++use) {
        bashes.push_back(pools.next(BASH));
    }
    EXPECT_THAT(bashes, ElementsAre(30, 63, 46, 79, 62, 16, 78, 32, 31, 48, 47, 64, 30));
    EXPECT_EQ(pools.next(ROB), 10047);
}

} // namespace
} // namespace grumbleton
