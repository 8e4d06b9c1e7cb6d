/*
 * Turns the results of a finished game into the figures that the settlement board draws.
 * sortLocalRewards finds the local player's entry, copies its rewards into one list per kind, then
 * derives the joined list, the totals and the tube ratios from those lists. rewardGrid and
 * countedScore are separate pure functions for placing icons and counting up the score. Nothing
 * here touches a node or keeps state between calls.
 */
#include "modes/pvp/SettlementRewards.h"

#include <algorithm>

namespace grumbleton {
namespace {

constexpr float kMinimumRatio = 0.3F;
constexpr float kDiamondsForFullTube = 20;

// The ids that count as boosts differ by reward kind as well as by game size, so `gold` has to
// match the list that the id came from.
bool isBoost(std::uint8_t id, bool oneVersusOne, bool gold) {
    if (gold) {
        return oneVersusOne ? (id == 5 || id == 6) : (id == 9 || id == 10);
    }
    return oneVersusOne ? (id == 14 || id == 15) : (id == 57 || id == 58);
}

// The entry's own `kind` is the reward id, not the SettlementReward::Kind, which the caller
// supplies.
void addAll(ArrayList<SettlementReward>& into, const ArrayList<RewardAmountInfo>& entries,
            SettlementReward::Kind kind) {
    for (const RewardAmountInfo& entry : entries) {
        into.add(SettlementReward{kind, entry.kind, entry.amount});
    }
}

} // namespace

SettlementRewards sortLocalRewards(const ArrayList<SinglePlayerGamePVPModeWinOrLoseInfo>& results,
                                   std::uint16_t localPlayer, bool oneVersusOne) {
    SettlementRewards sorted;
    // Points into `results`, so it is good only while the caller's list lives. The first entry
    // with a matching id wins.
    const SinglePlayerGamePVPModeWinOrLoseInfo* own = nullptr;
    for (const auto& result : results) {
        if (result.playerID == localPlayer) {
            own = &result;
            break;
        }
    }
    if (own != nullptr) {
        sorted.found = true;
        addAll(sorted.gold, own->goldRewards, SettlementReward::Kind::Gold);
        addAll(sorted.experience, own->otherRewards, SettlementReward::Kind::Experience);
        addAll(sorted.diamonds, own->diamondRewards, SettlementReward::Kind::Diamonds);
    }
    // This order is the one promised for `all`. If the player was not found, the lists are empty,
    // the totals stay 0 and the ratios come out as 0.5 and 0.3.
    for (const auto* list : {&sorted.gold, &sorted.diamonds, &sorted.experience}) {
        for (const SettlementReward& reward : *list) {
            sorted.all.add(reward);
        }
    }
    for (const SettlementReward& reward : sorted.gold) {
        (isBoost(reward.rewardID, oneVersusOne, true) ? sorted.additionalGold
                                                      : sorted.generalGold) += reward.amount;
    }
    for (const SettlementReward& reward : sorted.experience) {
        (isBoost(reward.rewardID, oneVersusOne, false) ? sorted.additionalExperience
                                                       : sorted.generalExperience) += reward.amount;
    }
    for (const SettlementReward& reward : sorted.diamonds) {
        sorted.diamondTotal += reward.amount;
    }
    // Without a boost the general gold fills half of the tube.
    const float additional = sorted.additionalGold == 0 ? static_cast<float>(sorted.generalGold)
                                                        : static_cast<float>(sorted.additionalGold);
    const float whole = static_cast<float>(sorted.generalGold) + additional;
    // With 300 general and 100 additional gold this is 300 / 400 = 0.75. With 300 and no boost it
    // is 300 / 600 = 0.5. The check avoids dividing by zero when there is no gold.
    sorted.goldRatio = whole > 0 ? static_cast<float>(sorted.generalGold) / whole : 0.5F;
    // Keeps a small share visible: 10 general against 90 additional gives 0.1, which is raised to
    // 0.3.
    sorted.goldRatio = std::max(sorted.goldRatio, kMinimumRatio);
    sorted.diamondRatio =
        std::max(static_cast<float>(sorted.diamondTotal) / kDiamondsForFullTube, kMinimumRatio);
    return sorted;
}

// Icons shrink as rows get longer: up to 10 fill two rows of five at full size, up to 21 three
// rows of seven, and more go ten to a row.
RewardGrid rewardGrid(std::size_t icons) {
    if (icons <= 10) {
        return {5, 1, 40, 48, 70};
    }
    if (icons <= 21) {
        return {7, 0.68F, 50, 50, 48};
    }
    return {10, 0.52F, 35, 65, 48};
}

// `change` is signed while `step` counts upwards. For a new score of 85 after a change of -15 the
// old score is 100, so step 1 shows 99 and step 15 shows 85.
int countedScore(int newScore, int change, int step) {
    const int oldScore = newScore - change;
    return change >= 0 ? oldScore + step : oldScore - step;
}

} // namespace grumbleton
