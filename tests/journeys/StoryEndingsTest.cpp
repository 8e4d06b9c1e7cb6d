/*
 * Leaves story battles by losing, winning, restarting and quitting, and checks where each way
 * leads: the result, a new table, or the map with its flags and the stored progress. The fixture
 * opens the map of stage 5 with only the last task unwon. A test calls start, which waits for the
 * table, and gets out through the table menu or the result screen. A loss is played out by the
 * driver, while a win is posted as a message. A fatal check in a helper ends only that helper, so
 * tests wrap the call where they could not go on.
 */
#include "app/dialogs/IloveLayer.h"
#include "base/Random48.h"
#include "battle/panels/QuickMenu.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "foundation/touch/LabelledButtons.h"
#include "lobby/MainMenuScene.h"
#include "modes/story/battle/RPGGameScene.h"
#include "modes/story/map/RPGMapLayer.h"
#include "modes/story/map/RPGTaskSprite.h"
#include "modes/story/result/RPGResultAccount.h"
#include "net/LocalMessages.h"
#include "rules/game/GameEnvironment.h"
#include "rules/hosts/LocalGameServer.h"
#include "support/JourneyTest.h"
#include "support/battle/BattleDriver.h"

namespace grumbleton {
namespace {

/// Four stages are won, and the first five tasks of the last on Easy.
const std::string kBeforeTheFinale = std::string(22, '7') + "111110";

/// The ways out of a story battle, from the map and back to it.
class StoryEndingsTest : public JourneyTest {
protected:
    StoryEndingsTest() {
        // Fixes the seed before any battle is made, so that each run plays out alike.
        LocalGameServer::setEnvironmentHook([](GameEnvironment& game) { game.seed = 1; });
        enterMainMenu([](server::Account& account) { account.storyProgress = kBeforeTheFinale; });
        wait(2);
        dynamic_cast<MainMenuScene&>(*scene()).open(LobbyEntry::Story, scene());
        waitForMap();
    }
    // The hook is static and would carry over into the next test.
    ~StoryEndingsTest() override { LocalGameServer::setEnvironmentHook({}); }

    // Null while another kind of scene is up, such as the map, so wait for the table before using
    // it.
    RPGGameScene* battle() const { return dynamic_cast<RPGGameScene*>(scene()); }

    void waitForMap() {
        ASSERT_TRUE(waitUntil([this] { return find<RPGMapLayer>() != nullptr; }, 30)) << describe();
        wait(2);
        EXPECT_EQ(find<RPGMapLayer>()->getStageID(), 5);
    }

    void waitForTable() {
        // After a restart the old table can still be up for a moment and would end the loop at
        // once.
        wait(0.5F);
        // Taps through whatever comes before the table, for about 30 seconds at most. battle() is
        // asked afresh each round, because the scene can change in between.
        for (int taps = 0; taps < 60 && !(battle() && battle()->getGameLayer()); ++taps) {
            tap({winWidth() / 2, 60});
            wait(0.5F);
        }
        ASSERT_TRUE(battle() && battle()->getGameLayer()) << describe();
    }

    void start(int task, std::string_view difficulty) {
        // Tasks count from 1 and the list from 0, so task 6 is at(5); at throws if there are
        // fewer.
        tap(findAll<RPGTaskSprite>().at(task - 1)->getCurrentClickedFlagSprite());
        wait(0.6F);
        tapText(difficulty);
        tapText("Start");
        waitForTable();
    }

    void chooseInTableMenu(std::string_view choice) {
        const auto handle = [this] { return findByPicture("ui_button_systemmenu_open.png"); };
        // The handle need not be there at the start, so the driver plays on until it is found.
        ASSERT_EQ(BattleDriver(*this, *battle(), 1).playUntil([&] { return handle() != nullptr; }),
                  "");
        wait(3);
        tap(handle());
        wait(1);
        tap(findByText(choice, find<QuickMenu>()));
    }

    void win() {
        // Posts the message that ends a won game without playing it, so the table has to be up
        // already.
        NotificationQueue::sharedNotificationQueue().post(
            std::make_shared<LocalServerNoticeClientRPGGameOverResponse>(true, true, true, true));
        wait(0.5F);
    }

    void waitForResult() {
        ASSERT_TRUE(waitUntil([this] { return find<RPGResultAccount>() != nullptr; }, 30))
            << describe();
    }

    void chooseInResult(std::string_view choice) {
        wait(4);
        tap(findByText(choice, find<RPGResultAccount>()));
    }
};

TEST_F(StoryEndingsTest, ATaskIsLostReplayedRestartedAndQuitWithoutAStar) {
    start(6, "Hard");
    ASSERT_EQ(BattleDriver(*this, *battle(), 1).playToEnd(), "");
    ASSERT_NO_FATAL_FAILURE(waitForResult());
    ASSERT_NE(findByPicture("ui_label_Scoreboard_youlose.png"), nullptr);

    chooseInResult("Restart");
    ASSERT_NO_FATAL_FAILURE(waitForTable());
    // Held weakly to prove that a restart from the table menu builds a new scene: this one has to
    // be gone once the next table is up.
    const WeakRef<RPGGameScene> replay(battle());
    chooseInTableMenu("Restart");
    ASSERT_NO_FATAL_FAILURE(waitForTable());
    EXPECT_FALSE(replay);
    // Hard is level 3 and has to survive both restarts, the one from the result and the one from
    // the table.
    EXPECT_EQ(battle()->getDifficultyLevel(), 3);

    chooseInTableMenu("Quit");
    waitForMap();
    EXPECT_EQ(account().storyProgress, kBeforeTheFinale);
    EXPECT_NE(findByPicture("rpg_flag_last_new.png"), nullptr);
}

TEST_F(StoryEndingsTest, AWinWaitsForTheServerToComeBackAndThenShowsOnTheMap) {
    playerInfo().setMarkCurrentWhetherServerSendPraiseEmailOrGradedEmailFlag(1);
    server().editAccount(1, [](server::Account& account) { account.praiseFlags = 1; });
    start(6, "Easy");
    stopServer();
    win();
    // The server is still down, so this second try fails too and the same prompt returns. Only the
    // answer after startServer gets through to the result.
    answerPrompt(ErrorId::kStoryProgressNotSaved);
    ASSERT_TRUE(waitForPrompt(ErrorId::kStoryProgressNotSaved));
    startServer();
    answerPrompt(ErrorId::kStoryProgressNotSaved);
    ASSERT_NO_FATAL_FAILURE(waitForResult());

    chooseInResult("Quit");
    waitForMap();
    // Task 6 is the last digit, which a win on Easy turns from 0 to 1.
    EXPECT_EQ(account().storyProgress.back(), '1');
    EXPECT_NE(findByPicture("rpg_flag_last_won.png"), nullptr);
}

TEST_F(StoryEndingsTest, RatingTheGameAfterAWinPaysItsDiamonds) {
    const int diamonds = playerInfo().getDiamond();
    start(1, "Easy");
    win();
    ASSERT_NO_FATAL_FAILURE(waitForResult());
    // The first draw of this seed is 0, which calls for the prompt.
    wait(1.5F);
    // Seeded this late because any earlier draw would use up the 0 that the prompt needs.
    Random48::shared().seed(9);
    wait(2);
    tap(findByText("Rate us", find<IloveLayer>()));
    wait(1);
    EXPECT_EQ(find<IloveLayer>(), nullptr);
    // The reward has to arrive on the client and in the stored account alike.
    EXPECT_EQ(playerInfo().getDiamond(), diamonds + 50);
    EXPECT_EQ(account().diamonds, diamonds + 50);
    EXPECT_EQ(openedLinks().size(), 1U);
}

} // namespace
} // namespace grumbleton
