/*
 * Runs the tutorial's guidance on a staged three-seat table: guided plays, speech bubbles,
 * gestures, tips and the objectives' stars. The tests feed the tutorial operations and dialogues
 * directly, act with touches, and read back what the table sent as text, where a finished dialogue
 * shows up as its own answer. Reading the answers also clears them, so each check sees only what
 * came since the one before.
 */
#include <gmock/gmock.h>

#include "battle/table/TableMenu.h"
#include "battle/table/input/SpecialCardControl.h"
#include "battle/table/show/InfoPanels.h"
#include "battle/table/show/TableTips.h"
#include "battle/table/show/TableTutorial.h"
#include "battle/table/talk/BattleTexts.h"
#include "data/LayoutTable.h"
#include "data/ModeTable.h"
#include "harness/StagedEvents.h"
#include "support/GameTest.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr CardId kBash = deckCard(BASH);
constexpr CardId kPickpocket = deckCard(PICKPOCKET);

class TableGuidanceTest : public GameTest {
protected:
    // Game data that a test changes has to be set before this call if the table is to be built
    // with it.
    void start(GameType type = GameType::Story) {
        staged_ = StagedTable::show(
            *this, {.seats = 3, .gameType = type, .rage = 2, .hand = {kBash, kPickpocket}});
    }
    GameLayer& table() const { return staged_->table(); }
    TableTutorial& tutorial() const { return table().tutorial(); }
    std::vector<std::string> answers() const { return staged_->takeAnswers(); }

    StagedTable* staged_ = nullptr;
};

TEST_F(TableGuidanceTest, AGuidedBashIsTheOnlyPlayAndFindsItsOwnTarget) {
    start();
    // The operation is given before the turn starts, so the guide is already in force when the
    // hand is made playable.
    tutorial().naviOperation(0);
    staged_->startTurn(0);
    EXPECT_TRUE(tutorial().hasFinger());

    EXPECT_FALSE(table().zones().getFirstCardByDetail(PICKPOCKET)->getIsCanPlay());
    // No seat is tapped after the drop: the guide supplies seat 1 as the target by itself.
    staged_->drop(kBash);
    wait(1);
    EXPECT_THAT(answers(), ElementsAre(fmt::format("play {} at [1]", kBash)));
    EXPECT_FALSE(tutorial().hasFinger());
    EXPECT_FALSE(table().state().guide.isGuiding());
}

TEST_F(TableGuidanceTest, ThePromptStandsAsideWhileTheFingerDragsACardToTheTable) {
    start();
    tutorial().naviOperation(0);
    staged_->startTurn(0);
    ASSERT_TRUE(tutorial().isGuidingDrag());
    const Node* tip = table().texts().tipBox();
    ASSERT_NE(tip, nullptr);
    // Nine looks half a second apart, from 0 to 4 seconds, so that the prompt cannot come back
    // unnoticed between repeats of the finger's movement.
    for (int loop = 0; loop < 9; ++loop) {
        EXPECT_FALSE(tip->isVisible()) << "at " << loop * 0.5F << " s";
        wait(0.5F);
    }
    staged_->drop(kBash);
    wait(1);
    EXPECT_FALSE(tutorial().isGuidingDrag());
    // A fresh message after the guided drag shows that the prompt was hidden for that drag only.
    // The box is asked for again instead of using the earlier pointer.
    table().texts().tipMsg("TM_PLAY_PHASE");
    ASSERT_NE(table().texts().tipBox(), nullptr);
    EXPECT_TRUE(table().texts().tipBox()->isVisible());
}

TEST_F(TableGuidanceTest, UnlockingWithoutALockEndsTheOperation) {
    start();
    tutorial().setOpreationId(4);
    // The first unlock only undoes this lock and leaves the operation running; the second finds
    // nothing locked, and that ends it.
    tutorial().naviLocker(true);
    tutorial().naviLocker(false);
    EXPECT_TRUE(table().state().guide.isGuiding());
    tutorial().naviLocker(false);
    EXPECT_FALSE(table().state().guide.isGuiding());
}

TEST_F(TableGuidanceTest, ATouchClosesADialogueAndLetsTheScriptGoOn) {
    start();
    tutorial().naviDialogue(*makeDialogue("Evening, stranger."), 1);
    wait(0.5F);
    ASSERT_NE(findByText("Evening, stranger."), nullptr);
    tap(winCenter());
    EXPECT_THAT(answers(), ElementsAre("dialogue closed"));
    EXPECT_EQ(findByText("Evening, stranger."), nullptr);

    // With no dialogue there is nothing to touch, so the closing has to be reported at once for
    // the script to move on.
    tutorial().naviDialogue(nullptr, 1, 7);
    EXPECT_THAT(answers(), ElementsAre("dialogue closed")) << "a missing one must not stall";
}

// The bubble stands above everything on the table, the menu too: it waits while the menu is out.
TEST_F(TableGuidanceTest, TheLessonsBubbleWaitsBehindTheOpenMenu) {
    start();
    table().setAllButtonOnQuickMenuLayerWetherEnable(true);
    const Point corner = centerOf(findByPicture("ui_button_systemmenu_open_b.png"));
    // Looks the bubble up by its tag each time, because a new line may bring a new node. No bubble
    // counts as not shown.
    const auto bubbleShown = [this] {
        const Node* bubble = table().getChildByTag(table_tag::kGuideBubble);
        return bubble != nullptr && bubble->isVisible();
    };
    tutorial().naviDialogue(*makeDialogue("Evening, stranger."), 2);
    wait(0.5F);
    ASSERT_TRUE(bubbleShown());

    tap(corner);
    wait(0.3F);
    ASSERT_TRUE(table().menu().isQuickMenuOpen());
    EXPECT_FALSE(bubbleShown());
    // A line that arrives while the menu is out has to stay hidden too, and appear only when the
    // menu closes.
    tutorial().naviDialogue(*makeDialogue("Another round?"), 1);
    wait(0.5F);
    EXPECT_FALSE(bubbleShown()) << "a line said while the menu is out";

    tap(corner);
    wait(0.3F);
    EXPECT_FALSE(table().menu().isQuickMenuOpen());
    EXPECT_TRUE(bubbleShown());
    EXPECT_THAT(answers(), IsEmpty()) << "the menu's corner does not close the dialogue";
}

TEST_F(TableGuidanceTest, ABubbleThatAsksForAnActionWaitsForThatActionAtThatSeat) {
    start();
    const auto dialogue = makeDialogue("Hold it.", RPGTaskGuildType::DialogWithoutWait);
    dialogue->setGestureBubbleDeletionCondition(
        GestureBubbleDeletionConditionType::RageTipReleased);
    // The parameter is the seat whose icon has to be held, here 2, although the bubble itself
    // speaks at seat 0. A tap in the middle and a hold at seat 1 therefore leave it open.
    dialogue->setGestureBubbleConditionParameter(2);
    tutorial().naviDialogue(*dialogue, 0);
    tap(winCenter());
    hold(table().heroBySeat(1)->getRageIconButtonInstance(), 0.5F);
    EXPECT_THAT(answers(), IsEmpty());

    hold(table().heroBySeat(2)->getRageIconButtonInstance(), 0.5F);
    EXPECT_THAT(answers(), ElementsAre("dialogue closed"));
    EXPECT_EQ(findByText("Hold it."), nullptr);
    EXPECT_EQ(find<GameUiTip>(), nullptr);
}

TEST_F(TableGuidanceTest, EveryOperationAndGestureCopesWithPartsThatAreAbsent) {
    start();
    // Nothing is asserted inside the loop: an operation whose card, button or seat is absent only
    // has to return without failing.
    for (int operation = 0; operation <= 61; ++operation) {
        tutorial().naviOperation(operation);
        wait(0.1F);
    }
    tutorial().naviOperation(10002);
    tutorial().closeNaviLog();
    wait(1);
    // Counted once the operations have settled, as the measure of what the gestures may leave
    // behind.
    const int children = table().getChildrenCount();
    for (int gesture = 100001; gesture <= 100025; ++gesture) {
        const auto dialogue = makeDialogue("Look.");
        dialogue->setGestureType(gesture);
        dialogue->setBigCardType(gesture % 3);
        // The remainders run through card types 0 to 2 and seats 0 to 3. With three seats, seat 3
        // does not exist: gesture 100003 speaks there.
        tutorial().naviDialogue(*dialogue, gesture % 4);
        wait(0.1F);
        tutorial().closeNaviLog();
    }
    wait(1);
    // Fewer children are accepted, as something from the operations may still go away; more would
    // mean that a gesture left a node behind.
    EXPECT_LE(table().getChildrenCount(), children);
}

TEST_F(TableGuidanceTest, SpecialCardsComeAfterTheEarlyTasks) {
    gameData().modes().getLevelClockInfo()->setGameSpecifiedCardBtnClockFlag(true);
    start();
    // Story task 15 and festival task 11 are both late enough to leave the button in place; going
    // back to story task 14 takes it away again.
    tutorial().setTaskId(GameType::Story, 15);
    tutorial().setTaskId(GameType::FestivalStory, 11);
    EXPECT_NE(table().specialCards().button(), nullptr);
    tutorial().setTaskId(GameType::Story, 14);
    EXPECT_EQ(table().specialCards().button(), nullptr);
}

TEST_F(TableGuidanceTest, ATipLastsAsLongAsTheTouch) {
    start(GameType::PracticeDojo);
    HeroLayer& panel = *table().heroBySeat(1);
    panel.setEquipment(CardSubTypeWeapon, deckCard(BARSTOOL));
    wait(1);
    const std::pair<const Node*, const char*> spots[] = {
        {panel.getHealthPointInstance(), "Hit Points"},
        {panel.getEquipment(CardSubTypeWeapon), "Bar Stool"},
        {panel.getRageIconButtonInstance(), "The Empress"}};
    for (const auto& [spot, text] : spots) {
        press(centerOf(spot));
        wait(0.6F);
        ASSERT_NE(find<GameUiTip>(), nullptr) << text;
        EXPECT_NE(findByText(text, find<GameUiTip>()), nullptr) << text;
        release();
        // No wait follows the release, so the tip has to go in the same step as the touch.
        EXPECT_EQ(find<GameUiTip>(), nullptr) << text;
    }
}

TEST_F(TableGuidanceTest, TheObjectivesLightOneStarForEachDifficulty) {
    // Builds a fresh panel and counts the sprites that show the lit star's picture.
    const auto litStars = [&](int difficulty, bool demonstration) {
        return std::ranges::count(
            findAll<Sprite>(add(createObjectivesPanel(nullptr, 21, difficulty, demonstration))),
            layoutRow("ogqnsxkihe").ImageName, &Sprite::getPictureName);
    };
    EXPECT_EQ(litStars(2, false), 2);
    // A demonstration lights all three whatever the difficulty, and so does a difficulty of 0.
    EXPECT_EQ(litStars(1, true), 3);
    EXPECT_EQ(litStars(0, false), 3);
}

} // namespace
} // namespace grumbleton
