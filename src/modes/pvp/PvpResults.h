#pragma once

#include <cstdint>

#include "base/ArrayList.h"
#include "model/GameEnums.h"
#include "model/ModeEnums.h"
#include "model/SettlementRecords.h"

// What the end of a game against people does to the profile and to the room record, apart from any
// screen. The server's entries are outside input: one for a player who is not in the room is logged
// and skipped.

namespace grumbleton {

class GameConfigDataManage;
class GameRoomAllPlayerInfo;
class PlayerInfo;

/// How a 1v1 free game counts in the player's record.
enum class OneVersusOneOutcome { Escape = -1, Loss = 1, Win = 2 };

/// Counts the game for the side of the player's role (entry 0 guard, entry 1 intruder); any other
/// role counts nowhere.
void countOneVersusOneGame(PlayerInfo& player, GameRole role, OneVersusOneOutcome outcome);

/// The best rank and score after a game that ended at `rank` (0: none) and changed the standard
/// score by `change`. The best score is the largest score reached, never best + change.
void keepBestStanding(PlayerInfo& player, std::uint32_t rank, std::int32_t change);

struct SettledPlayer {
    std::uint16_t playerID = 0;
    std::uint8_t seatNumber = 0; ///< The room seat: computer seats share one player id.
    GameRole role{};
    bool won = false;
    bool local = false;
};

/// Records each known player's result and gains in the room, and the local player's gains, hero
/// experience and lordship in the profile. `standard` also keeps the best rank and score; a 1v1
/// free game counts the local player's win or loss instead. Returns the players that were
/// recorded, in the message's order.
ArrayList<SettledPlayer> settleNetworkedGame(
    const ArrayList<SinglePlayerGamePVPModeWinOrLoseInfo>& results,
    const ArrayList<GameSingleHeroGotExpInfo>& heroes, const LordshipProgress& lordship,
    bool standard, GameConfigDataManage& data);

/// Sum of the amounts of a reward list.
std::uint32_t rewardTotal(const ArrayList<RewardAmountInfo>& rewards);

} // namespace grumbleton
