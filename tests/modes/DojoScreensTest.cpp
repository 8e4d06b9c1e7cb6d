/*
 * Builds the dojo's player-count chooser, its role setup and its result board one at a time, plays
 * them by touch and checks what is then seen or allowed. The usual path is create, add to the
 * scene, let time pass with wait, tap a picture or text, then read getters, labels and positions.
 * What is locked or on offer comes from the shared game data and from GuideCard::offered(), which
 * the tests set before they build the screen. Where a test builds several screens, it takes each
 * down before the next, so that searches of the scene find the current one.
 */
#include <gmock/gmock.h>

#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "data/StoryTable.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/labels/NumCountDownLabel.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "lobby/choosers/PVCPeopleNumberModeSelectLayer.h"
#include "modes/dojo/PVCPracticeDojoModeSelectlayer.h"
#include "modes/dojo/PVCPracticeDojoResultLayer.h"
#include "modes/results/GuideCard.h"
#include "support/GameTest.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;

class DojoScreensTest : public GameTest {
protected:
    // A reference into the shared game data, not a copy: a setter called through it changes what
    // the next screen finds locked.
    static LevelClockInfo& locks() { return *gameData().modes().getLevelClockInfo(); }

    // Takes the result by value and moves it into the board. The listener captures the fixture and
    // counts its calls in exits_, so a test can tell a refused tap on the return button from an
    // accepted one.
    PVCPracticeDojoResultLayer* showBoard(PracticeResult result) {
        auto* board = add(PVCPracticeDojoResultLayer::create(std::move(result), NodeCallback{}));
        board->registClickButtonEventListener([this] { ++exits_; });
        return board;
    }
    void tapReturn() { tap(findByPicture("ui_button_Scoreboard_return.png")); }

    // A count rather than a flag, so that a return reported twice would show as 2.
    int exits_ = 0;
};

TEST_F(DojoScreensTest, TheLargerGameOpensWithEnoughHeroesAndPlaysItsUnlockOnce) {
    // Read from the table so that the thresholds below hold whatever the starting heroes are:
    // owned + 1 is one hero short, owned is just enough.
    const int owned = gameData().heroes().getAlreadyPurchaseHeroCountNumber();
    // Opens a fresh chooser set to five players, taps the picture for eight after the given delay
    // and reports whether the mode changed. Removing the chooser matters: the next call would
    // otherwise find two of the same picture.
    const auto opensAfter = [this](float seconds) {
        auto* chooser = add(PVCPeopleNumberModeSelectLayer::create(GameRoomMode::DojoFivePlayers));
        wait(seconds);
        tap(findByPicture("ui_button_AI8player_normal.png"));
        const bool chosen = chooser->getCurrentModeType() == GameRoomMode::DojoEightPlayers;
        chooser->removeFromParent();
        return chosen;
    };
    // With the flag down the unlock is still to be played. The second call below starts it and
    // taps too early; the third waits only 0.1 seconds and still succeeds, because the unlock is
    // not played again.
    locks().setPVC8PeopSelectedModeClockLevelFlag(false);
    locks().setPVC8PeopleUnlockLevel(owned + 1);
    EXPECT_FALSE(opensAfter(2));
    locks().setPVC8PeopleUnlockLevel(owned);
    EXPECT_FALSE(opensAfter(0.5F)) << "the chains are still coming off";
    EXPECT_TRUE(opensAfter(0.1F));
}

TEST_F(DojoScreensTest, ARoleReplacesThePreviewWithItsOwnRewards) {
    auto* setup = add(PVCPracticeDojoModeSelectlayer::create(GameRoomMode::DojoEightPlayers,
                                                             GameRoleNone, PlayerEnergyInfo{}));
    EXPECT_NE(findByText("7-Player Practice"), nullptr);
    // Another role is chosen first, so that the second tap has rewards to replace; 190 would still
    // be visible if they were merely added to.
    tapText("Boss");
    tapText("Bad Bartender");

    EXPECT_EQ(setup->getGamePlayerGameRole(), GameRoleTraitor);
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"150", "400", "5"}));
    EXPECT_THAT(visibleTexts(), testing::Not(testing::Contains("190"))) << "the boss's gold";
    // The second reward is the gold, and its start point must be the middle of the gold icon on
    // the screen.
    const Point gold = setup->getCurrentGameRewardSpriteInfoArray().at(1).startPoint;
    EXPECT_EQ(gold, centerOf(findByPicture("ui_icon_softcurrencybig.png")));
}

// A role's name of two words takes two lines on its plate rather than shrinking to a single
// line of small letters beside its neighbours, in the languages with the longest names.
TEST_F(DojoScreensTest, ALongRoleNameKeepsLettersNearItsNeighboursSize) {
    for (const char* language : {"en", "de", "ru"}) {
        switchLanguage(language);
        auto* setup = add(PVCPracticeDojoModeSelectlayer::create(GameRoomMode::DojoFivePlayers,
                                                                 GameRoleNone, PlayerEnergyInfo{}));
        // Height of one line of letters, which makes names of one and two lines comparable: 60
        // drawn over two lines gives 30. If the boss's letters are 30 high, the traitor's must be
        // higher than 18.
        const auto letters = [this, setup](const char* picture) {
            const auto* button =
                dynamic_cast<ZoomInOutPlusLabelButtonSprite*>(findByPicture(picture, setup));
            EXPECT_NE(button, nullptr) << picture;
            const ExLabelBMFont* name = button->getZoomInOutPlusButtonLabel();
            return name->getDrawnSize().height / static_cast<float>(name->getLineCount());
        };
        const float boss = letters("ui_button_pvc5p_role_lord.png");
        const float traitor = letters("ui_button_pvc5p_role_traitor.png");
        // A single line of either would have letters of half the size or less.
        EXPECT_GT(traitor, 0.6F * boss) << language;
        setup->removeFromParent();
    }
}

// A role's name of one word stands at full size on its plate in every language, however long:
// one that narrowed letters cannot fit on a line breaks where its language allows onto the plate's
// second line ("Trunken-bold", "Выши-бала") rather than shrinking. No name of the screen is set
// smaller than its other words.
TEST_F(DojoScreensTest, ARoleNameOfOneWordKeepsItsFullSizeOnItsPlate) {
    for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
        switchLanguage(language);
        auto* setup = add(PVCPracticeDojoModeSelectlayer::create(GameRoomMode::DojoFivePlayers,
                                                                 GameRoleNone, PlayerEnergyInfo{}));
        std::vector<const ExLabelBMFont*> names;
        // The lord comes first because names.front() serves below as the measure of full size.
        for (const char* role : {"lord", "guard", "traitor", "invader", "random"}) {
            const auto* button = dynamic_cast<ZoomInOutPlusLabelButtonSprite*>(
                findByPicture(std::string("ui_button_pvc5p_role_") + role + ".png", setup));
            ASSERT_NE(button, nullptr) << language << ' ' << role;
            names.push_back(button->getZoomInOutPlusButtonLabel());
        }
        // Letter height as it appears on the screen. The label's own scale is already in its drawn
        // size, so the walk starts at its parent: 40 drawn over two lines below a parent scaled by
        // 1.2 gives 40 / 2 * 1.2 = 24. The absolute value keeps a mirrored parent from turning the
        // height negative.
        const auto line = [](const ExLabelBMFont* label) {
            float scale = 1;
            for (const Node* node = label->getParent(); node != nullptr; node = node->getParent()) {
                scale *= std::abs(node->getScaleY());
            }
            return label->getDrawnSize().height / static_cast<float>(label->getLineCount()) * scale;
        };
        // Starts at the largest float so that the first label replaces it. Had the screen no other
        // label, the comparison below would fail instead of passing unnoticed.
        float smallestOther = std::numeric_limits<float>::max();
        for (const ExLabelBMFont* label : findAll<ExLabelBMFont>(setup)) {
            // Empty labels draw no letters to measure. The role names are excluded by pointer, so
            // another label with the same text still counts.
            if (!label->getString().empty() &&
                std::find(names.begin(), names.end(), label) == names.end()) {
                smallestOther = std::min(smallestOther, line(label));
            }
        }
        const float full = line(names.front()); // "Boss" and its like are short
        for (const ExLabelBMFont* name : names) {
            const std::string& text = name->getString();
            // U+00AD is the soft hyphen, a mark for a possible break; none may be left in the text
            // that the label holds.
            EXPECT_EQ(text.find("\u00AD"), std::string::npos) << language << ' ' << text;
            if (text.find(' ') == std::string::npos) {
                EXPECT_NEAR(line(name), full, 0.01F) << language << ' ' << text;
            }
            EXPECT_GE(line(name), smallestOther) << language << ' ' << text;
            // Letters may be narrowed to 72 percent of their height's scale: at a vertical scale
            // of 1 the horizontal one must be at least 0.72.
            EXPECT_GE(name->getScaleX(), 0.72F * name->getScaleY()) << language << ' ' << text;
        }
        setup->removeFromParent();
    }
}

TEST_F(DojoScreensTest, TheEnergyCountsUpAsOnTheServer) {
    auto* setup = add(PVCPracticeDojoModeSelectlayer::create(
        GameRoomMode::DojoFivePlayers, GameRoleNone, PlayerEnergyInfo{6, 10, 5}));
    // The steps build on each other: energy, its maximum, seconds to the next point. From 6 with 5
    // seconds left, 4 seconds leave 1, and 1 more gives 7 and a new 600. A negative time changes
    // nothing. 1250 seconds are two full waits and 50 more, hence 9 with 550 left. At 10 the count
    // stops and the wait stays 0.
    const std::pair<int, PlayerEnergyInfo> steps[] = {{4, {6, 10, 1}},     {1, {7, 10, 600}},
                                                      {-50, {7, 10, 600}}, {1250, {9, 10, 550}},
                                                      {9999, {10, 10, 0}}, {600, {10, 10, 0}}};
    for (const auto& [elapsed, energy] : steps) {
        setup->handlePVEGameRegularlyRefreshCurrentEnergy(elapsed);
        EXPECT_EQ(setup->getPlayerPVEModeEnergyInfo(), energy) << elapsed;
    }
    EXPECT_NE(findByText("10/10"), nullptr);
}

TEST_F(DojoScreensTest, AWinCountsEveryBonusBeforeItLetsThePlayerGo) {
    // The totals expected below are the sums of each triple: 50 + 3 + 0 = 53 experience and 120 +
    // 0 + 120 = 240 gold.
    showBoard({.won = true, .experience = {50, 3, 0}, .gold = {120, 0, 120}});
    // The first bonus on show means that the counting has begun but not ended, which is when the
    // return button must refuse.
    ASSERT_TRUE(waitUntil([this] { return findByText("+3") != nullptr; }, 15));
    tapReturn();
    EXPECT_EQ(exits_, 0);

    ASSERT_TRUE(waitUntil([this] { return find<ClickableButtonSprite>()->getIsCanTouch(); }));
    const auto counters = findAll<NumCountDownLabel>();
    EXPECT_EQ(counters.at(0)->getDisplayedText(), "53");
    EXPECT_EQ(counters.at(1)->getDisplayedText(), "240");
    EXPECT_EQ(findByText("+0"), nullptr);
    tapReturn();
    EXPECT_EQ(exits_, 1);
}

TEST_F(DojoScreensTest, TheComputerPlayersStandInTheOrderOfTheirRolesAndShowTheirTips) {
    // The tags run against the expected order, as does the list of seats, so neither could produce
    // lord, intruder, traitor from top to bottom by accident.
    constexpr int kTraitor = 11;
    constexpr int kIntruder = 12;
    constexpr int kLord = 13;
    showBoard({.computerSeats = {{kTraitor, GameRoleTraitor, false},
                                 {kIntruder, GameRoleIntruder, false},
                                 {kLord, GameRoleLord, true}}});
    wait(2);
    EXPECT_GT(centerOf(findByTag<TouchSprite>(kLord)).y,
              centerOf(findByTag<TouchSprite>(kIntruder)).y);
    EXPECT_GT(centerOf(findByTag<TouchSprite>(kIntruder)).y,
              centerOf(findByTag<TouchSprite>(kTraitor)).y);

    // The tip lasts only as long as the touch, so press and release are separate steps here.
    press(centerOf(findByTag<TouchSprite>(kLord)));
    EXPECT_NE(findByText("Hob the Hoarder"), nullptr);
    release();
    EXPECT_EQ(find<GameUiTip>(), nullptr);
}

TEST_F(DojoScreensTest, ALossSuggestsOnlyWhatIsOpen) {
    GuideCard::offered() = {GuideCard::Kind::Manual, GuideCard::Kind::SpecialCards};
    locks().setGameSpecifiedCardBtnClockFlag(false);
    std::vector<int> views;
    showBoard({})->registexitGameGoToGuideEvent(
        [&](Node* button) { views.push_back(button->getTag()); });
    wait(2);
    EXPECT_EQ(findAll<GuideCard>().size(), 2U);

    tap(findByTag<TouchSprite>(static_cast<int>(GameDisplayerLayerEnum::Academy)));
    tap(findByTag<TouchSprite>(static_cast<int>(GameDisplayerLayerEnum::Manual)));
    EXPECT_THAT(views, ElementsAre(static_cast<int>(GameDisplayerLayerEnum::Manual)));
    EXPECT_EQ(find<PVCPracticeDojoResultLayer>(), nullptr);
}

// The academy is offered, but leads nowhere until the story's stars have opened it.
TEST_F(DojoScreensTest, ALossSuggestsTheAcademyOnceTheStoryHasOpenedIt) {
    GuideCard::offered() = {GuideCard::Kind::Academy, GuideCard::Kind::Manual};
    locks().setGameSpecifiedCardBtnClockFlag(false);
    for (const std::string& progress : {std::string("1"), std::string(30, '7')}) {
        gameData().story().updateRPGProcessInfo(progress, GameType::Story);
        std::vector<int> views;
        // The listener holds a reference to views, which lives for one pass of the loop; the board
        // is therefore gone before the pass ends.
        showBoard({})->registexitGameGoToGuideEvent(
            [&](Node* button) { views.push_back(button->getTag()); });
        wait(2);
        tap(findByTag<TouchSprite>(static_cast<int>(GameDisplayerLayerEnum::Academy)));
        EXPECT_EQ(views.size(), progress.size() > 1 ? 1U : 0U) << progress;
        // An accepted suggestion has already closed the board. A refused one leaves it standing,
        // where the next pass would find its cards.
        if (PVCPracticeDojoResultLayer* board = find<PVCPracticeDojoResultLayer>()) {
            board->removeFromParent();
        }
    }
}

} // namespace
} // namespace grumbleton
