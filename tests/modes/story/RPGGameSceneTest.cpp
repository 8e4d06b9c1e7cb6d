/*
 * Plays story battles from the briefing to the result against a test server, and checks what is
 * shown, reported and paid. The fixture writes a progress string into the account at login, opens
 * a battle through the router and touches its way to the table. No cards are played: the end of
 * the game is a notice posted to the client's own queue, after which the scene reports and shows
 * its result. Faults are arranged on the server before that notice, so that they meet the report.
 * The tests of reward ids, reward limits and forced enhancements call that code directly, without
 * a battle scene.
 */
#include "modes/story/battle/RPGGameScene.h"

#include "base/ResourceMisses.h"
#include "data/Economy.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/RPGInitData.h"
#include "data/StoryTable.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "modes/story/battle/RPGDialogLayer.h"
#include "modes/story/map/RPGMissonInfoLayer.h"
#include "modes/story/result/RPGResultAccount.h"
#include "net/LocalMessages.h"
#include "server/topics/achievements/AchievementState.h"
#include "support/OnlineTest.h"

namespace grumbleton {
namespace {

using server::Mishap;
using View = GameDisplayerLayerEnum;
using Report = LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest;

/// Stages 1 to 3 are won, which makes 48 stars.
const std::string kIntroductionWon(16, '7');
/// Worth three stars, and with them the gold of the milestone at 51.
const StoryBattleStart kHardTask{GameType::Story, 4, 1, 3};
constexpr int kMilestoneGold = 800;

class RPGGameSceneTest : public OnlineTest {
protected:
    // An empty scene whose type alone tells a test, through a dynamic_cast, that the battle was
    // left for the main menu.
    struct MainMenu : Scene {};

    RPGGameSceneTest() {
        SceneRouter::shared().mainMenu = [] { return make<MainMenu>(); };
        SceneRouter::shared().storyBattle = [](const StoryBattleStart& start) {
            return RPGGameScene::create(start);
        };
    }

    void logInWith(const std::string& progress) {
        logIn([&](server::Account& account) { account.storyProgress = progress; });
        gameData().setMarkCurrentWhetherLoadResourcesFlag(true);
    }

    // Null while another kind of scene is current, so dereference it only once a battle is open.
    // Ask again after a restart, which replaces the scene.
    RPGGameScene* battle() const { return dynamic_cast<RPGGameScene*>(scene()); }

    // The condition is asked before each touch, so no touch is spent once it holds. Sixty touches
    // of half a second give up after about 30 seconds. The assertion at the end returns from this
    // helper only; the calling test runs on.
    void touchUntil(const std::function<bool()>& done) {
        for (int touches = 0; touches < 60 && !done(); ++touches) {
            tap({winWidth() / 2, 60});
            wait(0.5F);
        }
        ASSERT_TRUE(done()) << describe();
    }

    // Returns once the game layer exists, with the briefing touched away. The step gives the scene
    // change a frame before the condition first dereferences battle().
    void openTable(const StoryBattleStart& start) {
        goToStoryBattle(start);
        step();
        touchUntil([this] { return battle()->getGameLayer() != nullptr; });
    }

    // The same outcome fills all four fields of the notice. The wait gives the queue time to
    // deliver it and the scene time to react.
    void endGame(bool won) {
        NotificationQueue::sharedNotificationQueue().post(
            std::make_shared<LocalServerNoticeClientRPGGameOverResponse>(won, won, won, won));
        wait(0.5F);
    }

    // The tag is looked up beneath the result alone, so a node elsewhere with the same tag is not
    // tapped. The result must already be open, and the long wait lets it finish appearing.
    void pressResultButton(int tag) {
        wait(6);
        tap(findByTag<ClickableButtonSprite>(tag, find<RPGResultAccount>()));
        wait(0.5F);
    }

    static int stars(GameType type = GameType::Story) { return gameData().story().starCount(type); }
};

TEST_F(RPGGameSceneTest, TheBriefingShowsEachLineThenTheConditionsOrSkipsToThem) {
    logInWith(kIntroductionWon);
    // The first pass taps through every line; the second presses the skip button on the first line
    // and leaves the loop. Both must arrive at the same conditions, with the table not yet built.
    for (const bool skip : {false, true}) {
        goToStoryBattle(kHardTask);
        step();
        touchUntil([this] { return find<RPGDialogLayer>() != nullptr; });
        const RPGInitData& task = *battle()->getRPGInitData();
        for (const GameDialogInfo& line : task.getGameDialog()) {
            EXPECT_NE(findByText(line.getContent()), nullptr);
            // The speaker's portrait is plain white and the silent one is tinted. Comparing the
            // two truth values checks both directions: white when the left hero speaks, not white
            // when the right one does.
            const bool leftSpeaks = line.getSpeakHeroID() == line.getLeftHeroID();
            const Node* left = findByTag(1, findByTag(RPGDialogLayer::kLeftPortraitTag));
            EXPECT_EQ(left->getColor() == kWhite, leftSpeaks);
            if (skip) {
                tap(findByPicture("ui_button_go_normal.png"));
                break;
            }
            tap(winCenter());
        }
        EXPECT_NE(findByText(task.getGameObjectives()), nullptr);
        EXPECT_NE(findByText(task.getAdditionalConditions().back()), nullptr);
        EXPECT_EQ(battle()->getGameLayer(), nullptr);
        tap(winCenter());
        wait(1.5F);
        EXPECT_EQ(find<RPGDialogLayer>(), nullptr);
        EXPECT_NE(battle()->getGameLayer(), nullptr);
    }
}

TEST_F(RPGGameSceneTest, TheBriefingsBoxNeverShowsWithoutItsPortraits) {
    logInWith(kIntroductionWon);
    goToStoryBattle(kHardTask);
    step();
    // Advances frame by frame, unlike touchUntil(), whose half-second waits could run past the
    // first frames of the dialog, the very ones this test has to see.
    for (int touches = 0; touches < 60 && find<RPGDialogLayer>() == nullptr; ++touches) {
        tap({winWidth() / 2, 60});
        for (int frame = 0; frame < 30 && find<RPGDialogLayer>() == nullptr; ++frame) {
            step();
        }
    }
    ASSERT_NE(find<RPGDialogLayer>(), nullptr);
    bool boxSeen = false;
    for (int frame = 0; frame < 60; ++frame) {
        // Only what is shown is found.
        if (const Sprite* box = findByPicture("ui_background_dialogue.png")) {
            boxSeen = true;
            for (const int side :
                 {RPGDialogLayer::kLeftPortraitTag, RPGDialogLayer::kRightPortraitTag}) {
                const Node* portrait = findByTag(side);
                ASSERT_NE(portrait, nullptr) << side;
                // The portrait's top must be more than 40 above the box's top: with the box ending
                // at 200, a portrait ending at 240 still fails.
                EXPECT_GT(portrait->getWorldBoundingBox().maxY(),
                          box->getWorldBoundingBox().maxY() + 40)
                    << "frame " << frame << ": the portrait stands above the box";
            }
        }
        step();
    }
    // The checks above run only on frames that show the box, so a box that never appeared would
    // otherwise pass.
    EXPECT_TRUE(boxSeen);
}

class StoryReportTest : public RPGGameSceneTest, public testing::WithParamInterface<Mishap> {};

TEST_P(StoryReportTest, AWinIsPaidOnceWhateverBecomesOfTheFirstReport) {
    logInWith(kIntroductionWon);
    const int gold = playerInfo().getGold();
    openTable(kHardTask);
    // Arranged once the table is open and before the game ends, so that the mishap strikes the
    // report of this win.
    server().arrange(Report::kType, GetParam());
    endGame(true);
    ASSERT_TRUE(waitForPrompt(ErrorId::kStoryProgressNotSaved));
    // Until the prompt is answered the client holds to its old state: 48 stars, the same gold and
    // no result.
    EXPECT_EQ(stars(), 48);
    EXPECT_EQ(playerInfo().getGold(), gold);
    EXPECT_EQ(find<RPGResultAccount>(), nullptr);

    answerPrompt(ErrorId::kStoryProgressNotSaved);
    ASSERT_TRUE(waitUntil([this] { return find<RPGResultAccount>() != nullptr; }));
    // The task's three stars lift 48 to 51, which reaches the milestone, so its gold is added once
    // on the client and once in the server's account.
    EXPECT_EQ(stars(), 51);
    EXPECT_EQ(playerInfo().getGold(), gold + kMilestoneGold);
    EXPECT_EQ(account().gold, gold + kMilestoneGold);
    // The report sent again carries the first one's number, so a first that was applied counts
    // once.
    EXPECT_EQ(account().part<server::AchievementState>().counts.at(ProgressCounter::StoryWins), 1U);
}

INSTANTIATE_TEST_SUITE_P(Mishaps, StoryReportTest,
                         testing::Values(Mishap::Refuse, Mishap::LoseRequest, Mishap::DropReply,
                                         Mishap::DropConnection));

TEST_F(RPGGameSceneTest, AConnectionLostDuringTheGameIsRestoredUnaskedOrElseGivenUp) {
    logInWith(kIntroductionWon);
    openTable({GameType::FestivalStory, 1, 1, 2});
    // Here the connection alone is cut and the server still runs, so the result must come without
    // a prompt being answered. The battle's two stars count under the festival type.
    disconnectFromServer();
    endGame(true);
    ASSERT_TRUE(waitUntil([this] { return find<RPGResultAccount>() != nullptr; })) << describe();
    EXPECT_EQ(stars(GameType::FestivalStory), 2);

    openTable(kHardTask);
    // With the server stopped as well, the report cannot get through. Declining the prompt leads
    // to the main menu, set to the story map, and the win is not counted.
    stopServer();
    disconnectFromServer();
    endGame(true);
    answerPrompt(ErrorId::kStoryProgressNotSaved, false);
    EXPECT_NE(dynamic_cast<MainMenu*>(scene()), nullptr);
    EXPECT_EQ(gameData().getGameDisplayerLayerEnumValue(), View::StoryMap);
    EXPECT_EQ(stars(), 48);
}

TEST_F(RPGGameSceneTest, ALossGivesNothingAndCanBeReplayedAndQuit) {
    logInWith(kIntroductionWon);
    openTable(kHardTask);
    endGame(false);
    // A weak reference can tell after the restart that the old scene was really destroyed, and not
    // merely replaced while something still holds it.
    const WeakRef<RPGGameScene> first(battle());
    wait(3);
    tap(findByText("Restart", find<RPGResultAccount>()));
    step(2);
    EXPECT_FALSE(first);
    touchUntil([this] { return battle()->getGameLayer() != nullptr; });
    EXPECT_EQ(battle()->getDifficultyLevel(), 3);

    // The refusal is used up only if leaving sends a report.
    server().arrange(Report::kType, Mishap::Refuse);
    battle()->onQuitRequested(nullptr);
    wait(1);
    EXPECT_NE(dynamic_cast<MainMenu*>(scene()), nullptr);
    EXPECT_EQ(stars(), 48);
    // A refusal still waiting would strike this win's report and leave the stars at 48. Reaching
    // 51 therefore shows that quitting sent a report and used the refusal up.
    openTable(kHardTask);
    endGame(true);
    EXPECT_EQ(stars(), 51);
}

TEST_F(RPGGameSceneTest, NextAsksForADifficultyOnceTasksHaveSeveral) {
    logInWith(kIntroductionWon);
    openTable({GameType::Story, 4, 1, 1});
    endGame(true);
    pressResultButton(RPGResultAccount::kNextTag);
    auto* dialog = find<RPGMissonInfoLayer>();
    ASSERT_NE(dialog, nullptr);
    wait(0.5F);
    // A tap outside the dialog closes it and leaves the result open, so Next can be pressed a
    // second time.
    tap({10, 10});
    wait(0.5F);
    ASSERT_EQ(find<RPGMissonInfoLayer>(), nullptr);

    pressResultButton(RPGResultAccount::kNextTag);
    find<RPGMissonInfoLayer>()->setDifficultyLevel(2);
    tap(findByPicture("ui_button_shop_PopUpBox_buy_gold.png", find<RPGMissonInfoLayer>()));
    step(2);
    EXPECT_EQ(std::tuple(battle()->getStage(), battle()->getTask(), battle()->getDifficultyLevel()),
              std::tuple(4, 2, 2));
}

TEST_F(RPGGameSceneTest, ADrillOffTheMapEndsInAResultWithoutStars) {
    logInWith("7");
    openTable({GameType::Story, 0, 3, 1});
    endGame(true);
    // The progress "7" is worth three stars, and winning the drill at stage 0 adds none.
    EXPECT_EQ(stars(), 3);
    pressResultButton(RPGResultAccount::kAgainTag);
    EXPECT_EQ(find<RPGResultAccount>(), nullptr);
    EXPECT_EQ(gameData().getGameDisplayerLayerEnumValue(), View::Lobby);
    // A battle without data yields null instead of a scene, and the failed lookup is recorded as a
    // resource miss.
    EXPECT_EQ(RPGGameScene::create(StoryBattleStart{GameType::Story, 9, 9, 9}), nullptr);
    EXPECT_FALSE(takeResourceMisses().empty());
}

// The won result's rays turn over the table: the table, its seats and the result's panel are kept
// as pictures that the rays are drawn over, drawn again only where the table itself changes, and
// every frame looks as the scene drawn whole.
TEST_F(RPGGameSceneTest, AWonResultTurnsItsRaysOverPicturesOfTheTableBelow) {
    constexpr engine::Size kPixels{512, 384};
    logInWith("7");
    openTable({GameType::Story, 0, 3, 1});
    endGame(true);
    wait(6);
    const engine::Texture* panel = findByPicture("ui_background_Scoreboard.png")->getTexture();
    const double window = winWidth() * winHeight();
    expectEightFramesAsDrawnWhole(kPixels, 1, [&](const engine::AreaTally& drawn) {
        EXPECT_GT(drawn.laid, 0);
        // The panel's own texture may cover less than a twentieth of the window's area, which it
        // could not do if the whole panel were drawn afresh in the frame.
        EXPECT_LT(areaDrawnWith(drawn, panel), window / 20);
    });
}

TEST_F(RPGGameSceneTest, AWinReportsTheRewardsThatItsStarMayReach) {
    struct Case {
        std::string progress;
        StoryBattleStart task;
        std::vector<std::uint16_t> rewards;
    };
    // The reward ids here are star counts. No stars plus three for the first task reach 3, while
    // 48 stars plus two for difficulty 2 make 50, one short of the milestone at 51, so that row
    // expects nothing.
    for (const Case& test : std::vector<Case>{
             {"", {GameType::Story, 1, 1, 0}, {3}},
             {"7", {GameType::Story, 1, 1, 0}, {}},
             {"7", {GameType::Story, 1, 2, 0}, {}}, // Six stars unlock, and pay nothing.
             {"", {GameType::Story, 0, 2, 1}, {}},
             {kIntroductionWon, {GameType::Story, 4, 1, 2}, {}},
             {kIntroductionWon + "73", {GameType::Story, 4, 2, 3}, {54}},
             {kIntroductionWon + "733", {GameType::Story, 4, 3, 3}, {57}}, // Three, not one.
         }) {
        logInWith(test.progress);
        EXPECT_EQ(progressReport(test.task, ReportedResult::Won).m_GameRPGRewardID.elements(),
                  test.rewards)
            << test.progress;
        // A loss names no reward, even where a win of the same task would.
        EXPECT_TRUE(progressReport(test.task, ReportedResult::Lost).m_GameRPGRewardID.empty());
        // Each row logs in afresh with its own progress, so the client of the row before has to go
        // first.
        resetClient();
    }
}

TEST_F(RPGGameSceneTest, RewardsStopAtTheirLimits) {
    logInWith("7");
    const auto pay = [](GameRewardType type, std::uint16_t value) {
        RPGUnlockRewardInfo reward;
        reward.setRPGRewardType(type);
        reward.setRPGRewardValue({value});
        payStarReward(reward);
    };
    PlayerInfo& player = playerInfo();
    // One below the limit, a payment of 20 must stop at the limit instead of passing it by 19.
    player.setDiamond(kBalanceLimit - 1);
    pay(GameRewardType::Diamonds, 20);
    EXPECT_EQ(player.getDiamond(), kBalanceLimit);

    // Experience stays one below the maximum. With a maximum of 100 it starts at 90, and after
    // payments of 10 and 9 it must stand at 99, not 100 or more.
    player.setCurrentExp(player.getMaxExp() - 10);
    pay(GameRewardType::Experience, 10);
    pay(GameRewardType::Experience, 9);
    EXPECT_EQ(player.getCurrentExp(), player.getMaxExp() - 1);

    // The maximum is set well above the 100 expected below, so that it does not decide the
    // outcome.
    player.setPlayerCurrentLevelLordShipMaxNumber(200);
    player.setPlayerLordShipNumber(0);
    pay(GameRewardType::Hero, 8);
    pay(GameRewardType::Hero, 9);
    EXPECT_EQ(player.getPlayerLordShipNumber(), 100);
    EXPECT_TRUE(gameData().heroes().getSingleHeroDetailInfo(9)->getHeroBoughtStatus());

    pay(GameRewardType::Skin, 302);
    EXPECT_EQ(gameData().heroes().getSingleHeroDetailInfo(3)->getHeroDefaultSkinID(), 302U);
}

TEST_F(RPGGameSceneTest, ForcedEnhancementsGiveWayToTheStatesBeforeThem) {
    using enum GeneralCardEnhanceStatusNeum;
    logInWith("7");
    // Reads the states afresh at each call, in the order BASH, DODGE, BEER, which the expected
    // lists follow.
    const auto states = [] {
        std::vector<GeneralCardEnhanceStatusNeum> all;
        for (const CARDDETAILTYPE kind : {BASH, DODGE, BEER}) {
            all.push_back(gameData()
                              .cards()
                              .getSingleGeneralCardInfo(kind)
                              ->getGeneralCardEnhanceStatusInfoNeum());
        }
        return all;
    };
    RPGInitData task(gameData(), "task_1_1_0.plist");
    // BEER stands in both lists, and closing wins: it reads Locked while the enhancements are
    // forced. The entry 999 must not disturb the three kinds that are checked.
    task.setAdditionalCardEnhancementOpen({DODGE, BEER, 999});
    task.setAdditionalCardEnhancementClose({BASH, BEER});
    {
        // The forced states last as long as this object, and its destructor puts the earlier ones
        // back at the closing brace. It needs a name: an unnamed temporary would be destroyed
        // before states() is read.
        const ForcedEnhancements forced(gameData().cards(), task);
        EXPECT_EQ(states(), (std::vector{Locked, Enhanced, Locked}));
    }
    EXPECT_EQ(states(), (std::vector{Enhanced, Locked, Locked}));
}

} // namespace
} // namespace grumbleton
