#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/ArrayList.h"
#include "model/GameEnums.h"
#include "model/StatisticsRecords.h"

#include "model/ModeEnums.h"
#include "server/store/Account.h"

namespace grumbleton::server {

class Document;

/// How a seat's game ended for the ladder.
enum class Outcome : std::uint8_t { Lost = 1, Won = 2, Fled = 0 };

/// The player's standing in games against people.
struct PvpStanding {
    std::int32_t score = 0;
    std::int32_t bestScore = 0;
    std::uint32_t bestRank = 0; ///< 0 until the player has a rank.
    std::uint16_t wins = 0;
    std::uint16_t losses = 0;
    std::uint16_t escapes = 0;
    std::uint16_t streak = 0; ///< Games won in a row, in any mode.
    std::uint16_t bestStreak = 0;
    std::uint16_t duelStreak = 0; ///< Free duels won in a row.
    /// The run of rank duels: lives left, games won, and each game's result.
    std::uint8_t runLives = 0;
    std::uint8_t runVictories = 0;
    std::uint8_t runStreak = 0;
    std::uint32_t gamesSettled = 0; ///< Every game settled, duels and games with the computer too.
    /// The games that the score counts: those at a table with other people, not duels. A player
    /// is on the table board and the ladder from the first of them.
    std::uint32_t tableGames = 0;
    /// Games won, lost and escaped by role: the lord, guard, traitor and intruder in the rooms, the
    /// guard and the intruder in duels.
    std::vector<std::uint16_t> roomWins, roomLosses, roomEscapes;
    std::vector<std::uint16_t> duelWins, duelLosses, duelEscapes;
    /// The newest game that was settled for this player, so that none is settled twice.
    std::uint64_t lastSettledGame = 0;
};

void describe(Document& field, PvpStanding& standing);

/// What a game against people changes in the score: a win gains, a loss and more so an escape
/// cost, and the score never goes below zero. Duels change nothing, and neither does a game that
/// is given mode None: a match that found nobody but the computer.
std::int32_t scoreChange(GameRoomMode mode, Outcome outcome, std::int32_t scoreBefore);

/// Counts one settled game, as a table game when the score counts its mode. Returns the change of
/// score, which is what the settlement carries.
std::int32_t countGame(PvpStanding& standing, GameRoomMode mode, Outcome outcome,
                       GameRole role = GameRoleNone);

/// The record by role as a seat record and the player's statistics carry it.
ArrayList<GameWinRataInfo> roomRecords(const PvpStanding& standing);
ArrayList<GameWinRataInfo> duelRecords(const PvpStanding& standing);

/// The players' scores, highest first, as the server has seen them; a rank is a place in it.
class Ladder {
public:
    void update(PlayerId player, std::int32_t score);
    /// 1 for the top; 0 for a player who is not on it.
    std::uint32_t rankOf(PlayerId player) const;

private:
    std::map<PlayerId, std::int32_t> scores_;
};

/// Keeps the best rank: a rank of 0 means none and changes nothing, and a smaller number is
/// better.
void noteRank(PvpStanding& standing, std::uint32_t rank);

/// Counts a rank duel in the run, which starts with three lives and ends when none is left.
void countRankDuel(PvpStanding& standing, bool won);

} // namespace grumbleton::server
