/*
 * Checks the ladder's arithmetic directly on values, with no server or connection. Each test
 * starts from a fresh PvpStanding and feeds it through countGame, noteRank or countRankDuel, which
 * change it in place, so the expected numbers depend on the order of the calls. The last part of
 * the rank test also reads places back from a Ladder of its own.
 */
#include <gmock/gmock.h>

#include "server/topics/pvp/Ladder.h"

namespace grumbleton::server {
namespace {

TEST(LadderTest, ScoresStreaksAndEscapesFollowEachGame) {
    const struct {
        GameRoomMode mode;
        Outcome outcome;
        std::int32_t change;
        std::int32_t score;
        std::int32_t best;
    } kGames[] = {
        {GameRoomMode::FivePlayers, Outcome::Won, 12, 12, 12},
        {GameRoomMode::Custom, Outcome::Won, 12, 24, 24},
        {GameRoomMode::SevenPlayers, Outcome::Lost, -6, 18, 24},
        {GameRoomMode::EightPlayers, Outcome::Fled, -18, 0, 24},
        {GameRoomMode::FivePlayers, Outcome::Fled, 0, 0, 24}, // never below zero
        {GameRoomMode::OneVersusOne, Outcome::Won, 0, 0, 24}, // duels leave the score
    };
    // One standing runs through the whole table, so each row's score is a running total: 12, 24,
    // 18, then 18 - 18 = 0. A second escape at 0 reports a change of 0, not -18.
    PvpStanding standing;
    for (const auto& game : kGames) {
        EXPECT_EQ(countGame(standing, game.mode, game.outcome), game.change);
        EXPECT_EQ(standing.score, game.score);
        EXPECT_EQ(standing.bestScore, game.best);
    }
    EXPECT_EQ(standing.wins, 3);
    EXPECT_EQ(standing.losses, 1);
    EXPECT_EQ(standing.escapes, 2);
    // The first two wins make the best streak. The loss and the escapes end it, and the duel won
    // last starts again at 1, although it leaves the score alone.
    EXPECT_EQ(standing.bestStreak, 2);
    EXPECT_EQ(standing.streak, 1);
    EXPECT_EQ(standing.duelStreak, 1);
    EXPECT_EQ(standing.gamesSettled, 6U);
}

TEST(LadderTest, TheRecordIsKeptByRole) {
    PvpStanding standing;
    countGame(standing, GameRoomMode::FivePlayers, Outcome::Won, GameRoleTraitor);
    countGame(standing, GameRoomMode::Custom, Outcome::Fled, GameRoleTraitor);
    countGame(standing, GameRoomMode::SevenPlayers, Outcome::Lost, GameRoleLord);
    countGame(standing, GameRoomMode::OneVersusOne, Outcome::Won, GameRoleIntruder);
    countGame(standing, GameRoomMode::OneVersusOne, Outcome::Won, GameRoleLord); // no such duel
    // Each entry reads wins, losses, escapes, and its place in the list stands for a role: the
    // lord's loss is first, the traitor's win and escape third.
    EXPECT_THAT(roomRecords(standing),
                testing::ElementsAre(GameWinRataInfo{0, 1, 0}, GameWinRataInfo{},
                                     GameWinRataInfo{1, 0, 1}, GameWinRataInfo{}));
    EXPECT_THAT(duelRecords(standing),
                testing::ElementsAre(GameWinRataInfo{}, GameWinRataInfo{1, 0, 0}));
}

TEST(LadderTest, RankZeroIsNoRankAndTheBestIsTheSmallest) {
    PvpStanding standing;
    // Zero must be skipped both as the starting value and as a later report: the best goes 7, 7,
    // 7, 7, 3, 3, where a plain minimum would stay at 0.
    for (const std::uint32_t rank : {0U, 7U, 0U, 9U, 3U, 0U}) {
        noteRank(standing, rank);
    }
    EXPECT_EQ(standing.bestRank, 3U);

    Ladder ladder;
    EXPECT_EQ(ladder.rankOf(1), 0U);
    ladder.update(1, 30);
    ladder.update(2, 50);
    ladder.update(3, 30);
    EXPECT_EQ(ladder.rankOf(2), 1U);
    // Players 1 and 3 tie on 30 and share the place behind player 2.
    EXPECT_EQ(ladder.rankOf(1), 2U);
    EXPECT_EQ(ladder.rankOf(3), 2U);
}

TEST(LadderTest, ARankRunHasThreeLives) {
    PvpStanding standing;
    // The three losses take the lives from 3 to 0, and the wins between them give none back.
    for (const bool won : {true, true, false, true, false, false}) {
        countRankDuel(standing, won);
    }
    EXPECT_EQ(standing.runLives, 0);
    EXPECT_EQ(standing.runVictories, 3);
    countRankDuel(standing, true);
    EXPECT_EQ(standing.runLives, 3) << "a new run";
    EXPECT_EQ(standing.runVictories, 1);
}

} // namespace
} // namespace grumbleton::server
