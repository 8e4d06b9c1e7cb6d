#include <gmock/gmock.h>

#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/labels/NumCountDownLabel.h"
#include "foundation/labels/SharedScale.h"
#include "meta/shop/cards/GameSpecifiedCardBtnInfoLayer.h"
#include "modes/threev3/Asynchronous3V3HeroCardSprite.h"
#include "modes/threev3/Asynchronous3V3HeroSelectLayer.h"
#include "modes/threev3/Asynchronous3V3ResultLayer.h"
#include "modes/threev3/Asynchronous3V3SearchButton.h"
#include "modes/threev3/Asynchronous3V3ShieldInfoLayer.h"
#include "modes/threev3/Asynchronous3V3TeamRows.h"
#include "modes/threev3/GameAsynchronous3V3InfoLayer.h"
#include "modes/threev3/ThreeV3Screen.h"
#include "support/GameTest.h"
#include "widgets/GameUiTip.h"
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

// The special cards drop from above and the buttons come from the left, each with a bounce, and
// come to rest where they were placed: the cards' box under the currency bar, the buttons clear of
// the frame.
TEST_F(ModeScreenTest, WhatSlidesInComesToRestWhereItWasPlaced) {
    Screen* screen = open({});
    EXPECT_EQ(screen->getCurrentGameSpecifiedCardBtnInfoLayer()->getPosition(), Point{});
    EXPECT_EQ(screen->getFightRecordBtnSprite()->getParent()->getPosition(), Point{});
}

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

TEST_F(ModeScreenTest, NoShieldIsWrittenBetweenTheShieldAndItsButtonInEveryLanguage) {
    for (const char* language : {"en", "de", "fra", "es", "it", "ned", "ru", "ch"}) {
        switchLanguage(language);
        Screen* screen = open({});
        const Node* label = screen->shieldLabel();
        ASSERT_EQ(label->getDisplayedText(), threev3::screenText(22)) << language;
        const Node* button =
            findByPicture("ui_button_currencyexchange_normal.png", label->getParent());
        ASSERT_NE(button, nullptr);
        EXPECT_GE(label->getWorldBoundingBox().minX(),
                  screen->shieldIcon()->getWorldBoundingBox().maxX() - 1)
            << language;
        EXPECT_LE(label->getWorldBoundingBox().maxX(), button->getWorldBoundingBox().minX() + 1)
            << language;
        screen->removeFromParent();
    }
}

// The award manual's name and the special cards' name stand inside the rim of the blue plate that
// holds them, in every language, letters and outline: a long word narrows and then shrinks.
TEST_F(ModeScreenTest, TheSpecialCardsPlateKeepsItsWordsInsideItsRim) {
    constexpr float kRim = 5;
    for (const char* language : {"en", "de", "fra", "es", "it", "ned", "ru", "ch"}) {
        switchLanguage(language);
        Screen* screen = open({});
        const Node* plate = findByPicture("ui_3v3_background_buy.png", screen);
        ASSERT_NE(plate, nullptr);
        const Rect inside = plate->getWorldBoundingBox();
        for (const std::size_t text : {4U, 5U}) {
            const Node* words = findByText(threev3::screenText(text), screen);
            ASSERT_NE(words, nullptr) << language << ' ' << text;
            const Rect letters = lettersOf(*words);
            EXPECT_GE(letters.minX(), inside.minX() + kRim) << language << ' ' << text;
            EXPECT_LE(letters.maxX(), inside.maxX() - kRim) << language << ' ' << text;
        }
        screen->removeFromParent();
    }
}

// The chest's tip names what wins its hero in a title that keeps most of its size in every
// language: a long sentence would shrink to small letters over the hero's name.
TEST_F(ModeScreenTest, TheChestTipsTitleKeepsMostOfItsSize) {
    for (const char* language : {"en", "de", "fra", "es", "it", "ned", "ru", "ch"}) {
        switchLanguage(language);
        Screen* screen = open({});
        press(centerOf(findByPicture("ui_button_3v3_award_box.png", screen)));
        wait(0.5F);
        const auto* tip = find<GameUiTip>(screen);
        ASSERT_NE(tip, nullptr) << language;
        const std::string format = threev3::screenText(42);
        const std::string opening = format.substr(0, format.find('%'));
        const auto* title = findIf<LabelBMFont>(
            [&](const LabelBMFont& label) { return label.getString().starts_with(opening); },
            const_cast<GameUiTip*>(tip));
        ASSERT_NE(title, nullptr) << language;
        EXPECT_GE(drawnScale(*title), 0.75F * 1.9F) << language << ' ' << title->getString();
        release();
        screen->removeFromParent();
    }
}

TEST_F(ModeScreenTest, AnAttackGivesEightHoursAndABoughtShieldAddsOnlyToABoughtOne) {
    Screen* screen = open({.shieldSeconds = 3 * 3600});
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
    // An attack leaves a longer bought shield as the server does; a shorter one becomes its own.
    screen->updateShiedSuplyTimeInfoLabelWhenComeBackMainMenuScene(0, true);
    EXPECT_TRUE(screen->getCurrentGame3V3ModeSelfPlayerInfo().royalShield);
    EXPECT_GT(screen->getCurrentGame3V3ModeSelfPlayerInfo().shieldSeconds, 8 * 3600U);
    screen->setCurrentGame3V3ModeSelfPlayerInfo({.royalShield = true, .shieldSeconds = 60});
    screen->updateShiedSuplyTimeInfoLabelWhenComeBackMainMenuScene(0, true);
    EXPECT_FALSE(screen->getCurrentGame3V3ModeSelfPlayerInfo().royalShield);
    EXPECT_EQ(screen->shieldIcon()->getPictureName(), "ui_3v3_shield.png");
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

TEST_F(ModeScreenTest, TheChoiceSlidesOneCardATapAndAFlingSeveral) {
    const ArrayList<std::uint16_t> listed = Selection::listedHeroes();
    ASSERT_GE(listed.count(), 7);
    Screen* screen = open({.lineUp = {{.heroID = listed[2], .slot = 2}}});
    tap(screen->ownRow()->card(0)->getSelectHeroBtnSprite());
    wait(0.3F);
    Selection* selection = screen->heroSelection();
    ASSERT_NE(selection, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !selection->isSliding(); }, 10));
    EXPECT_EQ(selection->currentIndex(), 2) << "a filled slot opens on its own hero";

    // A tap on a card further right moves one card only.
    tap(selection->cards()[5]);
    ASSERT_TRUE(waitUntil([&] { return !selection->isSliding(); }, 10));
    EXPECT_EQ(selection->currentIndex(), 3);
    EXPECT_EQ(selection->getSelectHeroId(), listed[3]);

    // A quick drag to the left ends a few cards further right, clamped to the last.
    const Point middle = centerOf(selection->cards()[3]);
    drag(middle, middle - Point{160, 0}, 0.1F);
    ASSERT_TRUE(waitUntil([&] { return !selection->isSliding(); }, 20));
    EXPECT_GT(selection->currentIndex(), 4);
}

TEST_F(ModeScreenTest, AHeroTakenIntoAnotherSlotEmptiesItsOldOneAndOnlyAChangedTeamIsSaved) {
    const ArrayList<std::uint16_t> listed = Selection::listedHeroes();
    Screen* screen = open({.lineUp = {{.heroID = listed[0], .slot = 1},
                                      {.heroID = listed[1], .slot = 2},
                                      {.heroID = listed[2], .slot = 3}}});
    // Card 1 holds slot 1; it takes slot 3's hero, which leaves slot 3 empty: nothing to save.
    screen->chooseHero(1, listed[2], 0);
    EXPECT_EQ(heroOn(screen, 1), listed[2]);
    EXPECT_EQ(heroOn(screen, 2), 0);
    EXPECT_EQ(saves_, 0);
    EXPECT_TRUE(screen->searchButton()->getIsShowGray());
    // Slot 3 takes slot 1's old hero: the same heroes in other slots is a change.
    screen->chooseHero(2, listed[0], 0);
    EXPECT_EQ(saves_, 1);
    EXPECT_FALSE(screen->searchButton()->getIsShowGray());
    // Refused: the saved team comes back.
    screen->updateAsynchronous3V3GameHeroSlotStatus();
    EXPECT_EQ(heroOn(screen, 1), listed[0]);
    EXPECT_EQ(heroOn(screen, 2), listed[2]);
}

// A server may name a change larger than the credit it led to; the counter then starts at none.
TEST_F(ModeScreenTest, TheBoardsCreditCounterNeverShowsACreditBelowZero) {
    const Game3V3ModeGameOverServerResultInfo changesPastTheCredit{
        .ownCreditChange = 20, .ownCredit = 5, .opponentCreditChange = 30, .opponentCredit = 4};
    for (const std::uint8_t outcome : {Asynchronous3V3ResultLayer::kWon, std::uint8_t{0}}) {
        auto* board = add(Asynchronous3V3ResultLayer::create(changesPastTheCredit, {}, {},
                                                             NodeCallback{}, outcome));
        int least = 0;
        for (int tenth = 0; tenth < 150; ++tenth) {
            wait(0.1F);
            if (const NumCountDownLabel* counter = board->counter()) {
                least = std::min(least, counter->getValue());
            }
        }
        EXPECT_EQ(least, 0) << "outcome " << int{outcome};
        board->removeFromParent();
    }
}

TEST(ThreeV3ResultBoard, TheLedHeroIsShownSecondAndHeroesOutsideTheTeamNotAtAll) {
    const ArrayList<Game3V3ModeSingleHeroInfo> team{
        {.heroID = 7, .slot = 1}, {.heroID = 8, .slot = 2}, {.heroID = 9, .slot = 3}};
    const auto ids = [](const ArrayList<GameSingleHeroGotExpInfo>& heroes) {
        std::vector<std::uint16_t> shown;
        for (const auto& hero : heroes) {
            shown.push_back(hero.heroID);
        }
        return shown;
    };
    EXPECT_EQ(ids(Asynchronous3V3ResultLayer::heroesToShow(
                  {{.heroID = 8}, {.heroID = 7}, {.heroID = 3}, {.heroID = 9}}, team)),
              (std::vector<std::uint16_t>{7, 8, 9}));
    EXPECT_EQ(ids(Asynchronous3V3ResultLayer::heroesToShow({{.heroID = 8}}, team)),
              (std::vector<std::uint16_t>{8}));
}

} // namespace
} // namespace grumbleton
