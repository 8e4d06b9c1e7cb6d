/*
 * Books the outcome of a networked game. settleNetworkedGame matches the server's entries to the
 * room's seats, writes results and gains into a copy of the seat records and stores that copy back
 * at the end. For the local player's entry it also updates the profile, and `standard` decides
 * whether the best standing or the 1v1 count is kept.
 */
#include "modes/pvp/PvpResults.h"

#include <algorithm>

#include "app/AccountImport.h"
#include "base/Log.h"
#include "data/Economy.h"
#include "data/GameConfigDataManage.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/Lookup.h"
#include "data/PlayerInfo.h"

namespace grumbleton {
namespace {

constexpr std::size_t kGuardSide = 0;
// Also the last index of the record, which the filling loop below relies on.
constexpr std::size_t kIntruderSide = 1;

} // namespace

void countOneVersusOneGame(PlayerInfo& player, GameRole role, OneVersusOneOutcome outcome) {
    std::size_t side = 0;
    if (role == GameRoleGuard) {
        side = kGuardSide;
    } else if (role == GameRoleIntruder) {
        side = kIntruderSide;
    } else {
        return;
    }
    ArrayList<GameWinRataInfo> record = player.getSpecial1V1FreeModeInfo();
    // A new player's list may be empty; it is filled up to two entries, so that index 1 exists and
    // a guard's first game still leaves the intruder a place.
    while (record.size() <= kIntruderSide) {
        record.add(GameWinRataInfo{});
    }
    GameWinRataInfo& entry = record.at(side);
    switch (outcome) {
    case OneVersusOneOutcome::Win:
        ++entry.wins;
        break;
    case OneVersusOneOutcome::Loss:
        ++entry.losses;
        break;
    case OneVersusOneOutcome::Escape:
        ++entry.escapes;
        break;
    }
    // The counts survive the clearing because `record` is a copy. The setter takes one entry at a
    // time, so they go back in index order, guard first.
    player.clearCurrentPlayerWinLoseEscapeInfo(GameRoomMode::None,
                                               PVPModeSelectRoomType::OneVersusOneFree);
    for (const GameWinRataInfo& each : record) {
        player.setSpecial1V1FreeModeInfo(each);
    }
}

void keepBestStanding(PlayerInfo& player, std::uint32_t rank, std::int32_t change) {
    const std::uint32_t best = player.getPvpMultiplayerModeHistoryHighestRank();
    // A smaller rank is better and a stored 0 means none yet: with best 12, rank 8 is stored and
    // rank 0 changes nothing; with best 0, rank 50 is stored.
    if (rank != 0 && (best == 0 || rank < best)) {
        player.setPvpMultiplayerModeHistoryHighestRank(rank);
    }
    // Added in 64 bits so that a negative change cannot wrap. With a score of 1200, a change of 30
    // and a best of 1210, 1230 is stored.
    const std::int64_t score =
        static_cast<std::int64_t>(player.getCurrentStandardModePlayerScore()) + change;
    // A game that lost points never sets a best, even if the remaining score is above the stored
    // one.
    if (change > 0 && score > player.getPvpMultiplayerModeHistoryHighestIntegral()) {
        player.setPvpMultiplayerModeHistoryHighestIntegral(static_cast<std::uint32_t>(score));
    }
}

std::uint32_t rewardTotal(const ArrayList<RewardAmountInfo>& rewards) {
    std::uint32_t total = 0;
    for (const RewardAmountInfo& reward : rewards) {
        total += reward.amount;
    }
    return total;
}

ArrayList<SettledPlayer> settleNetworkedGame(
    const ArrayList<SinglePlayerGamePVPModeWinOrLoseInfo>& results,
    const ArrayList<GameSingleHeroGotExpInfo>& heroes, const LordshipProgress& lordship,
    bool standard, GameConfigDataManage& data) {
    GameRoomAllPlayerInfo& room = *data.getGameRoomAllPlayerInfoObjectPtr();
    PlayerInfo& player = *data.getPlayerInfo();
    // Runs apart from the entries, so hero experience is imported even if no entry finds a seat.
    importHeroResults(heroes, data);

    // Every computer carries the same player id, so the entries, in the game's seat order, are
    // matched to the room's seats as at the game's start.
    ArrayList<GameRoomPlayerInfo> records = room.getGameRoomAllPlayerInfo();
    ArrayList<std::uint16_t> playersBySeat;
    for (const SinglePlayerGamePVPModeWinOrLoseInfo& result : results) {
        // Every entry adds its id, 0 included, so that roomSeats[entry] lines up with
        // results[entry].
        playersBySeat.add(result.playerID);
    }
    const ArrayList<std::uint8_t> roomSeats = room.roomSeatsOf(playersBySeat);

    ArrayList<SettledPlayer> settled;
    for (int entry = 0; entry < results.count(); ++entry) {
        const SinglePlayerGamePVPModeWinOrLoseInfo& result = results[entry];
        const std::uint8_t number = roomSeats[entry];
        GameRoomPlayerInfo* seat = nullptr;
        if (result.playerID != 0 && number != 0) {
            // Points into `records`, so the writes below reach the room only when the list is
            // stored at the end, and the list must not grow in between.
            seat = findRecordIf(records, [number](const GameRoomPlayerInfo& record) {
                return record.seatNumber == number;
            });
        }
        if (seat == nullptr) {
            logWarning("A settlement names player {}, who is not in the room", result.playerID);
            continue;
        }
        const bool won = result.result == SinglePlayerGamePVPModeWinOrLoseInfo::kWon;
        // Limited before narrowing: a total of 70000 becomes 65535, where a bare cast would give
        // 4464.
        const auto gold = static_cast<std::uint16_t>(
            std::min<std::uint32_t>(rewardTotal(result.goldRewards), UINT16_MAX));
        const auto diamonds = static_cast<std::uint16_t>(
            std::min<std::uint32_t>(rewardTotal(result.diamondRewards), UINT16_MAX));
        seat->gameResult = result.result;
        seat->rewardGold = gold;
        seat->rewardDiamonds = diamonds;
        const bool local = static_cast<int>(result.playerID) == player.getPlayerID();
        if (local) {
            if (!standard) {
                countOneVersusOneGame(player, seat->role,
                                      won ? OneVersusOneOutcome::Win : OneVersusOneOutcome::Loss);
            }
            // Credits the limited amount, the same one the room record shows.
            player.setGold(balanceAfterReward(player.getGold(), static_cast<std::int32_t>(gold)));
            player.setDiamond(
                balanceAfterReward(player.getDiamond(), static_cast<std::int32_t>(diamonds)));
            importLordship(lordship, player);
            if (standard) {
                // The entry's score is passed as the change of the standard score, not as a new
                // total.
                keepBestStanding(player, result.rank, result.score);
            }
        }
        settled.add(SettledPlayer{result.playerID, seat->seatNumber, seat->role, won, local});
    }
    // `records` is moved away here, so no seat pointer may be used afterwards; `settled` holds its
    // own values.
    room.setGameRoomAllPlayerInfo(std::move(records));
    return settled;
}

} // namespace grumbleton
