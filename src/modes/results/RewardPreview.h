#pragma once

#include <cstdint>
#include <vector>

#include "data/BattleReward.h"
#include "foundation/Engine.h"
#include "model/Currency.h"

namespace grumbleton {

/// One icon of the reward that a practice set-up shows for the picked role.
struct RewardPreviewEntry {
    GameRewardType kind;
    const char* picture;
    std::uint32_t amount;
};

/// The experience, gold and diamonds of a reward, in that order, without those it gives none of.
std::vector<RewardPreviewEntry> rewardPreviewEntries(const BattleReward& reward);

/// Empties a preview for a new reward: `preview` is replaced by an empty node on `paper`.
void restartRewardPreview(WeakRef<Node>& preview, Node& paper);

} // namespace grumbleton
