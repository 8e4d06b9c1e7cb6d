#pragma once

#include <cstdint>
#include <vector>

#include "model/GameEnums.h"
#include "model/ModeEnums.h"
#include "server/store/Account.h"

namespace grumbleton::server {

class Exchange;

/// How a seat's game ended, as the game hands it to the settlement.
struct SeatResult {
    PlayerId player = 0; ///< 0 for a computer seat.
    GameRole role = GameRoleNone;
    std::uint16_t hero = 0; ///< The hero the seat played; 0 when none was chosen.
    bool won = false;
    bool escaped = false;   ///< Left while alive: the computer played on.
    bool leftDead = false;  ///< Left after dying: hears of the result in the lobby.
    bool isPresent = false; ///< Still at the table at the end.
};

struct SettledGame {
    std::uint64_t id = 0; ///< Settles each player once.
    GameRoomMode mode{};
    PVPModeSelectRoomType level{};
    std::vector<SeatResult> seats;
};

/// Counts the game for every person at it and pays the winners from the tables, with what each
/// one's lordship and running boosts add (`BattleBonus`), the experience to the hero each played
/// when they own it, all in the exchange's one transaction, then tells each
/// player who is still at the table the result, and a player who left after dying the balances. A
/// player that this game has settled before is left as is. The ranks told and kept are places on
/// the server's ladder, among the same players as on the boards.
void settleGame(Exchange& exchange, const SettledGame& game);

} // namespace grumbleton::server
