/*
 * Checks a game's result against a second reckoning made from the seats themselves.
 * findWrongOutcome first works out the winner from who lives and which roles they hold, and
 * compares it with the one the game names. Then it compares what each seat was told with the side
 * that its role belongs to, and returns at the first mismatch.
 */
#include "tools/sim/Outcome.h"

#include <fmt/format.h>

#include "rules/game/LocalGame.h"
#include "tools/sim/Narration.h"

namespace grumbleton {
namespace {

bool isRoleGame(LocalGameType type) {
    return type == GameTypeFiveStandard || type == GameTypeEightStandard ||
           type == GameTypeFiveRage || type == GameTypeEightRage;
}

/// The side that the living seats say has won a role game, worked out afresh from the roles.
std::optional<GameRole> roleGameWinner(const LocalGame& game) {
    bool lordAlive = false;
    int rebels = 0; // intruders and traitors
    int loyal = 0;  // the lord and the guards
    int traitors = 0;
    for (const GamePlayer* seat : game.getAllPlayers()) {
        if (seat->isDead()) {
            continue;
        }
        const GameRole role = seat->getRole();
        lordAlive = lordAlive || role == GameRoleLord;
        loyal += role == GameRoleLord || role == GameRoleGuard ? 1 : 0;
        rebels += role == GameRoleIntruder || role == GameRoleTraitor ? 1 : 0;
        traitors += role == GameRoleTraitor ? 1 : 0;
    }
    // While the lord lives, one living intruder or traitor is enough to leave the game undecided.
    if (lordAlive) {
        return rebels == 0 ? std::optional(GameRoleLord) : std::nullopt;
    }
    // With the lord dead, traitors win if they alone are left: one traitor by himself wins, but a
    // traitor beside a living guard makes loyal 1 and gives the win to the intruders. So does a
    // table with nobody alive, as traitors is then 0.
    return loyal == 0 && traitors == rebels && traitors > 0 ? GameRoleTraitor : GameRoleIntruder;
}

/// The one living seat's role in a duel.
std::optional<GameRole> duelWinner(const LocalGame& game) {
    const SeatList alive = game.getAlivePlayers();
    // Two living seats, or none, give no winner.
    return alive.size() == 1 ? std::optional(alive.front()->getRole()) : std::nullopt;
}

bool isOnSide(GameRole role, GameRole side) {
    // A guard wins with the lord, while traitors and intruders win just under their own role.
    return role == side || (side == GameRoleLord && role == GameRoleGuard);
}

} // namespace

std::optional<std::string> findWrongOutcome(const LocalGame& game, const ReportedWins& reported) {
    const LocalGameType type = game.getGameType();
    if (!isRoleGame(type) && type != GameTypeDuel) {
        return std::nullopt;
    }
    const std::optional<GameRole> expected =
        type == GameTypeDuel ? duelWinner(game) : roleGameWinner(game);
    if (expected != game.getWinningRole()) {
        const auto name = [](std::optional<GameRole> role) {
            return role ? roleName(*role) : std::string_view("nobody");
        };
        return fmt::format("the game names the {} the winner, but the living seats say the {}",
                           name(game.getWinningRole()), name(expected));
    }
    for (const GamePlayer* seat : game.getAllPlayers()) {
        const bool shouldWin = isOnSide(seat->getRole(), *expected);
        const auto report = reported.find(seat->getSeatNum());
        // A computer seat missing from a duel's reports is passed over, but one that is present is
        // still checked below.
        if (report == reported.end()) {
            // A duel names no computer seat on its board.
            if (!seat->isAI() || type != GameTypeDuel) {
                return fmt::format("seat {} is told nothing of the result", seat->getSeatNum());
            }
        } else if (report->second != shouldWin) {
            return fmt::format("seat {}, a {}, is told that it {} when the {} has won",
                               seat->getSeatNum(), roleName(seat->getRole()),
                               report->second ? "won" : "lost", roleName(*expected));
        }
    }
    return std::nullopt;
}

} // namespace grumbleton
