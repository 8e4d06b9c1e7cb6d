/*
 * Checks the calculations behind the 3v3 screen: the reward for a win, the heroes drawn for the
 * rolling cards, and the team as it is confirmed. The reward test calls plain functions with
 * numbers, while the other two run on GameTest's data tables and compare the results with what
 * those tables say.
 */
#include <gmock/gmock.h>

#include <set>
#include <vector>

#include "base/Random48.h"
#include "data/HeroCardInfo.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "modes/threev3/ThreeV3Team.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

using threev3::winReward;
using threev3::winRewardAfterAttack;

TEST(ThreeV3RewardTest, TheRewardShownForAWin) {
    struct Case {
        std::uint16_t own, opponent;
        std::uint32_t win, afterAttack;
    };
    // In these cases an attack never lowers the figure: 153 becomes 175 and 4 becomes 10, while
    // 480 against 400 gives 500 both times.
    for (const Case& c : {Case{100, 300, 153, 175}, Case{480, 400, 500, 500},
                          Case{0, 0, 0, 0}, // no credits at all: nothing to divide by
                          Case{0, 40, 4, 10}, Case{300, 100, 318, 325}}) {
        SCOPED_TRACE(testing::Message() << c.own << " against " << c.opponent);
        EXPECT_EQ(winReward(c.own, c.opponent), c.win);
        EXPECT_EQ(winRewardAfterAttack(c.own, c.opponent), c.afterAttack);
    }
}

using ThreeV3TeamTest = GameTest;

TEST_F(ThreeV3TeamTest, TheRollingCardsShowThreeDifferentListableHeroes) {
    const HeroTable& heroes = gameData().heroes();
    // The fixed seed starts the generator in the same state on every run.
    Random48 random(7);
    std::set<std::vector<std::uint16_t>> draws;
    for (int round = 0; round < 20; ++round) {
        const ArrayList<std::uint16_t> drawn = threev3::randomHeroIDs(heroes, random);
        ASSERT_EQ(drawn.count(), 3);
        // A set drops duplicates, so a size of 3 means that no hero was drawn twice.
        EXPECT_EQ(std::set<std::uint16_t>(drawn.begin(), drawn.end()).size(), 3U);
        for (const std::uint16_t id : drawn) {
            const HeroCardInfo* hero = heroes.getSingleHeroDetailInfo(id);
            ASSERT_NE(hero, nullptr);
            EXPECT_NE(hero->getHeroPurchaseCountRequireValue(), HeroCardInfo::kUnobtainable);
        }
        // The order of the cards is kept, so the same three heroes in another order count as
        // another draw.
        draws.emplace(drawn.begin(), drawn.end());
    }
    EXPECT_GT(draws.size(), 1U);
}

TEST_F(ThreeV3TeamTest, ARageSkillTheHeroHasNotUnlockedIsKeptAsNone) {
    HeroTable& heroes = gameData().heroes();
    const HeroLevelTable& levels = gameData().heroLevels();
    // A hero with a rage skill that comes at a later level than the first.
    std::uint16_t heroID = 0;
    std::uint16_t rageID = 0;
    std::uint16_t unlockLevel = 0;
    // The hero is looked up in the data, so the test depends on no particular id. The outer loop
    // stops at the first hero that fits; within that hero the last fitting skill wins.
    for (const HeroCardInfo& hero : heroes.all()) {
        const auto id = static_cast<std::uint16_t>(hero.getHeroCardID());
        for (const auto& unlock : levels.unlocksOf(id)) {
            const auto skill = static_cast<std::uint16_t>(unlock.unlockValue);
            // The level must be above 1 because the test later sets the hero to one level below
            // it. The lookup by skill and hero confirms that the unlocked value is a rage skill of
            // this hero.
            if (unlock.level > 1 &&
                levels.getRageSkillUnlockLevelByRageSkillID(skill, id) == unlock.level) {
                heroID = id;
                rageID = skill;
                unlockLevel = unlock.level;
            }
        }
        if (heroID != 0) {
            break;
        }
    }
    ASSERT_NE(heroID, 0) << "the data has no rage skill unlocked after the first level";
    // A reference into the table, not a copy: confirmedTeam reads the practice level set here
    // through the same table.
    HeroCardInfo& hero = *heroes.getSingleHeroDetailInfo(heroID);
    ArrayList<Game3V3ModeSingleHeroInfo> cards;
    cards.add({.heroID = heroID, .rageSkillID = rageID, .slot = 2});

    // The unlock level itself is already enough. For a skill unlocked at level 5, level 4 gives
    // rage skill 0 and level 5 returns the card unchanged.
    hero.setCurrentHeroPracticeLevel(static_cast<std::uint8_t>(unlockLevel - 1));
    EXPECT_EQ(threev3::confirmedTeam(cards, heroes, levels)[0].rageSkillID, 0);
    hero.setCurrentHeroPracticeLevel(static_cast<std::uint8_t>(unlockLevel));
    EXPECT_EQ(threev3::confirmedTeam(cards, heroes, levels)[0], cards[0]);
}

} // namespace
} // namespace grumbleton
