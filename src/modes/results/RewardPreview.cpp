/*
 * Picks the reward amounts worth an icon and gives a preview a fresh node to hold them, with no
 * state kept between calls.
 */
#include "modes/results/RewardPreview.h"

#include <algorithm>

#include "foundation/Build.h"

namespace grumbleton {

std::vector<RewardPreviewEntry> rewardPreviewEntries(const BattleReward& reward) {
    std::vector<RewardPreviewEntry> entries{
        {GameRewardType::Experience, "ui_icon_experience.png", reward.experience},
        {GameRewardType::Gold, "ui_icon_softcurrencybig.png", reward.gold},
        {GameRewardType::Diamonds, "ui_icon_hardcurrencybig.png", reward.diamonds}};
    // 50 experience, 0 gold and 2 diamonds leave two entries; a reward of nothing leaves an empty
    // list.
    std::erase_if(entries, [](const RewardPreviewEntry& entry) { return entry.amount == 0; });
    return entries;
}

void restartRewardPreview(WeakRef<Node>& preview, Node& paper) {
    removeAndForget(preview);
    preview = paper.addChild(Node::create());
}

} // namespace grumbleton
