/*
 * Defines the gallery screens of the ranking layer. sampleBoard makes a server reply for a chosen
 * board, own rank and number of rows, and showBoard opens the layer on a tab and hands it that
 * reply, so the plain board screens differ only in these arguments. The offline and waiting
 * screens pass no reply and call the layer's own failure or wait method instead. The rewards and
 * player screens start from a filled board and put a further layer over it.
 */
#include "gallery/Gallery.h"
#include "meta/ranking/GameRankingLayer.h"
#include "meta/ranking/GameRankingPlayerInfoLayer.h"
#include "meta/ranking/StandardRankDetailInfoLayer.h"

namespace grumbleton {
namespace {

constexpr const char* kNames[] = {"Barleywick", "Caskbeard",  "Tankardfoot", "Hopshand",
                                  "Emberbrew",  "Flagonwick", "Rookbeard",   "Thistlefoot"};

// The figures step down from row to row, apart from rank3V3Value3, which rises. With rows = 8 the
// last row has rank 8, lordship level 5, lordship value 6730 and PVP score 2260. Up to 13 rows
// work: a fourteenth would make the level 12 - 13, which wraps to 255 in its eight bits. An
// ownRank of 0 stands for a player without a place.
RankAllInfoFromServer sampleBoard(RankBoardKind kind, std::uint32_t ownRank, int rows) {
    RankAllInfoFromServer board{.rankBoardKind = kind,
                                .ownRankPosition = ownRank,
                                .ownLordshipLevel = 3,
                                .ownLordshipValue = 2140,
                                .ownPVPScore = 1880,
                                .own3V3Score = 1210,
                                .rankTailByte1 = 12,
                                .rankTailByte2 = 7};
    for (int i = 0; i < rows; ++i) {
        const auto rank = static_cast<std::uint8_t>(i + 1);
        board.rankRows.add({.rankPlayerID = static_cast<std::uint16_t>(100 + i),
                            .rankNickName = kNames[i % 8],
                            .rankPortraitID = static_cast<std::uint16_t>(1 + i % 6),
                            .rankPosition = rank,
                            .rankLordshipLevel = static_cast<std::uint8_t>(12 - i),
                            .rankLordshipValue = static_cast<std::uint32_t>(9600 - i * 410),
                            .rankLordshipExtra = static_cast<std::uint16_t>(30 - i),
                            .rankLordshipRate = 14.5F - static_cast<float>(i) * 0.7F,
                            .rankPVPScore = static_cast<std::uint32_t>(3100 - i * 120),
                            .rank3V3Score = static_cast<std::uint32_t>(2500 - i * 95),
                            .rank3V3Value2 = 0.72F - static_cast<float>(i) * 0.03F,
                            .rank3V3Value3 = 0.55F + static_cast<float>(i) * 0.02F,
                            .rankKind = kind});
    }
    return board;
}

/// The lobby opens the board, over its dimmed taproom.
GameRankingLayer* showBoard(Harness& stage, int tab, const RankAllInfoFromServer& reply) {
    auto* board = stage.add(GameRankingLayer::create(NodeCallback{}));
    board->setPositionX(-35);
    // The select callback runs for the PVP and team tabs only. It comes before the reply, so that
    // the rows arrive when their own tab is already chosen.
    if (tab != GameRankingLayer::kLordshipTab) {
        board->rankModeSelectCallBackFunc(tab);
    }
    board->updateCurrentSelectedRankingList(reply);
    stage.wait(1);
    return board;
}

const GalleryScreen kLordship("ranking-lordship", [](Harness& stage) {
    showBoard(stage, GameRankingLayer::kLordshipTab, sampleBoard(RankBoardKind::Lordship, 5, 8));
});
const GalleryScreen kPvp("ranking-pvp", [](Harness& stage) {
    showBoard(stage, GameRankingLayer::kPvpTab, sampleBoard(RankBoardKind::PVP, 2, 8));
});
const GalleryScreen kTeams("ranking-3v3", [](Harness& stage) {
    showBoard(stage, GameRankingLayer::kTeamTab, sampleBoard(RankBoardKind::Asynchronous3V3, 0, 3));
});
const GalleryScreen kUnranked("ranking-pvp-unranked", [](Harness& stage) {
    showBoard(stage, GameRankingLayer::kPvpTab, sampleBoard(RankBoardKind::PVP, 0, 2));
});
const GalleryScreen kEmpty("ranking-empty", [](Harness& stage) {
    showBoard(stage, GameRankingLayer::kLordshipTab, sampleBoard(RankBoardKind::Lordship, 0, 0));
});
// Unlike the empty board above, the player has rank 5 here although the reply lists no rows.
const GalleryScreen kAlone("ranking-alone", [](Harness& stage) {
    showBoard(stage, GameRankingLayer::kLordshipTab, sampleBoard(RankBoardKind::Lordship, 5, 0));
});
const GalleryScreen kOffline("ranking-offline", [](Harness& stage) {
    GameRankingLayer* board = stage.add(GameRankingLayer::create(NodeCallback{}));
    board->setPositionX(-35);
    board->playerRequestRankInfoFailure();
    stage.wait(2); // the words at the height of their pulse
});
const GalleryScreen kWaiting("ranking-waiting", [](Harness& stage) {
    GameRankingLayer* board = stage.add(GameRankingLayer::create(NodeCallback{}));
    board->setPositionX(-35);
    board->playerRequestRankWaitGrayLayer();
    stage.wait(1);
});

// Any kind but PVP opens the team tab, so kind has to be PVP or Asynchronous3V3. The rewards layer
// gets a reply with the same values as the board beneath it, the player at rank 7 of 8.
void showRewards(Harness& stage, RankBoardKind kind) {
    GameRankingLayer* board = showBoard(
        stage, kind == RankBoardKind::PVP ? GameRankingLayer::kPvpTab : GameRankingLayer::kTeamTab,
        sampleBoard(kind, 7, 8));
    board->addChild(StandardRankDetailInfoLayer::create(sampleBoard(kind, 7, 8)), 10);
    stage.wait(1);
}

const GalleryScreen kPvpRewards("ranking-rewards-pvp",
                                [](Harness& stage) { showRewards(stage, RankBoardKind::PVP); });
const GalleryScreen kTeamRewards("ranking-rewards-3v3", [](Harness& stage) {
    showRewards(stage, RankBoardKind::Asynchronous3V3);
});

const GalleryScreen kPlayer("ranking-player", [](Harness& stage) {
    const RankAllInfoFromServer board = sampleBoard(RankBoardKind::PVP, 2, 8);
    showBoard(stage, GameRankingLayer::kPvpTab, board);
    // The popup takes the board's first row together with these details, so they repeat its
    // figures: level 12, 9600 points, 30, 14.5, rank 1 and score 3100. A change to the first row
    // in sampleBoard needs the same change here.
    RankModeSinglePlayerDetailInfo details{
        .lordshipLevel = 12,
        .lordshipPoints = 9600,
        .medals = {{1, 1, 1, "2026/11/30"}, {5, 1, 2, "2026/10/02"}},
        .heroCount = 30,
        .averageHeroLevel = 14.5F};
    details.multiPlayerRecord.currentRank = 1;
    details.multiPlayerRecord.currentScore = 3100;
    details.multiPlayerRecord.bestRank = 1;
    details.multiPlayerRecord.bestScore = 3300;
    auto* popup = stage.add(GameRankingPlayerInfoLayer::create(board.rankRows.at(0), details));
    popup->setScale(0.85F);
    stage.wait(1);
});

} // namespace
} // namespace grumbleton
