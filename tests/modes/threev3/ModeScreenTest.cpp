#include <gmock/gmock.h>

#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "modes/threev3/Asynchronous3V3HeroCardSprite.h"
#include "modes/threev3/Asynchronous3V3HeroSelectLayer.h"
#include "modes/threev3/Asynchronous3V3ShieldInfoLayer.h"
#include "modes/threev3/Asynchronous3V3TeamRows.h"
#include "modes/threev3/GameAsynchronous3V3InfoLayer.h"
#include "modes/threev3/ThreeV3Screen.h"
#include "support/GameTest.h"
#include "widgets/PvC3v3HeroCardSprite.h"

namespace grumbleton {
namespace {

using Screen = GameAsynchronous3V3InfoLayer;
using Selection = Asynchronous3V3HeroSelectLayer;

TEST(ThreeV3ScreenFigures, TheShieldCountsDownByItsLargestUnitsAndNeverWrapsAround) {
    EXPECT_EQ(threev3::shieldAfter(50, 100), 0U) << "away longer than the shield";
    EXPECT_EQ(threev3::shieldAfter(0, 10), 0U);
    EXPECT_EQ(threev3::shieldAfter(3600, 600), 3000U);
}

TEST(ThreeV3ScreenFigures, TheChestTitleTakesTheConditionAsText) {
    // The title's placeholder holds a text; a number given to it as a number would be refused.
    EXPECT_EQ(threev3::chestTitle("Reach %s credit", 600), "Reach 600 credit");
    EXPECT_EQ(threev3::chestTitle("%d", 600), "%d") << "a wrong placeholder gives the format";
}

class ModeScreenTest : public GameTest {
protected:
    ModeScreenTest() {
        SettingsStore::shared().setBoolForKey("GameAsynchronous3V3NewSeasonPromptInfoFlag", true);
        int owned = 0;
        for (HeroCardInfo* hero : gameData().heroes().getAllHeroDetailInfo()) {
            hero->setHeroBoughtStatus(owned < 5 && hero->isObtainable());
            owned += hero->isObtainable() ? 1 : 0;
        }
    }

    Screen* open(Game3V3ModeSelfPlayerInfo record) {
        auto* screen = add(Screen::create(record));
        screen->registerGameAsynchronous3V3InfoLayerClickResponseDelegate(
            {{Screen::kSaveTeam, [this](Node*) { ++saves_; }}});
        wait(2.6F);
        return screen;
    }
    static std::uint16_t heroOn(Screen* screen, int index) {
        return screen->ownRow()->card(index)->getCurrentGame3V3ModeSingleHeroInfo().heroID;
    }
    int saves_ = 0;
};

TEST_F(ModeScreenTest, TheShieldStepShowsTheTimeLeftAndThenNone) {
    struct Case {
        std::uint32_t seconds;
        const char* shown;
    };
    for (const Case& each :
         {Case{1, "0 min 0 s"}, Case{25 * 3600, "1 d 0 h"}, Case{3 * 3600 + 61, "3 h 1 min"}}) {
        Screen* screen = open({.shieldSeconds = each.seconds});
        // The screen ran one step as it was built.
        EXPECT_EQ(screen->shieldLabel()->getString(), each.shown) << each.seconds;
        screen->removeFromParent();
    }
    Screen* screen = open({.royalShield = true, .shieldSeconds = 1});
    screen->showCurrentPlayerShiedSuplyTimeInfoLabel();
    EXPECT_EQ(screen->shieldLabel()->getString(), threev3::screenText(22));
    EXPECT_EQ(screen->shieldIcon()->getPictureName(), "ui_3v3_shield.png");
}

TEST_F(ModeScreenTest, AnAttackGivesEightHoursAndABoughtShieldAddsOnlyToABoughtOne) {
    Screen* screen = open({.shieldSeconds = 20 * 3600});
    screen->updateShiedSuplyTimeInfoLabelWhenComeBackMainMenuScene(0, true);
    EXPECT_EQ(screen->getCurrentGame3V3ModeSelfPlayerInfo().shieldSeconds, 8 * 3600U - 1);

    const std::uint32_t bought = gameData()
                                     .modes()
                                     .getSingleGameAsynchronous3V3ShildInfoByShieldID(1)
                                     .getGameAsynchronous3V3ShildTime() *
                                 3600U;
    ASSERT_GT(bought, 0U);
    int buys = 0;
    screen->registerGameAsynchronous3V3InfoLayerClickResponseDelegate(
        {{Screen::kBuyShield, [&](Node*) { ++buys; }}});
    const auto buyFirstShield = [&] {
        tap(findByPicture("ui_button_currencyexchange_normal.png",
                          screen->shieldLabel()->getParent()));
        wait(0.6F);
        ASSERT_NE(screen->shieldDialog(), nullptr);
        screen->shieldDialog()->setGameAsynchronous3V3ShildID(1);
        tap(findByTag<Node>(Asynchronous3V3ShieldInfoLayer::kBuyButtonTag, screen->shieldDialog()));
        wait(0.5F);
        screen->handleAsynchronous3V3ModeShieldBuySucceedEvent();
    };
    // An attack's shield is replaced by a bought one, and a bought one is added to.
    buyFirstShield();
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(screen->getCurrentGame3V3ModeSelfPlayerInfo().shieldSeconds, bought - 1);
    EXPECT_EQ(screen->shieldIcon()->getPictureName(), "ui_3v3_royalshield.png");
    buyFirstShield();
    EXPECT_EQ(screen->getCurrentGame3V3ModeSelfPlayerInfo().shieldSeconds, 2 * bought - 2);
    // An attack shortens even a bought shield to its own, and leaves the royal mark.
    screen->updateShiedSuplyTimeInfoLabelWhenComeBackMainMenuScene(0, true);
    EXPECT_TRUE(screen->getCurrentGame3V3ModeSelfPlayerInfo().royalShield);
}

TEST_F(ModeScreenTest, SeasonHoursShowDaysAndHours) {
    Screen* screen = open({.seasonHours = 49});
    EXPECT_EQ(screen->seasonLabel()->getString(), "Season ends in 2 d 1 h");
}

TEST_F(ModeScreenTest, AnEmptySlotOpensTheChoiceOnTheFirstOwnedHeroNotInTheTeam) {
    const ArrayList<std::uint16_t> listed = Selection::listedHeroes();
    ASSERT_GE(listed.count(), 4);
    Screen* screen = open({.lineUp = {{.heroID = listed[0], .slot = 1}}});
    tap(screen->ownRow()->card(0));
    wait(0.5F);
    Selection* selection = screen->heroSelection();
    ASSERT_NE(selection, nullptr);
    wait(3);
    EXPECT_FALSE(selection->isSliding());
    EXPECT_EQ(selection->getSelectHeroId(), listed[1]);
}

} // namespace
} // namespace grumbleton
