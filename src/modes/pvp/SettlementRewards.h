#pragma once

#include <cstdint>

#include "base/ArrayList.h"
#include "model/SettlementRecords.h"

// The arithmetic of the settlement board of a game against people, apart from its nodes.

namespace grumbleton {

/// One reward entry of the local player, as an icon shows it.
struct SettlementReward {
    enum class Kind { Gold, Diamonds, Experience };

    Kind kind = Kind::Gold;
    std::uint8_t rewardID = 0;
    std::uint16_t amount = 0;
};

/// The local player's rewards, sorted as the board shows them.
struct SettlementRewards {
    ArrayList<SettlementReward> gold;
    ArrayList<SettlementReward> experience;
    ArrayList<SettlementReward> diamonds;
    /// Gold, then diamonds, then experience: the order in which the icons first come in.
    ArrayList<SettlementReward> all;
    std::uint32_t generalGold = 0;
    std::uint32_t additionalGold = 0; ///< From boosts.
    std::uint32_t generalExperience = 0;
    std::uint32_t additionalExperience = 0;
    std::uint32_t diamondTotal = 0;
    float goldRatio = 0.5F;    ///< The share of the gold tube that the general gold fills.
    float diamondRatio = 0.3F; ///< How full the diamond tube is; 1 is full.
    bool found = false;        ///< The results held the local player.
};

/// `oneVersusOne` picks the reward ids that count as boosts: 5, 6 and 14, 15 in 1v1 games, 9, 10
/// and 57, 58 otherwise. A player missing from the results gets nothing.
SettlementRewards sortLocalRewards(const ArrayList<SinglePlayerGamePVPModeWinOrLoseInfo>& results,
                                   std::uint16_t localPlayer, bool oneVersusOne);

/// Where the reward icons stand on the plank, for a number of icons.
struct RewardGrid {
    int perRow = 5;
    float scale = 1;
    float left = 40;
    float top = 48;
    float rowStep = 70;
};
RewardGrid rewardGrid(std::size_t icons);

/// The score that the counting figure shows after `step` of its |change| steps (1 to |change|):
/// it counts from the old score and ends on the new one.
int countedScore(int newScore, int change, int step);

} // namespace grumbleton
