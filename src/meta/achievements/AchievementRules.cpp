/*
 * Derives an achievement's standing and the step counts from the gained and rewarded flags, and
 * writes those records from the server's list or from a claim. The counts share one walk over the
 * table that takes a test and skips null steps. A claim pays the rewards, then marks the step,
 * then stores the new claimable count with the player. Nothing is drawn here: the claim hands back
 * which rows to redraw.
 */
#include "meta/achievements/AchievementRules.h"

#include <algorithm>

#include "data/AchievementTable.h"
#include "data/Economy.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"

namespace grumbleton {
namespace {

// Steps that a claim itself moves on. The first id of each group, 7 and 13, is also the one its
// row is redrawn by.
constexpr std::uint16_t kLevelSteps[] = {7, 8, 9};
constexpr std::uint16_t kGoldSteps[] = {13, 14, 15};

bool isClaimable(const SmallAchievement& step) {
    return step.getAch_IsGained() && !step.getAch_IsRewarded();
}

template <class Test>
std::uint16_t countSteps(const AchievementTable& table, Test counts) {
    std::uint16_t count = 0;
    for (const auto& [id, achievement] : table.all()) {
        for (const SmallAchievement* step : achievement.getSmallAchiList()) {
            if (step != nullptr && counts(achievement, *step)) {
                ++count;
            }
        }
    }
    return count;
}

// Writes progress only; the gained flag is set from the server's list. Ids the table does not know
// are skipped.
void advance(AchievementTable& table, std::span<const std::uint16_t> ids, int amount) {
    for (const std::uint16_t id : ids) {
        if (SmallAchievement* step = table.getSingleSubAchievementInfo(id)) {
            step->setAch_current_process(step->getAch_current_process() + amount);
        }
    }
}

} // namespace

// One claimable step decides at once. Otherwise a single unrewarded step gives InProgress, and a
// list without any steps gives Completed.
AchievementStanding standingOf(const AchievementInfo& achievement) {
    bool allDone = true;
    for (const SmallAchievement* step : achievement.getSmallAchiList()) {
        if (step == nullptr) {
            continue;
        }
        if (isClaimable(*step)) {
            return AchievementStanding::Claimable;
        }
        allDone = allDone && step->getAch_IsRewarded();
    }
    return allDone ? AchievementStanding::Completed : AchievementStanding::InProgress;
}

bool isListedUnder(const AchievementInfo& achievement, AchievementTab tab) {
    const AchievementType type = achievement.getAchievementType();
    // A type that is neither Online nor Offline passes both tests, so it is listed on both tabs.
    return tab == AchievementTab::Offline ? type != AchievementType::Online
                                          : type != AchievementType::Offline;
}

std::uint16_t countClaimableSteps(const AchievementTable& table) {
    return countSteps(table, [](const AchievementInfo&, const SmallAchievement& step) {
        return isClaimable(step);
    });
}

std::uint16_t countClaimableSteps(const AchievementTable& table, AchievementTab tab) {
    // Each badge counts the steps of its own tab; an achievement of neither type counts on the
    // left.
    return countSteps(
        table, [tab](const AchievementInfo& achievement, const SmallAchievement& step) {
            const bool online = achievement.getAchievementType() == AchievementType::Online;
            return isClaimable(step) && online == (tab == AchievementTab::Online);
        });
}

std::uint16_t countRewardedSteps(const AchievementTable& table) {
    return countSteps(table, [](const AchievementInfo&, const SmallAchievement& step) {
        return step.getAch_IsGained() && step.getAch_IsRewarded();
    });
}

std::uint16_t countAllSteps(const AchievementTable& table) {
    return countSteps(table, [](const AchievementInfo&, const SmallAchievement&) { return true; });
}

void applyAchievementList(AchievementTable& table, const ArrayList<ServerAchievementInfo>& list) {
    for (const ServerAchievementInfo& entry : list) {
        if (SmallAchievement* step = table.getSingleSubAchievementInfo(entry.subAchievementID)) {
            // Progress is capped before the cast to int: 3,000,000,000 is stored as 2,147,483,647
            // instead of turning negative.
            step->setAch_current_process(static_cast<int>(
                std::min<std::uint32_t>(entry.progress, std::numeric_limits<int>::max())));
            step->setAch_IsGained(entry.gained);
            step->setAch_IsRewarded(entry.rewarded);
        }
    }
}

ClaimEffects applyAchievementClaim(PlayerInfo& player, AchievementTable& table,
                                   PortraitTable& portraits, SmallAchievement& step) {
    ClaimEffects effects;
    for (const RewardStruct& reward : step.getRewardList()) {
        // A negative value pays nothing. For a portrait this number is the id, not a quantity.
        const std::int32_t amount = std::max(reward.value, 0);
        switch (reward.kind) {
        case RewardStruct::Kind::Gold:
            player.setGold(balanceAfterReward(player.getGold(), amount));
            // The gold steps move by the whole reward, even where the balance stops at its limit.
            advance(table, kGoldSteps, amount);
            effects.itemsToRedraw.push_back(kGoldStepsItem);
            break;
        case RewardStruct::Kind::Diamonds:
            player.setDiamond(balanceAfterReward(player.getDiamond(), amount));
            break;
        case RewardStruct::Kind::Portrait:
            if (PortraitInfo* portrait = portraits.getSinglePortraitInfoObject(amount)) {
                portrait->setUnClock(true);
                effects.unlockedPortraits.push_back(amount);
            }
            break;
        case RewardStruct::Kind::Experience:
            // Summed in 64 bits so that it cannot overflow. With 90 of 100, a reward of 10 fills
            // the level to 100; a reward of 11 leaves 90 and moves the level steps on by one.
            if (std::int64_t{player.getCurrentExp()} + amount > player.getMaxExp()) {
                advance(table, kLevelSteps, 1);
                effects.itemsToRedraw.push_back(kLevelStepsItem);
            } else {
                player.setCurrentExp(player.getCurrentExp() + amount);
            }
            break;
        case RewardStruct::Kind::MasterPoints:
            player.setPlayerLordShipNumber(
                balanceAfterReward(player.getPlayerLordShipNumber(), amount));
            break;
        default:
            break;
        }
    }
    // Must come before the recount below, or this step would still be counted as claimable.
    step.setAch_IsRewarded(true);
    player.setPlayerGameCanReceiveRewardSubAchivementNumber(countClaimableSteps(table));
    return effects;
}

} // namespace grumbleton
