/*
 * Checks how gained experience is counted and how the layer that shows it goes on: by itself when
 * no level was gained, or after a tap on Continue when one was. The fixture builds that layer and
 * counts its next-event callbacks, so a test can tell waiting from finishing.
 */
#include "support/GameTest.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"
#include "widgets/upgrade/UnlockIcon.h"
#include "widgets/upgrade/VarezoHeroCardSprite.h"

namespace grumbleton {
namespace {

using Gains = HeroUpgradeAnimationLayer::Gains;

class HeroUpgradeTest : public GameTest {
protected:
    HeroUpgradeAnimationLayer* show(Gains gains) {
        auto* layer = add(HeroUpgradeAnimationLayer::create(gains, nullptr, false, false, -14));
        layer->registerResultLayerNextEvent([this] { ++nextCalls_; });
        return layer;
    }

    int nextCalls_ = 0;
};

TEST(ExperienceGained, CountsTheLevelsPassedThrough) {
    const ArrayList<std::uint32_t> levels{100, 200, 300, 400, 500};
    EXPECT_EQ(experienceGained({1, 0, 3, 40, 300, 3, 90, 300}, levels), 50U);
    // Level 3 still lacks 300 - 40 = 260, level 4 is passed whole for 400, and 10 are already in
    // level 5.
    EXPECT_EQ(experienceGained({1, 1, 3, 40, 300, 5, 10, 500}, levels), 260U + 400 + 10);
    // The table ends at level 5, so a target of 200 adds nothing beyond that level's own 500.
    EXPECT_EQ(experienceGained({1, 1, 5, 0, 500, 200, 0, 0}, levels), 500U);
}

TEST_F(HeroUpgradeTest, WithoutANewLevelTheCardMovesAsideByItself) {
    const auto* layer = show({{2, 0, 30, 0, 990, 30, 0, 990}, {999, 1, 1, 0, 0, 2, 0, 0}});
    wait(layer->getDelayAnimationDelta());
    EXPECT_TRUE(findByText("EXP:+MAX"));
    EXPECT_LT(find<VarezoHeroCardSprite>()->getPositionX(), 100);
    EXPECT_FALSE(findByText("Continue"));
    EXPECT_EQ(nextCalls_, 0);
}

TEST_F(HeroUpgradeTest, NewLevelsWaitForThePlayerThenCallBackOnce) {
    auto* layer = show({{2, 1, 1, 0, 250, 2, 0, 300}, {3, 1, 1, 0, 250, 30, 0, 990}});
    ASSERT_TRUE(waitUntil([&] { return findByText("Continue") != nullptr; }, 30));
    EXPECT_TRUE(findByText("Lv:30"));
    for (const UnlockIcon* icon : findAll<UnlockIcon>()) {
        EXPECT_EQ(icon->getScale(), 1);
    }
    tapText("Continue");
    // This second tap must not bring a second callback.
    tapText("Continue");
    wait(35);
    EXPECT_EQ(nextCalls_, 1);

    layer->playHeroUpgradeMoveAnimation();
    EXPECT_FALSE(find<UnlockIcon>());
    EXPECT_EQ(layer->getChildrenCount(), 2) << describe();
}

} // namespace
} // namespace grumbleton
