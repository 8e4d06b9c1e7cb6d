/*
 * Checks that pressing a seal puts up a single tip and that letting go takes it away. Both
 * callbacks work through the same weak reference, so the test can see the tip vanish without
 * keeping it alive.
 */
#include "foundation/Build.h"
#include "foundation/touch/LabelledButtons.h"
#include "support/GameTest.h"
#include "widgets/ActivityTip.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

using ActivitySealTest = GameTest;

TEST_F(ActivitySealTest, HoldingTheSealShowsOneTipOverEverythingUntilItIsLetGo) {
    Node* screen = add(Node::create());
    WeakRef<GameUiTip> shown;
    const auto show = [&] {
        replaceActivityTip(screen, shown, FirstChargeCommodityEnum::MultiPlayer, {35, 0});
    };
    GameBtnSpriteEffect* seal =
        addActivitySeal(screen, {.at = {300, 200}, .z = 3, .priority = -5, .sparkleScale = 0.9F},
                        {screen, show}, {screen, [&] { removeAndForget(shown); }});
    EXPECT_EQ(seal->getParent(), screen);
    EXPECT_EQ(seal->getZOrder(), 3);
    EXPECT_FLOAT_EQ(seal->getScale(), 1.2F);
    EXPECT_THAT(seal->getPosition(), isNear({300, 200}));

    press(centerOf(seal));
    ASSERT_NE(shown.get(), nullptr);
    EXPECT_EQ(shown->getParent(), screen);
    EXPECT_EQ(shown->getZOrder(), 0xffff);
    EXPECT_THAT(shown->getPosition(), isNear({35, 0}));
    // Called while the first tip is still up, to prove that a second call leaves one and not two.
    show();
    EXPECT_EQ(findAll<GameUiTip>(screen).size(), 1U) << "a tip shown again replaces the last";

    release();
    EXPECT_EQ(shown.get(), nullptr);
    // Searches without a root, so a tip that was forgotten but not removed would be found.
    EXPECT_EQ(find<GameUiTip>(), nullptr);
}

} // namespace
} // namespace grumbleton
