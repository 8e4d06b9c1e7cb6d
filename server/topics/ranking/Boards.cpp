/*
 * Builds the ranking boards and a player's own place on them, and tells the time by seasons. An
 * account is first reduced to a `Standing`, from which the helpers take eligibility, the value to
 * rank by and the row to send. A board merges the asking player's live account with others loaded
 * page by page from the store, then sorts and ranks them here. The player's own rank is counted by
 * the store instead, so it is told even when the player is below the rows shown.
 */
#include "server/topics/ranking/Boards.h"

#include <algorithm>
#include <limits>

#include "server/Exchange.h"
#include "server/Profile.h"
#include "server/store/AccountStore.h"
#include "server/topics/pvp/Ladder.h"
#include "server/topics/ranking/RankingState.h"
#include "server/topics/threev3/ThreeV3Account.h"

namespace grumbleton::server {
namespace {

// In seconds, as are the times passed to the season functions.
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
/// As long as a season of the 3v3 mode, and in step with it.
constexpr std::int64_t kSeasonSeconds = 28 * kDay;

/// What a board ranks by.
std::int64_t valueOn(RankBoardKind kind, const Standing& standing) {
    switch (kind) {
    case RankBoardKind::Lordship:
        return standing.lordshipPoints;
    case RankBoardKind::PVP:
        return standing.pvpScore;
    case RankBoardKind::Asynchronous3V3:
        return standing.credit;
    default:
        return 0;
    }
}

/// The store's order of the board.
Board storedBoardOf(RankBoardKind kind) {
    switch (kind) {
    case RankBoardKind::PVP:
        return Board::Pvp;
    case RankBoardKind::Asynchronous3V3:
        return Board::Teams;
    default:
        return Board::Lordship;
    }
}

// A player without games has a share of 0, which also avoids dividing by zero.
float shareOf(std::uint32_t won, std::uint32_t all) {
    return all == 0 ? 0 : static_cast<float>(won) / static_cast<float>(all);
}

// The position travels in one byte, so a rank above 255 is sent as 255; a negative score is sent
// as 0, since its field is unsigned.
RankSinglePlayerInfoFromServer rowOf(RankBoardKind kind, const Standing& standing,
                                     std::uint32_t rank) {
    return {.rankPlayerID = standing.player,
            .rankNickName = standing.nickname,
            .rankPortraitID = standing.portraitID,
            .rankPosition = static_cast<std::uint8_t>(std::min<std::uint32_t>(rank, 255)),
            .rankLordshipLevel = standing.lordshipLevel,
            .rankLordshipValue = standing.lordshipPoints,
            .rankLordshipExtra = standing.heroCount,
            .rankLordshipRate = standing.averageHeroLevel,
            .rankPVPScore = static_cast<std::uint32_t>(std::max(standing.pvpScore, 0)),
            .rank3V3Score = standing.credit,
            .rank3V3Value2 = standing.attackShare,
            .rank3V3Value3 = standing.defenceShare,
            .rankKind = kind};
}

} // namespace

Standing standingOf(const GameTables& tables, const Account& account) {
    const PvpStanding& pvp = account.part<PvpStanding>();
    const ThreeV3Account& team = account.part<ThreeV3Account>();
    const Asynchronous3V3PlayerGameInfo& counts = team.statistics;
    Standing standing{
        .player = account.playerID,
        .nickname = account.nickname,
        .portraitID = account.portraitID,
        .lordshipPoints = account.lordshipPoints,
        .lordshipLevel = lordshipOf(tables, account.lordshipPoints).level,
        .heroCount = static_cast<std::uint16_t>(account.heroes.size()),
        .hasPlayedPvp = pvp.tableGames > 0,
        .pvpScore = pvp.score,
        .hasPlayed3V3 = !team.team.empty() || account.part<RankingAccount>().isComputerMade,
        .credit = team.credit,
        .attackShare = shareOf(counts.careerAttackWins, counts.careerAttacks),
        .defenceShare = shareOf(counts.careerDefenceWins, counts.careerDefences)};
    // The average is cut to tenths, not rounded: levels 1, 2 and 2 give 50 / 3 = 16, sent as 1.6.
    // Without heroes it is left as it was.
    std::uint32_t levels = 0;
    for (const auto& [id, hero] : account.heroes) {
        levels += hero.level;
    }
    if (!account.heroes.empty()) {
        // In tenths, as the wire carries it.
        const auto tenths = levels * 10 / static_cast<std::uint32_t>(account.heroes.size());
        standing.averageHeroLevel = static_cast<float>(tenths) / 10;
    }
    return standing;
}

// An account without a nickname is on no board, whatever it has played.
bool isOnBoard(RankBoardKind kind, const Standing& standing) {
    if (standing.nickname.empty()) {
        return false;
    }
    switch (kind) {
    case RankBoardKind::Lordship:
        return true;
    case RankBoardKind::PVP:
        return standing.hasPlayedPvp;
    case RankBoardKind::Asynchronous3V3:
        return standing.hasPlayed3V3;
    default:
        return false;
    }
}

// One more than the number of players the store counts above this one; 0 means not on the board.
std::uint32_t rankOf(Exchange& exchange, RankBoardKind kind) {
    const Standing own = standingOf(exchange.tables(), exchange.account());
    if (!isOnBoard(kind, own)) {
        return 0;
    }
    return exchange.store().countAbove(storedBoardOf(kind), valueOn(kind, own), own.player) + 1;
}

RankAllInfoFromServer boardOf(Exchange& exchange, RankBoardKind kind) {
    RankAllInfoFromServer board{.rankBoardKind = kind};
    const Standing own = standingOf(exchange.tables(), exchange.account());
    std::vector<Standing> ranked;
    // The player's own row comes from the exchange's account, and the store is given the player's
    // id with each page request.
    if (isOnBoard(kind, own)) {
        ranked.push_back(own);
    }
    AccountStore& store = exchange.store();
    std::size_t others = 0;
    // Counts loaded accounts, not ids: one that fails to load is skipped and a further page makes
    // up for it. A page shorter than asked for is the last.
    for (std::size_t offset = 0; others < kBoardRows; offset += kBoardRows) {
        const std::vector<PlayerId> page =
            store.boardPlayers(storedBoardOf(kind), own.player, offset, kBoardRows);
        for (const PlayerId player : page) {
            try {
                ranked.push_back(standingOf(exchange.tables(), store.load(player)));
                ++others;
            } catch (const std::runtime_error&) {
                continue;
            }
        }
        if (page.size() < kBoardRows) {
            break;
        }
    }
    // Highest value first; equal values go by the smaller player id, so that the order is the same
    // each time.
    std::ranges::sort(ranked, [kind](const Standing& a, const Standing& b) {
        const std::int64_t left = valueOn(kind, a);
        const std::int64_t right = valueOn(kind, b);
        return left != right ? left > right : a.player < b.player;
    });
    std::uint32_t rank = 0;
    for (std::size_t place = 0; place < ranked.size() && place < kBoardRows; ++place) {
        // Equal values share a rank and the next value skips ahead: 50, 40, 40, 30 rank 1, 2, 2,
        // 4.
        if (place == 0 || valueOn(kind, ranked[place]) != valueOn(kind, ranked[place - 1])) {
            rank = static_cast<std::uint32_t>(place) + 1;
        }
        board.rankRows.add(rowOf(kind, ranked[place], rank));
    }

    board.ownRankPosition = rankOf(exchange, kind);
    board.ownLordshipLevel = own.lordshipLevel;
    board.ownLordshipValue = own.lordshipPoints;
    board.ownPVPScore = static_cast<std::uint32_t>(std::max(own.pvpScore, 0));
    board.own3V3Score = own.credit;
    const std::int64_t left = seasonSecondsLeft(exchange.now());
    // Whole days, then the whole hours beyond them: 100000 seconds left give 1 and 3.
    board.rankTailByte1 = static_cast<std::uint8_t>(left / kDay);
    board.rankTailByte2 = static_cast<std::uint8_t>(left % kDay / kHour);
    return board;
}

std::int64_t seasonOf(std::int64_t now) {
    return now / kSeasonSeconds;
}

// Runs from a full season down to 1 second: at the exact start of a season it gives all 28 days,
// not 0.
std::int64_t seasonSecondsLeft(std::int64_t now) {
    return kSeasonSeconds - now % kSeasonSeconds;
}

} // namespace grumbleton::server
