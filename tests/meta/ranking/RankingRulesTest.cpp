/*
 * Checks the ranking's small calculations directly, then the look of its rows, reward list and
 * footer in eight languages, without a server. The first tests call plain functions for row
 * positions, reward bands, bonus and badge text. The later ones build a node from a hand-made
 * server answer, let it settle and measure the texts as drawn. They switch the language before
 * creating the node, because its texts are taken from the language in force.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/GameManualLanguageTextInfo.h"
#include "data/StandingTable.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/labels/SharedScale.h"
#include "meta/ranking/GameRankingBoard.h"
#include "meta/ranking/GameRankingLayer.h"
#include "meta/ranking/RankingRules.h"
#include "meta/ranking/StandardRankDetailInfoLayer.h"
#include "support/GameTest.h"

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
    // Index 0 is the lowest row and the pitch is 110 - 4 = 106. Three rows therefore stand at 108,
    // 214 and 320, half a pitch below the 373 that the top of four full rows would have.
    EXPECT_FLOAT_EQ(rankRowY(0, 3, kRow), 55 + (kRow - 4) * 0.5F);
    // Five rows fill from the bottom place up.
    EXPECT_FLOAT_EQ(rankRowY(0, 5, kRow), 55);
    // With more than four rows nothing is shifted: the lowest stands at 55 and the fifth at 55 +
    // 106 * 4 = 479.
    EXPECT_FLOAT_EQ(rankRowY(4, 5, kRow), 55 + (kRow - 4) * 4);
}

TEST(RankingRulesTest, EachRankBelongsToOneBand) {
    // A maximum of 0 has two meanings. Within the table it makes a band of one rank, so band(3, 0)
    // holds 3 and not 4; in the last band it means no upper end, so band(51, 0) holds 500.
    const std::vector<GameStandardRankingRewardInfo> bands{band(1, 1),  band(2, 2),   band(3, 0),
                                                           band(4, 10), band(11, 50), band(51, 0)};
    const auto holders = [&](int rank) {
        std::vector<int> found;
        for (int i = 0; i < static_cast<int>(bands.size()); ++i) {
            // The index and the number of bands are passed along because a record alone cannot
            // tell whether it is the last one.
            if (bandHoldsRank(bands[i], i, static_cast<int>(bands.size()), rank)) {
                found.push_back(i);
            }
        }
        // Collecting all holders rather than stopping at the first shows overlaps as well as gaps.
        // Rank 0, a player without a place, must find none.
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
    // 99 * 15 / 100 is 14.85, which is cut to 14 and not rounded to 15.
    EXPECT_EQ(seasonRewardBonus(15, 99), 14);
    EXPECT_EQ(seasonRewardBonus(0, 1000), 0);
    EXPECT_EQ(rankBadgeText(0), "--");
    EXPECT_EQ(rankBadgeText(3), " ");
    EXPECT_EQ(rankBadgeText(4), "4");
}

using RankingRowTest = GameTest;

// A row's rates and average level take the decimal mark and the percent sign of the language,
// and its labels the language's colon.
TEST_F(RankingRowTest, RatesAndLevelsAreWrittenAsTheLanguageWritesNumbers) {
    const struct {
        const char* language;
        const char* join;
        const char* attacks;
        const char* defences;
        const char* level;
    } cases[] = {
        {"en", ": ", "64.6%", "0.0%", "12.5"},
        {"ch", "\uff1a", "64.6%", "0.0%", "12.5"},
        {"de", ": ", "64,6%", "0,0%", "12,5"},
        {"fra", "\u00a0: ", "64,6\u00a0%", "0,0\u00a0%", "12,5"},
        {"es", ": ", "64,6%", "0,0%", "12,5"},
        {"it", ": ", "64,6%", "0,0%", "12,5"},
        {"ned", ": ", "64,6%", "0,0%", "12,5"},
        {"ru", ": ", "64,6%", "0,0%", "12,5"},
    };
    for (const auto& each : cases) {
        switchLanguage(each.language);
        // The value for defences is not given and so is zero, which makes the row show 0.0% beside
        // the 64.6% of 0.646.
        auto* team = add(GameRankingSinglePlayerSprite::create(
            RankSinglePlayerInfoFromServer{.rankNickName = "Ragna",
                                           .rank3V3Value2 = 0.646F,
                                           .rankKind = RankBoardKind::Asynchronous3V3}));
        EXPECT_THAT(
            visibleTexts(team),
            testing::IsSupersetOf({testing::EndsWith(each.join + std::string(each.attacks)),
                                   testing::EndsWith(each.join + std::string(each.defences))}))
            << each.language;
        auto* lordship = add(GameRankingSinglePlayerSprite::create(
            RankSinglePlayerInfoFromServer{.rankNickName = "Ragna",
                                           .rankLordshipRate = 12.5F,
                                           .rankKind = RankBoardKind::Lordship}));
        EXPECT_THAT(visibleTexts(lordship), testing::Contains(testing::EndsWith(each.level)))
            << each.language;
    }
}

// The reward list's headings stand inside the rim of the list below them, clear of each other,
// in every language: a long one, as the Italian rank's, shrinks within its column.
TEST_F(RankingRowTest, TheRewardListsHeadingsKeepInsideTheListsRim) {
    for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
        switchLanguage(language);
        for (const RankBoardKind kind : {RankBoardKind::PVP, RankBoardKind::Asynchronous3V3}) {
            auto* list = add(StandardRankDetailInfoLayer::create(
                RankAllInfoFromServer{.rankBoardKind = kind, .ownRankPosition = 7}));
            wait(1);
            const Node* rim = findByPicture("ui_frame_style_01f.png", list->getPanel());
            ASSERT_NE(rim, nullptr);
            const Rect inside = rim->getWorldBoundingBox();
            std::vector<Rect> headings;
            for (const Node* child : list->getPanel()->getChildren()) {
                if (const auto* label = dynamic_cast<const ExLabelBMFont*>(child)) {
                    // Measures the letters as drawn, since a label's own box may be larger than
                    // what the player sees.
                    const Rect letters = lettersOf(*label);
                    EXPECT_GE(letters.minX(), inside.minX() + 4)
                        << language << ' ' << label->getString();
                    EXPECT_LE(letters.maxX(), inside.maxX() - 4)
                        << language << ' ' << label->getString();
                    // Each heading is compared with those before it, which covers every pair once.
                    for (const Rect& other : headings) {
                        EXPECT_FALSE(letters.intersects(other))
                            << language << ' ' << label->getString();
                    }
                    headings.push_back(letters);
                }
            }
            // The count keeps the loop above from passing for want of labels: three columns for
            // PVP, two for the team board.
            EXPECT_EQ(headings.size(), kind == RankBoardKind::PVP ? 3U : 2U) << language;
            list->removeFromParent();
        }
    }
}

// A board on which the player earns nothing yet says in its footer how to, in every language at
// most of its size: a long sentence would shrink to small letters beside the purse.
TEST_F(RankingRowTest, TheFooterOfAPlayerWithoutARewardKeepsMostOfItsSize) {
    for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
        switchLanguage(language);
        auto* board = add(GameRankingLayer::create(NodeCallback{}));
        // The tab is chosen before the answer is handed over, because the update goes to the board
        // selected at that moment.
        board->rankModeSelectCallBackFunc(GameRankingLayer::kPvpTab);
        // Position 0 stands for a player without a place. The one row belongs to somebody else, so
        // the list itself is not empty.
        RankAllInfoFromServer unranked{.rankBoardKind = RankBoardKind::PVP, .ownRankPosition = 0};
        unranked.rankRows.add({.rankNickName = "Barleywick",
                               .rankPosition = 1,
                               .rankPVPScore = 3100,
                               .rankKind = RankBoardKind::PVP});
        board->updateCurrentSelectedRankingList(unranked);
        wait(1);
        const std::string& advice = languageText().getGameRankingLayerAllTextInfo()[33];
        const auto* words = dynamic_cast<const LabelBMFont*>(
            findByText(advice, board->getFooter(RankBoardKind::PVP)));
        // Null when the sentence is absent and also when it is not a bitmap label, whose scale
        // could not be measured.
        ASSERT_NE(words, nullptr) << language;
        // The limit is 0.75 * 15 / 14, about 0.80 of the font's own size.
        EXPECT_GE(drawnScale(*words), 0.75F * 15 / 14) << language << ' ' << advice;
        board->removeFromParent();
    }
}

} // namespace
} // namespace grumbleton
