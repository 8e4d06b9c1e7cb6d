#include <gtest/gtest.h>

#include "data/StandingTable.h"
#include "meta/ranking/RankingRules.h"

namespace grumbleton {
namespace {

GameStandardRankingRewardInfo band(int min, int max) {
    GameStandardRankingRewardInfo record;
    record.setRankingRangeMin(min);
    record.setRankingRangeMax(max);
    return record;
}

TEST(RankingRulesTest, ShortListsHangFromTheTopOfAFourRowWindow) {
    constexpr float kRow = 110;
    // Three rows: the best one sits half a pitch below the top of the window.
    EXPECT_FLOAT_EQ(rankRowY(2, 3, kRow) - rankRowY(0, 3, kRow), (kRow - 4) * 2);
    EXPECT_FLOAT_EQ(rankRowY(0, 3, kRow), 55 + (kRow - 4) * 0.5F);
    // Five rows fill from the bottom place up.
    EXPECT_FLOAT_EQ(rankRowY(0, 5, kRow), 55);
    EXPECT_FLOAT_EQ(rankRowY(4, 5, kRow), 55 + (kRow - 4) * 4);
}

TEST(RankingRulesTest, EachRankBelongsToOneBand) {
    const std::vector<GameStandardRankingRewardInfo> bands{band(1, 1),  band(2, 2),   band(3, 0),
                                                           band(4, 10), band(11, 50), band(51, 0)};
    const auto holders = [&](int rank) {
        std::vector<int> found;
        for (int i = 0; i < static_cast<int>(bands.size()); ++i) {
            if (bandHoldsRank(bands[i], i, static_cast<int>(bands.size()), rank)) {
                found.push_back(i);
            }
        }
        return found;
    };
    const struct {
        int rank;
        std::vector<int> bands;
    } cases[] = {{1, {0}}, {3, {2}}, {4, {3}}, {7, {3}}, {50, {4}}, {51, {5}}, {500, {5}}, {0, {}}};
    for (const auto& [rank, expected] : cases) {
        EXPECT_EQ(holders(rank), expected) << "rank " << rank;
    }
}

TEST(RankingRulesTest, TheEventBonusIsCutToAWholeNumber) {
    EXPECT_EQ(seasonRewardBonus(15, 99), 14);
    EXPECT_EQ(seasonRewardBonus(0, 1000), 0);
    EXPECT_EQ(rankBadgeText(0), "--");
    EXPECT_EQ(rankBadgeText(3), " ");
    EXPECT_EQ(rankBadgeText(4), "4");
}

} // namespace
} // namespace grumbleton
