#pragma once

#include <cstdint>

namespace grumbleton {

enum GameRole : std::uint8_t {
    GameRoleLord,
    GameRoleGuard,
    GameRoleTraitor,
    GameRoleIntruder,
    GameRoleNone, ///< No role, or one that is not known yet.
};

enum GamePhase : std::uint8_t {
    GamePhaseStart,
    GamePhasePrepare,
    GamePhaseJudge,
    GamePhaseDraw,
    GamePhasePlay,
    GamePhaseDiscard,
    GamePhaseFinish,
    GamePhaseInactive,
};

/// The player ids that a game on the device gives its seats.
constexpr std::uint16_t kLocalHumanPlayerId = 0xFFFF;
constexpr std::uint16_t kComputerPlayerId = 0xFFFE;

} // namespace grumbleton
