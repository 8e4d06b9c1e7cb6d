/*
 * Covers the explanation pages, the hero and boost badges, the rage skill grid and the hero atlas.
 * Part of it compares finished texts with tables of expected wording in each of eight languages,
 * because units, thousands marks and level tags differ between them. The rest acts as a player
 * does, by tapping, holding and dragging, and then looks at what is shown or reported. The page
 * button tests run once for each language through a parameterised fixture, and one plain test
 * works out caption room with no scene at all.
 */
#include "base/SettingsStore.h"
#include "data/CardTable.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/UnitTexts.h"
#include "foundation/labels/SharedScale.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "support/GameTest.h"
#include "widgets/GameHeroAtlasInfoLayer.h"
#include "widgets/GamePlayExplainLayer.h"
#include "widgets/GamePlayerBufferSprite.h"
#include "widgets/GameRageSkillImageLayer.h"
#include "widgets/PvC3v3HeroCardSprite.h"
#include "widgets/celebrations/LevelUpAnimations.h"

namespace grumbleton {
namespace {

using PagesAndBadgesTest = GameTest;

TEST_F(PagesAndBadgesTest, ABoostShowsItsTimeInTheLargestUnit) {
    auto* badge = GamePlayerBufferSprite::create(
        false, AccordingTimeCountGameBufferInfo{GameBufferMarkEnumType::DoubleGoldTime, 0xFFFF, 0},
        1);
    EXPECT_EQ(badge->getRealResidualTimeLabelString(), "----");
    // Minutes stand alone below one hour. Above that the hours are rounded up and whole days
    // rounded down: 22:10 becomes 23h, 23:10 becomes 24 hours and so 1d, 30:00 is still 1d, and
    // 47:59 becomes 48 hours and so 2d.
    const std::pair<GameBufferCountdownInfo, const char*> cases[] = {
        {{0, 0}, "Ready"}, {{0, 45}, "45m"}, {{22, 10}, "23h"}, {{23, 10}, "1d"},
        {{24, 30}, "1d"},  {{30, 0}, "1d"},  {{47, 59}, "2d"},  {{0xFFFF, 0xFFFF}, "----"}};
    for (const auto& [left, text] : cases) {
        badge->updateAccordingTimeCountGameBufferResidualTime(left);
        EXPECT_EQ(visibleTexts(badge), std::vector<std::string>{text});
    }
}

// Each language writes its own short units: on the badge, and on every speed-up item; and its own
// thousands mark in prices and percent sign in whole bonuses.
TEST_F(PagesAndBadgesTest, BoostAndSpeedUpTimesWriteTheUnitsOfTheLanguage) {
    struct Case {
        const char* language;
        const char* minutes;
        const char* hours;
        const char* days;
        const char* speedUp; ///< Of 120 minutes.
        const char* price;   ///< Of 12050.
        const char* bonus;   ///< A lordship level's 2 per cent more gold.
    };
    const Case cases[] = {
        {"en", "45m", "23h", "1d", "2h", "12,050", "+ 2%"},
        {"de", "45Min", "23Std", "1T", "2Std", "12.050", "+ 2%"},
        {"fra", "45min", "23h", "1j", "2h", "12\u202f050", "+ 2\u00a0%"},
        {"es", "45min", "23h", "1d", "2h", "12.050", "+ 2%"},
        {"it", "45min", "23h", "1g", "2h", "12.050", "+ 2%"},
        {"ned", "45min", "23u", "1d", "2u", "12.050", "+ 2%"},
        {"ru", "45мин", "23ч", "1д", "2ч", "12\u202f050", "+ 2%"},
        {"ch", "45分", "23小时", "1天", "2小时", "12,050", "+ 2%"},
    };
    for (const Case& each : cases) {
        switchLanguage(each.language);
        EXPECT_EQ(boostTimeText({0, 45}), each.minutes) << each.language;
        EXPECT_EQ(boostTimeText({22, 10}), each.hours) << each.language;
        EXPECT_EQ(boostTimeText({23, 10}), each.days) << each.language;
        EXPECT_EQ(speedUpText(120), each.speedUp) << each.language;
        EXPECT_EQ(speedUpText(45), each.minutes) << each.language;
        // Speed-up items round down, unlike boosts: 119 minutes reads the same as 60.
        EXPECT_EQ(speedUpText(119), speedUpText(60)) << each.language;
        EXPECT_EQ(thousandsText(12050), each.price) << each.language;
        // Four digits carry no thousands mark, in whichever language.
        EXPECT_EQ(thousandsText(1000), "1000") << each.language;
        playerInfo().setPlayerLordShipLevel(4);
        auto* celebration = add(LordshipLevelUpAnimationLayer::create());
        // The celebration may show other texts as well, so only the two bonus lines are asked for.
        EXPECT_THAT(visibleTexts(celebration), testing::IsSupersetOf({"+ 1", each.bonus}))
            << each.language;
        celebration->removeFromParent();
    }
}

// A hero card tags its level as the other level labels of the language do.
TEST_F(PagesAndBadgesTest, AHeroCardTagsItsLevelInTheLanguage) {
    // The number stands between before and after, since Chinese writes its tag behind it. The top
    // level is a wording of its own and is not put together from these parts: in Chinese it has no
    // number at all.
    const struct {
        const char* language;
        const char* before;
        const char* after;
        const char* top;
    } cases[] = {
        {"en", "Lv:", "", "Lv:MAX"},      {"de", "St. ", "", "St. MAX"},
        {"fra", "Niv. ", "", "Niv. MAX"}, {"es", "Nv. ", "", "Nv. MÁX."},
        {"it", "Liv. ", "", "Liv. MAX"},  {"ned", "Level ", "", "Level MAX"},
        {"ru", "Ур. ", "", "Ур. МАКС"},   {"ch", "", "级", "满级"},
    };
    for (const auto& each : cases) {
        switchLanguage(each.language);
        HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(2);
        auto* card = add(PvC3v3HeroCardSprite::create(hero), {512, 384});
        const std::string tag =
            each.before + std::to_string(hero->getCurrentHeroPracticeLevel()) + each.after;
        EXPECT_THAT(visibleTexts(card), testing::Contains(tag)) << each.language;
        EXPECT_EQ(topLevelText(), each.top) << each.language;
    }
}

TEST_F(PagesAndBadgesTest, EveryModesPagesTurnBothWaysAndEndInItsStartButton) {
    for (int number = 0; number <= 9; ++number) {
        const auto mode = static_cast<PVPModeSelectRoomType>(number);
        int starts = 0;
        auto* pages = add(GamePlayExplainLayer::create(mode, [&starts] { ++starts; }));
        // Creating the pages is enough to mark the mode as seen; no page needs to be turned for
        // it.
        EXPECT_TRUE(SettingsStore::shared().getBoolForKey(GamePlayExplainLayer::seenKey(mode)));
        // This takes the texts of the whole scene, so turning back must restore every one of them.
        // It also means that the pages of one mode must be removed before the next mode begins.
        const std::vector<std::string> firstPage = visibleTexts();
        tapText("Next");
        EXPECT_NE(visibleTexts(), firstPage);
        tapText("Back");
        EXPECT_EQ(visibleTexts(), firstPage);
        // One turn reaches the last page, where the same button reads Start.
        tapText("Next");
        tapText("Start");
        EXPECT_EQ(starts, 1);
        pages->removeFromParent();
    }
}

// In every language, the word of each page button stays clear of its arrow, which fills the outer
// fifth of the face.
class PageButtonWordsTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so the language can already
    // be handed to the base class here.
    PageButtonWordsTest() : GameTest({.language = GetParam()}) {}
};

TEST_P(PageButtonWordsTest, TheWordsStandClearOfTheArrow) {
    add(GamePlayExplainLayer::create(PVPModeSelectRoomType::Tower, nullptr));
    const auto expectClear = [](const ClickableButtonSprite* button) {
        const Rect face = button->getWorldBoundingBox();
        const Rect words = button->getLabel()->getWorldBoundingBox();
        EXPECT_GE(words.minX(), face.minX() + face.size.width / 5) << button->getTag();
        EXPECT_LE(words.maxX(), face.maxX() - face.size.width / 5) << button->getTag();
    };
    // Buttons are looked up by tag, as their words change with the language.
    auto* next = findByTag<ClickableButtonSprite>(GamePlayExplainLayer::kRightButtonTag);
    expectClear(next);
    tap(next);
    expectClear(findByTag<ClickableButtonSprite>(GamePlayExplainLayer::kLeftButtonTag));
}

// The last page's button, which starts the mode, keeps its word at most of its size: a long word
// shrinks on the short face that the arrow leaves it.
TEST_P(PageButtonWordsTest, TheStartWordKeepsMostOfItsSize) {
    add(GamePlayExplainLayer::create(PVPModeSelectRoomType::Tower, nullptr));
    auto* start = findByTag<ClickableButtonSprite>(GamePlayExplainLayer::kRightButtonTag);
    tap(start);
    const LabelBMFont* word = start->getLabel();
    // This proves that the tap has turned the page and that the label measured below is the start
    // word, not the word for the next page.
    EXPECT_EQ(word->getString(), languageText().getMissionShowLayerContentTextInfo()[10]);
    // The floor is 0.8 of a full scale of 1.5, which makes 1.2.
    EXPECT_GE(drawnScale(*word), 0.8F * 1.5F) << word->getString();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, PageButtonWordsTest,
                         testing::Values("en", "ch", "fra", "it", "de", "es", "ned", "ru"));

// A page's captions stand in a row and its foot line alone: each may be as wide as it is before
// halfway to its neighbour, and never past the frame.
TEST(PageTextRoom, StopsHalfwayToANeighbourAndShortOfTheFrame) {
    // The expected rooms fit a gap of 4 points short of each halfway line and 30 points short of
    // the frame. The middle caption has 2 * (99 - 4) = 190. In a panel 520 wide the outer caption
    // is 260 - 198 = 62 from the edge, which leaves 2 * (62 - 30) = 64. The foot line has 662 - 60
    // = 602, and in a panel 40 wide the result would be -20, so it is held at 0.
    const std::vector<Point> row{{-198, -28}, {0, -28}, {198, -28}, {0, -128}};
    const struct {
        std::size_t index;
        float panelWidth;
        float room;
    } cases[] = {
        {1, 662, 190}, ///< the middle caption, between two neighbours
        {0, 662, 190}, ///< an outer caption, its neighbour nearer than the frame
        {0, 520, 64},  ///< an outer caption in a narrow panel: the frame comes first
        {3, 662, 602}, ///< the foot line, alone on its line
        {3, 40, 0},    ///< never less than nothing
    };
    for (const auto& [index, panelWidth, room] : cases) {
        EXPECT_FLOAT_EQ(explanationTextRoom(row, index, panelWidth), room)
            << "text " << index << " in a panel " << panelWidth << " wide";
    }
}

TEST_F(PagesAndBadgesTest, PagesCloseOnAnOutsideTapOnlyWhenAllowed) {
    auto* pages = add(GamePlayExplainLayer::create(PVPModeSelectRoomType::Tower, nullptr));
    int closings = 0;
    pages->setOnClosed([&closings] { ++closings; });
    wait(0.6F);
    tap({900, 700});
    EXPECT_FALSE(pages->isClosing());
    // Both taps hit the same point and only this flag changes between them, so the flag alone
    // decides.
    pages->setMarkCurrentLayerWhetherCanClickBlankAreaCloseFlag(true);
    tap({900, 700});
    wait(0.3F);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(find<GamePlayExplainLayer>());
}

TEST_F(PagesAndBadgesTest, AHeroCardReportsDragsAndClicksExceptAtTheRightEdge) {
    const Point place{winWidth() - 210, 400};
    auto* card =
        add(PvC3v3HeroCardSprite::create(gameData().heroes().getSingleHeroDetailInfo(2)), place);
    float dragged = 0;
    // Only the handler for moves is given; the taps below also run through the empty ones.
    card->registTouchEventListener({}, [&] { dragged += card->getdeltaPointX(); }, {}, {});
    // The card lies 210 points from the right edge. A tap at 230 points from it counts as a click,
    // and one at 190 does not.
    tap(place - Point{20, 0});
    tap(place + Point{20, 0});
    press(place);
    // The first move of 1 point is not reported, and the next is measured from there: -61 - (-1) =
    // -60. A drag is no click either, so the count below stays at the 1 from the first tap.
    slideTo(place - Point{1, 0});
    slideTo(place - Point{61, 0});
    release();
    EXPECT_EQ(card->getSelectItemClickedTimes(), 1U);
    EXPECT_FLOAT_EQ(dragged, -60);
    // The card reports the drag but does not move itself; that is left to the listener.
    EXPECT_EQ(card->getPosition(), place);
}

TEST_F(PagesAndBadgesTest, TheRageSkillGridMovesItsHighlightWithinTheView) {
    auto* grid = add(GameRageSkillImageLayer::create(gameData().cards().getAllGameRageSkillInfo()));
    RageSkillSprite* inView = grid->getSingleRageSkillSpriteByRageSkillID(40);
    tap(inView);
    // This sprite lies out of view, so a tap at its place must leave the highlight where it was.
    tap(grid->getFirstCreatedRageSkillSprite());
    EXPECT_TRUE(inView->isHighLighted());
    EXPECT_FALSE(grid->getFirstCreatedRageSkillSprite()->isHighLighted());
}

TEST_F(PagesAndBadgesTest, TheAtlasExplainsEachHeldRowAndClosesCleanly) {
    auto* page = add(GameHeroAtlasInfoLayer::create(2));
    int closings = 0;
    page->registerHeroCardIfCanTouchCallEvent([&closings] { ++closings; });
    tapText("Levels");
    const auto rows = findAll<GameHeroLevelInfoSprite>();
    // Without rows the loop would pass without having checked anything.
    ASSERT_FALSE(rows.empty());
    for (const Node* row : rows) {
        press(centerOf(row));
        // The page and one tip make 2 children; a tip left over from the row before would make 3.
        EXPECT_EQ(scene()->getChildrenCount(), 2);
        release();
    }
    tap(findByPicture("ui_button_close_normal.png"));
    wait(0.3F);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(scene()->getChildrenCount(), 0);
}

} // namespace
} // namespace grumbleton
