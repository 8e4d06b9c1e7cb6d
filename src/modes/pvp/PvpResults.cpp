#include "modes/pvp/PvpResults.h"

#include <algorithm>

#include "app/AccountImport.h"
#include "base/Log.h"
#include "data/Economy.h"
#include "data/GameConfigDataManage.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/PlayerInfo.h"

namespace grumbleton {
namespace {

constexpr std::size_t kGuardSide = 0;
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
    player.clearCurrentPlayerWinLoseEscapeInfo(GameRoomMode::None,
                                               PVPModeSelectRoomType::OneVersusOneFree);
    for (const GameWinRataInfo& each : record) {
        player.setSpecial1V1FreeModeInfo(each);
    }
}

void keepBestStanding(PlayerInfo& player, std::uint32_t rank, std::int32_t change) {
    const std::uint32_t best = player.getPvpMultiplayerModeHistoryHighestRank();
    if (rank != 0 && (best == 0 || rank < best)) {
        player.setPvpMultiplayerModeHistoryHighestRank(rank);
    }
    const std::int64_t score =
        static_cast<std::int64_t>(player.getCurrentStandardModePlayerScore()) + change;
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
    importHeroResults(heroes, data);

    ArrayList<SettledPlayer> settled;
    for (const SinglePlayerGamePVPModeWinOrLoseInfo& result : results) {
        const GameRoomPlayerInfo seat = room.getSingleGameRoomPlayerInfoByPlayerID(result.playerID);
        if (seat.playerID != result.playerID || result.playerID == 0) {
            logWarning("A settlement names player {}, who is not in the room", result.playerID);
            continue;
        }
        const bool won = result.result == SinglePlayerGamePVPModeWinOrLoseInfo::kWon;
        const auto gold = static_cast<std::uint16_t>(
            std::min<std::uint32_t>(rewardTotal(result.goldRewards), UINT16_MAX));
        const auto diamonds = static_cast<std::uint16_t>(
            std::min<std::uint32_t>(rewardTotal(result.diamondRewards), UINT16_MAX));
        room.setSpecifiedplayerWinOrLoseInfo(result.playerID, result.result);
        const bool local = static_cast<int>(result.playerID) == player.getPlayerID();
        if (local) {
            if (!standard) {
                countOneVersusOneGame(player, seat.role,
                                      won ? OneVersusOneOutcome::Win : OneVersusOneOutcome::Loss);
            }
            player.setGold(balanceAfterReward(player.getGold(), static_cast<std::int32_t>(gold)));
            player.setDiamond(
                balanceAfterReward(player.getDiamond(), static_cast<std::int32_t>(diamonds)));
            importLordship(lordship, player);
            if (standard) {
                keepBestStanding(player, result.rank, result.score);
            }
        }
        room.setSpecifiedPlayerRewardGoldValue(result.playerID, gold, diamonds);
        settled.add(SettledPlayer{result.playerID, seat.role, won, local});
    }
    return settled;
}

} // namespace grumbleton
