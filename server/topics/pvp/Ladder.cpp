/*
 * Keeps a player's PvP record: it turns the outcome of a finished game into score, streaks and
 * counts per role, and ranks players by score. countGame does the settling on a PvpStanding and
 * takes its score change from scoreChange; countRankDuel keeps a separate run of lives and
 * victories that leaves the score alone. describe names the standing's fields for its document.
 * Ladder holds its own map of scores, which countGame does not touch, so a new score counts in
 * rankOf only after update, and noteRank then takes the resulting rank.
 */
#include "server/topics/pvp/Ladder.h"

#include <algorithm>

#include "server/store/Document.h"

namespace grumbleton::server {
namespace {

// These are sizes without a sign; scoreChange makes the loss and the escape negative.
constexpr std::int32_t kWinPoints = 12;
constexpr std::int32_t kLossPoints = 6;
constexpr std::int32_t kEscapePoints = 18;
constexpr std::uint8_t kRunLives = 3;

// Other modes, duels among them, change no score and do not count as table games.
bool isLadderMode(GameRoomMode mode) {
    return mode == GameRoomMode::FivePlayers || mode == GameRoomMode::SevenPlayers ||
           mode == GameRoomMode::EightPlayers || mode == GameRoomMode::Custom;
}

} // namespace

void describe(Document& field, PvpStanding& standing) {
    field("score", standing.score);
    field("bestScore", standing.bestScore);
    field("bestRank", standing.bestRank);
    field("wins", standing.wins);
    field("losses", standing.losses);
    field("escapes", standing.escapes);
    field("streak", standing.streak);
    field("bestStreak", standing.bestStreak);
    field("duelStreak", standing.duelStreak);
    field("runLives", standing.runLives);
    field("runVictories", standing.runVictories);
    field("runStreak", standing.runStreak);
    field("gamesSettled", standing.gamesSettled);
    field("lastSettledGame", standing.lastSettledGame);
    field("roomWins", standing.roomWins);
    field("roomLosses", standing.roomLosses);
    field("roomEscapes", standing.roomEscapes);
    field("duelWins", standing.duelWins);
    field("duelLosses", standing.duelLosses);
    field("duelEscapes", standing.duelEscapes);
    // A document from before this count held the duels among the games settled: the rest are its
    // table games, the games with the computer alone with them, as they stood on the board then.
    if (field.isReading()) {
        // This has to follow the reading of gamesSettled and the duel counts, and to come before
        // the tableGames field, so that a stored count can replace the derived one. With 10 games
        // settled and 3 duels it gives 7; a negative difference becomes 0.
        std::int64_t duels = 0;
        for (const auto* counts :
             {&standing.duelWins, &standing.duelLosses, &standing.duelEscapes}) {
            for (const std::uint16_t count : *counts) {
                duels += count;
            }
        }
        standing.tableGames =
            static_cast<std::uint32_t>(std::max<std::int64_t>(0, standing.gamesSettled - duels));
    }
    field("tableGames", standing.tableGames);
}

std::int32_t scoreChange(GameRoomMode mode, Outcome outcome, std::int32_t scoreBefore) {
    if (!isLadderMode(mode)) {
        return 0;
    }
    switch (outcome) {
    case Outcome::Won:
        return kWinPoints;
    case Outcome::Lost:
        // A loss takes no more than the player has, so it cannot push a score below zero: from 4
        // points it costs 4, from 0 nothing.
        return -std::min(kLossPoints, std::max(scoreBefore, 0));
    case Outcome::Fled:
        return -std::min(kEscapePoints, std::max(scoreBefore, 0));
    }
    return 0;
}

namespace {

constexpr std::size_t kRoomRoles = 4;
constexpr std::size_t kDuelRoles = 2;

/// Entry 0 of a duel's record is the guard's, entry 1 the intruder's.
std::optional<std::size_t> roleIndex(GameRoomMode mode, GameRole role) {
    // A role without an entry gives nullopt; countGame then skips the record per role but still
    // settles the rest.
    if (mode == GameRoomMode::OneVersusOne) {
        if (role == GameRoleGuard || role == GameRoleIntruder) {
            return role == GameRoleGuard ? 0 : 1;
        }
        return std::nullopt;
    }
    if (role < kRoomRoles) {
        return static_cast<std::size_t>(role);
    }
    return std::nullopt;
}

// The index must be below size. The vector grows with zeros when it is short, even when empty, and
// is never cut.
void countIn(std::vector<std::uint16_t>& counts, std::size_t size, std::size_t index) {
    counts.resize(std::max(counts.size(), size));
    ++counts[index];
}

ArrayList<GameWinRataInfo> recordsOf(const std::vector<std::uint16_t>& wins,
                                     const std::vector<std::uint16_t>& losses,
                                     const std::vector<std::uint16_t>& escapes, std::size_t roles) {
    // A vector may be shorter than the number of roles, since countIn grows only the one it counts
    // in; missing entries read as 0.
    const auto at = [](const std::vector<std::uint16_t>& counts, std::size_t index) {
        return index < counts.size() ? counts[index] : std::uint16_t{0};
    };
    ArrayList<GameWinRataInfo> records;
    for (std::size_t role = 0; role < roles; ++role) {
        records.add({at(wins, role), at(losses, role), at(escapes, role)});
    }
    return records;
}

} // namespace

ArrayList<GameWinRataInfo> roomRecords(const PvpStanding& standing) {
    return recordsOf(standing.roomWins, standing.roomLosses, standing.roomEscapes, kRoomRoles);
}

ArrayList<GameWinRataInfo> duelRecords(const PvpStanding& standing) {
    return recordsOf(standing.duelWins, standing.duelLosses, standing.duelEscapes, kDuelRoles);
}

std::int32_t countGame(PvpStanding& standing, GameRoomMode mode, Outcome outcome, GameRole role) {
    if (const auto index = roleIndex(mode, role)) {
        const bool isDuel = mode == GameRoomMode::OneVersusOne;
        const std::size_t roles = isDuel ? kDuelRoles : kRoomRoles;
        switch (outcome) {
        case Outcome::Won:
            countIn(isDuel ? standing.duelWins : standing.roomWins, roles, *index);
            break;
        case Outcome::Lost:
            countIn(isDuel ? standing.duelLosses : standing.roomLosses, roles, *index);
            break;
        case Outcome::Fled:
            countIn(isDuel ? standing.duelEscapes : standing.roomEscapes, roles, *index);
            break;
        }
    }
    // The change depends on the score before the game, so it is taken first. Fleeing with 10
    // points gives -10, not -18, and that real change is what the caller gets back.
    const std::int32_t change = scoreChange(mode, outcome, standing.score);
    standing.score += change;
    standing.bestScore = std::max(standing.bestScore, standing.score);
    ++standing.gamesSettled;
    if (isLadderMode(mode)) {
        ++standing.tableGames;
    }
    const bool won = outcome == Outcome::Won;
    if (won) {
        ++standing.wins;
        ++standing.streak;
        standing.bestStreak = std::max(standing.bestStreak, standing.streak);
    } else {
        // An escape counts apart from the losses but ends the streak just the same.
        ++(outcome == Outcome::Fled ? standing.escapes : standing.losses);
        standing.streak = 0;
    }
    // Games of other modes leave the duel streak as it stands.
    if (mode == GameRoomMode::OneVersusOne) {
        standing.duelStreak = won ? standing.duelStreak + 1 : 0;
    }
    return change;
}

void countRankDuel(PvpStanding& standing, bool won) {
    // A spent run is renewed only when the next duel is counted, so its victories stay readable
    // until then. This also keeps the decrement below from starting at 0. After two wins and three
    // losses the run shows 2 victories and no lives; another win makes it 3 lives and 1 victory.
    if (standing.runLives == 0) {
        standing.runLives = kRunLives;
        standing.runVictories = 0;
        standing.runStreak = 0;
    }
    if (won) {
        ++standing.runVictories;
        ++standing.runStreak;
    } else {
        --standing.runLives;
        standing.runStreak = 0;
    }
}

void Ladder::update(PlayerId player, std::int32_t score) {
    scores_[player] = score;
}

// The rank is one more than the number of strictly higher scores, so equals share it: 30, 20, 20,
// 10 rank 1, 2, 2, 4. A player without a score gets 0. Each call goes through all the scores.
std::uint32_t Ladder::rankOf(PlayerId player) const {
    const auto found = scores_.find(player);
    if (found == scores_.end()) {
        return 0;
    }
    const auto higher = std::ranges::count_if(
        scores_, [&](const auto& entry) { return entry.second > found->second; });
    return static_cast<std::uint32_t>(higher) + 1;
}

void noteRank(PvpStanding& standing, std::uint32_t rank) {
    // Lower is better, and 0 means no rank on either side: it never replaces a best rank, and any
    // real rank replaces it.
    if (rank != 0 && (standing.bestRank == 0 || rank < standing.bestRank)) {
        standing.bestRank = rank;
    }
}

} // namespace grumbleton::server
