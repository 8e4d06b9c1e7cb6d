#pragma once

#include <cstdint>

#include "base/ArrayList.h"

namespace grumbleton {

/// The outcomes of a player's games in one role or room kind.
struct GameWinRataInfo {
    std::uint16_t wins = 0;
    std::uint16_t losses = 0;
    std::uint16_t escapes = 0;

    bool operator==(const GameWinRataInfo&) const = default;
};

/// A player's 1v1 record: entry 0 as guard, entry 1 as intruder.
using PVP1V1ModeGamePlayerInfo = ArrayList<GameWinRataInfo>;

/// A player's record in the multi-player modes. Each list has one entry per role, in role order.
struct PVPMultiModeGamePlayerInfo {
    std::int32_t bestRank = 0;
    std::int32_t bestScore = 0;
    ArrayList<GameWinRataInfo> careerRecords; ///< The profile panel's left table.
    std::int32_t currentRank = 0;
    std::int32_t currentScore = 0;
    ArrayList<GameWinRataInfo> seasonRecords; ///< The right table.
};

/// A player's twelve counters in the asynchronous 3v3 mode. The current score is the credit.
struct Asynchronous3V3PlayerGameInfo {
    std::uint32_t bestRank = 0;
    std::uint32_t bestScore = 0;
    std::uint32_t careerAttacks = 0;
    std::uint32_t careerAttackWins = 0;
    std::uint32_t careerDefences = 0;
    std::uint32_t careerDefenceWins = 0;
    std::uint32_t currentRank = 0;
    std::uint32_t currentScore = 0;
    std::uint32_t seasonAttacks = 0;
    std::uint32_t seasonAttackWins = 0;
    std::uint32_t seasonDefences = 0;
    std::uint32_t seasonDefenceWins = 0;
};

} // namespace grumbleton
