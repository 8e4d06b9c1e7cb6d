/*
 * Checks the achievement rules directly on tables and a player in memory, with no scene or server
 * running. A test marks steps as reached or gives one a chosen reward, applies the rule, then
 * reads the same tables and player back. The ids must fit the packaged tables, where 999 and 9999
 * stand for entries that do not exist.
 */
#include <gtest/gtest.h>

#include "data/AchievementTable.h"
#include "data/GameTables.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "meta/achievements/AchievementRules.h"

namespace grumbleton {
namespace {

class AchievementRulesTest : public testing::Test {
protected:
    // Leaves room for 100 more experience and 999 more gold, so that small rewards can land on
    // either side of both limits.
    AchievementRulesTest() {
        tables_.loadAllData();
        player_.setMaxExp(1000);
        player_.setCurrentExp(900);
        player_.setGold(9'999'000);
    }

    SmallAchievement& step(std::uint16_t id) {
        return *tables_.achievements().getSingleSubAchievementInfo(id);
    }
    void reach(std::uint16_t id) { step(id).setAch_IsGained(true); }
    /// A step that rewards one thing.
    SmallAchievement& rewarding(std::uint16_t id, RewardStruct reward) {
        step(id).setRewardList(ArrayList<RewardStruct>{reward});
        reach(id);
        return step(id);
    }

    // Must stay above player_, which is constructed from it: members are initialised in the order
    // they are declared.
    GameTables tables_{GameTables::packagedLoader()};
    PlayerInfo player_{tables_};
};

TEST_F(AchievementRulesTest, TheListSkipsUnknownStepsAndSetsTheFlags) {
    // Step 4 arrives reached but not yet paid, which makes achievement 2 claimable. Step 5 has the
    // same progress without the flag and adds nothing to the count.
    applyAchievementList(tables_.achievements(),
                         {{4, 2, true, false}, {999, 5, true, true}, {5, 2, false, false}});
    EXPECT_EQ(step(4).getAch_current_process(), 2);
    EXPECT_TRUE(step(4).getAch_IsGained());
    EXPECT_EQ(countClaimableSteps(tables_.achievements()), 1);
    EXPECT_EQ(standingOf(*tables_.achievements().getSingleAchievementInfo(2)),
              AchievementStanding::Claimable);
    EXPECT_EQ(standingOf(*tables_.achievements().getSingleAchievementInfo(1)),
              AchievementStanding::InProgress);
}

TEST_F(AchievementRulesTest, TabsCountTheClaimableStepsOfTheirOwnAchievements) {
    for (const std::uint16_t id : {1, 4, 7}) {
        reach(id);
    }
    EXPECT_EQ(countClaimableSteps(tables_.achievements(), AchievementTab::Offline), 3);
    EXPECT_EQ(countClaimableSteps(tables_.achievements(), AchievementTab::Online), 0);
    reach(31);
    EXPECT_EQ(countClaimableSteps(tables_.achievements(), AchievementTab::Online), 1);
}

TEST_F(AchievementRulesTest, GoldStopsAtTheLimitAndStillMovesTheGoldStepsOn) {
    // 9,999,000 plus 2000 would be 10,001,000: the purse stops at 9,999,999, while the steps
    // advance by the full 2000. Step 13 alone is read beforehand, so 14 and 15 have to start from
    // the same progress.
    const int before = step(13).getAch_current_process();
    const ClaimEffects effects =
        applyAchievementClaim(player_, tables_.achievements(), tables_.portraits(),
                              rewarding(4, {RewardStruct::Kind::Gold, 2000}));
    EXPECT_EQ(player_.getGold(), 9'999'999);
    for (const std::uint16_t id : {13, 14, 15}) {
        EXPECT_EQ(step(id).getAch_current_process(), before + 2000);
    }
    EXPECT_EQ(effects.itemsToRedraw, std::vector<std::uint16_t>{kGoldStepsItem});
    EXPECT_TRUE(step(4).getAch_IsRewarded());
    EXPECT_EQ(player_.getPlayerGameCanReceiveRewardSubAchivementNumber(), 0);
}

TEST_F(AchievementRulesTest, ExperiencePastTheLevelMovesTheLevelStepsInstead) {
    // 150 would bring 900 to 1050, past the maximum of 1000, so experience stays at 900 and step 8
    // gains one; 100 lands exactly on 1000 and still counts as experience. Both passes claim step
    // 4, hence the reset and the fresh reading of step 8.
    for (const auto& [amount, experience, levelSteps] :
         {std::tuple{150, 900, 1}, std::tuple{100, 1000, 0}}) {
        player_.setCurrentExp(900);
        const int before = step(8).getAch_current_process();
        applyAchievementClaim(player_, tables_.achievements(), tables_.portraits(),
                              rewarding(4, {RewardStruct::Kind::Experience, amount}));
        EXPECT_EQ(player_.getCurrentExp(), experience) << amount;
        EXPECT_EQ(step(8).getAch_current_process(), before + levelSteps) << amount;
    }
}

TEST_F(AchievementRulesTest, APortraitRewardUnlocksAKnownPortraitOnly) {
    const ClaimEffects effects =
        applyAchievementClaim(player_, tables_.achievements(), tables_.portraits(),
                              rewarding(3, {RewardStruct::Kind::Portrait, 7}));
    EXPECT_TRUE(tables_.portraits().getSinglePortraitInfoObject(7)->getUnClock());
    EXPECT_EQ(effects.unlockedPortraits, std::vector<int>{7});
    // No portrait has the id 9999, so the claim reports nothing unlocked.
    EXPECT_TRUE(applyAchievementClaim(player_, tables_.achievements(), tables_.portraits(),
                                      rewarding(6, {RewardStruct::Kind::Portrait, 9999}))
                    .unlockedPortraits.empty());
}

} // namespace
} // namespace grumbleton
