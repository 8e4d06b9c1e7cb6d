/*
 * Shows the tip of a player's battle log for made-up season figures and reads its labels back,
 * first for the texts and rates, then for how the labels are lined up.
 */
#include <gmock/gmock.h>

#include "modes/threev3/Asynchronous3V3PlayerBattleLogInfoTipSprite.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

using testing::IsSupersetOf;
using Tip = Asynchronous3V3PlayerBattleLogInfoTipSprite;

class BattleLogTipTest : public GameTest {
protected:
    Tip* show(Asynchronous3V3PlayerGameInfo info, int lordshipLevel = 3) {
        auto* tip = add(Tip::create(info, "Hesper Flint", 1234, lordshipLevel));
        tip->setPosition(winCenter());
        return tip;
    }
};

TEST_F(BattleLogTipTest, ShowsTheSeasonsWinsOfTheirGamesWithTheirRates) {
    // A rate is wins over games with one decimal: 3 of 4 is 75.0%, 1 of 8 is 12.5%. Without games
    // the divisor acts as 1, so no wins give 0.0% and two wins 200.0%.
    const struct {
        Asynchronous3V3PlayerGameInfo info;
        std::vector<std::string> texts;
    } cases[] = {
        {{.seasonAttacks = 4, .seasonAttackWins = 3, .seasonDefences = 8, .seasonDefenceWins = 1},
         {"Attacks won: 3/4", "Win rate: 75.0%", "Defences won: 1/8", "Win rate: 12.5%"}},
        {{}, {"Attacks won: 0/0", "Win rate: 0.0%", "Defences won: 0/0"}},
        {{.seasonAttackWins = 2}, {"Attacks won: 2/0", "Win rate: 200.0%"}},
    };
    for (const auto& [info, texts] : cases) {
        Tip* tip = show(info);
        EXPECT_THAT(visibleTexts(tip), IsSupersetOf(texts));
        EXPECT_THAT(visibleTexts(tip), IsSupersetOf({"Hesper Flint", "1234"}));
        tip->removeFromParent();
    }
}

TEST_F(BattleLogTipTest, TheRatesStandInOneColumnAndLevelZeroHasTheBareLordshipIcon) {
    Tip* tip = show({.seasonAttacks = 10, .seasonAttackWins = 10, .seasonDefences = 3}, 0);
    EXPECT_NE(findByPicture("ui_icon_lordship_00.png", tip), nullptr);
    const Node* first = findByText("Win rate: 100.0%", tip);
    const Node* second = findByText("Win rate: 0.0%", tip);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The left edge is the centre less half the width as drawn, so the label's own scale counts.
    const auto left = [](const Node* label) {
        return centerOf(label).x - label->getContentSize().width * label->getScaleX() / 2;
    };
    // "100.0%" is wider than "0.0%", so in a left-aligned column the edges agree while the centres
    // differ.
    EXPECT_NEAR(left(first), left(second), 1);
    EXPECT_GT(centerOf(first).y, centerOf(second).y);
}

} // namespace
} // namespace grumbleton
