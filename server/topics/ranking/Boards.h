#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/RankingRecords.h"
#include "server/store/Account.h"

namespace grumbleton {
class GameTables;
}

namespace grumbleton::server {

class Exchange;

/// What the boards need of one account.
struct Standing {
    PlayerId player = 0;
    std::string nickname;
    std::uint16_t portraitID = 0;
    std::uint32_t lordshipPoints = 0;
    std::uint8_t lordshipLevel = 0;
    std::uint16_t heroCount = 0;
    float averageHeroLevel = 0;
    bool hasPlayedPvp = false;
    std::int32_t pvpScore = 0;
    bool hasPlayed3V3 = false;
    std::uint32_t credit = 0;
    float attackShare = 0;  ///< Attacks won, from 0 to 1.
    float defenceShare = 0; ///< Defences won.
};

/// The rows that a board lists; everyone else still has a rank.
inline constexpr std::size_t kBoardRows = 50;

Standing standingOf(const GameTables& tables, const Account& account);

/// Whether the player is ranked on the board at all: the lordship board ranks everyone with a
/// nickname, the others those who have played the mode.
bool isOnBoard(RankBoardKind kind, const Standing& standing);

/// The asker's rank, with this exchange's edits: 1 for the best, and players with equal values
/// share a place. 0 for one who is not on the board.
std::uint32_t rankOf(Exchange& exchange, RankBoardKind kind);

/// The board as the asker sees it, its best rows first. The footer's two numbers are the days and
/// hours left in the season. A damaged record is left out rather than taking the board down.
RankAllInfoFromServer boardOf(Exchange& exchange, RankBoardKind kind);

/// Seasons of the boards, counted from 1970.
std::int64_t seasonOf(std::int64_t now);
std::int64_t seasonSecondsLeft(std::int64_t now);

} // namespace grumbleton::server
