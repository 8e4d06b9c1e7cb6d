/*
 * Takes the story's map through the lobby as a player would: a test logs in with a progress
 * string, enters the lobby on a chosen view, taps flags, arrows and dialogs, and checks what
 * stands on the scene. No battle is played: the login helper also replaces the router's story hook
 * with one that writes the requested start into a string, so it has to run before anything that
 * starts a task. The lobby's flows, the game data and the story state are shared objects, so each
 * fixture registers its own flow and removes it again. A second fixture, run at several window
 * widths, checks the clouds that close over the map between stages.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/SceneRouter.h"
#include "data/CardTable.h"
#include "data/PlayerInfo.h"
#include "data/StoryTable.h"
#include "foundation/dialogs/PlayerGuideLayer.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/MainMenuLayer.h"
#include "modes/story/StoryFlow.h"
#include "modes/story/StoryLayout.h"
#include "modes/story/StoryState.h"
#include "modes/story/map/RPGMapLayer.h"
#include "modes/story/map/RPGMissionSelectSprite.h"
#include "modes/story/map/RPGMissonInfoLayer.h"
#include "modes/story/map/RPGNextTaskDifficultySelectLayer.h"
#include "modes/story/map/RPGRewardShowLayer.h"
#include "modes/story/map/RPGTaskSprite.h"
#include "support/OnlineTest.h"

namespace grumbleton {
namespace {

using View = GameDisplayerLayerEnum;

// Sixteen tasks with all their stars. The character appended after them belongs to task 4-1, the
// one after that to 4-2.
const std::string kIntroduction(16, '7');

class StoryMapTest : public OnlineTest {
protected:
    // The shared list is emptied first, so the story's flow is the only one whatever was
    // registered before. The options are passed on for the subclass that sets a window width.
    explicit StoryMapTest(const HarnessOptions& options = {}) : OnlineTest(options) {
        LobbyFlows::shared().clear();
        LobbyFlows::shared().add<StoryFlow>();
    }
    ~StoryMapTest() override { LobbyFlows::shared().clear(); }

    // `progress` has one character for each task in order, adding up 1, 2 and 4 for its first,
    // second and third star: '3' is the first two, '7' all three. An empty string is a player who
    // has finished nothing.
    void logInWith(const std::string& progress) {
        logIn([&](server::Account& account) { account.storyProgress = progress; });
        SceneRouter::shared().storyBattle = [this](const StoryBattleStart& start) {
            // Game type, then stage, task and difficulty: "0 4-1-2" is the story's task 4-1 at the
            // second difficulty.
            started_ = fmt::format("{} {}-{}-{}", static_cast<int>(start.gameType), start.stage,
                                   start.task, start.difficulty);
            // An empty scene is enough, because the tests read the string and look at no battle.
            return Scene::create();
        };
    }

    // The view, stage and task are put in place before the scene is created, so that it can open
    // straight on the map or a task. The stage matters to the story views; a map opened later from
    // the lobby picks its stage by the progress.
    void enterLobby(View view = View::Lobby, int stage = 1, int task = 1) {
        gameData().setGameDisplayerLayerEnumValue(view);
        StoryState::shared().setCurrentEnterMainMenuSceneNeedDisplayRPGStageID(stage);
        StoryState::shared().setCurrentEnterMainMenuSceneNeedDisplayRPGTaskID(task);
        lobby_ = runScene(MainMenuScene::create());
        // ASSERT_TRUE leaves with a plain return, which is why this helper returns nothing. The
        // wait after it lets the entrance finish, so that taps land on settled buttons.
        ASSERT_TRUE(waitUntil([this] { return lobby_->getLoadingLayer() == nullptr; }));
        wait(3);
    }
    void open(LobbyEntry entry) {
        lobby_->open(entry, lobby_);
        wait(3);
    }

    // Looked up at each call, so it is null once the map has closed, and no pointer to an old map
    // is kept.
    RPGMapLayer* map() const { return find<RPGMapLayer>(); }
    // Tasks count from 1 and the flags found from 0, so this relies on the flags being found in
    // task order. A task without a flag makes `at` throw.
    void tapFlag(int task) {
        tap(findAll<RPGTaskSprite>().at(task - 1)->getCurrentClickedFlagSprite());
        wait(0.6F);
    }
    void tapPicture(const char* picture, float seconds) {
        tap(findByPicture(picture));
        wait(seconds);
    }
    // An open dialog dims the lobby with a ColorLayer below the common UI layer, so finding none
    // there means that the dialog has gone along with its dimming.
    bool isDarkened() const { return find<ColorLayer>(lobby_->getCommonUILayer()) != nullptr; }
    // Only asks the cache by key, so the question itself loads nothing.
    static bool isLoaded(const char* texture) {
        return TextureCache::shared().textureForKey(texture) != nullptr;
    }

    // Weak, so that the fixture doesn't keep alive a lobby that another scene has replaced.
    WeakRef<MainMenuScene> lobby_;
    // The last battle asked for, empty until there is one.
    std::string started_;
};

// Eight finished tasks reach into stage 2 but not stage 3, hence no arrow to the right.
TEST_F(StoryMapTest, TheArrowsLeadThroughTheOpenStagesWithOneIslandLoaded) {
    logInWith("77777777");
    enterLobby();
    open(LobbyEntry::Story);
    ASSERT_EQ(map()->getStageID(), 2);
    EXPECT_EQ(findAll<RPGTaskSprite>().size(), 3U);
    EXPECT_EQ(findByPicture("rpg_arrow_right.png"), nullptr);
    EXPECT_EQ(find<MainMenuLayer>(), nullptr);

    // The place is remembered because stage 1 may have no left arrow to look up. The second tap
    // falls into the change of stage and the third comes on the first stage; neither may move the
    // map further.
    const Point left = centerOf(findByPicture("rpg_arrow_left.png"));
    tap(left);
    tap(left);
    wait(2.5F);
    tap(left);
    wait(1);
    EXPECT_EQ(map()->getStageID(), 1);
    EXPECT_NE(findByText("The Grumbling Goat"), nullptr);
    EXPECT_TRUE(isLoaded("rpg_island_1.png"));
    EXPECT_FALSE(isLoaded("rpg_island_2.png"));

    tapPicture("rpg_button_back.png", 2);
    EXPECT_EQ(map(), nullptr);
    EXPECT_NE(find<MainMenuLayer>(), nullptr);
    // Leaving the map has to release its pictures, the last island included.
    EXPECT_FALSE(isLoaded("rpg_island_1.png") || isLoaded("rpg_map.png"));
}

// Difficulty 0 in the start means that no choice was offered.
TEST_F(StoryMapTest, AnEarlyFlagStartsItsTaskAtOnceAndCelebratesItsNewStarsOnce) {
    logInWith("");
    enterLobby(View::StoryMap);
    EXPECT_EQ(findByPicture("rpg_button_back.png"), nullptr);
    tapFlag(1);
    EXPECT_EQ(started_, "0 1-1-0");
    // The view still names the map, so a lobby entered after the battle comes back to it.
    EXPECT_EQ(gameData().getGameDisplayerLayerEnumValue(), View::StoryMap);

    gameData().story().updateRPGProcessInfo("7", GameType::Story);
    // Both flags are built from the same progress. The first uses up the celebration, so the
    // second shows no particles: what is remembered must outlive the sprite.
    for (const bool celebrates : {true, false}) {
        auto* flag = add(RPGTaskSprite::createWithTaskInfo(GameType::Story, 1, 1, {}));
        wait(1);
        EXPECT_EQ(find<ParticleSystem>(flag) != nullptr, celebrates);
    }
}

TEST_F(StoryMapTest, ALaterFlagAsksForTheDifficulty) {
    logInWith(kIntroduction + "1");
    enterLobby(View::StoryMap, 4);
    tapFlag(2);
    // A tap beside the dialog of 4-2 closes it, and the dimming has to go too, or the next flag
    // could not be reached.
    tap(Point{20, 400});
    wait(0.5F);
    EXPECT_FALSE(isDarkened());

    tapFlag(1);
    const auto litStars = [this] {
        return std::ranges::count_if(findAll<RPGMissionSelectSprite>(),
                                     &RPGMissionSelectSprite::isStarShown);
    };
    // Task 4-1 has its first star but hasn't collected it, so the dialog opens on Easy. These
    // texts are kept to show that another difficulty changes them.
    const std::vector<std::string> easy = visibleTexts(find<RPGMissonInfoLayer>());
    tapText("Hard");
    // The lit stars follow the chosen difficulty and not the stars earned: Hard lights three
    // although the task has one.
    EXPECT_EQ(litStars(), 3);
    EXPECT_NE(visibleTexts(find<RPGMissonInfoLayer>()), easy);
    tapText("Normal");
    EXPECT_EQ(litStars(), 2);
    tapText("Start");
    EXPECT_EQ(started_, "0 4-1-2");
}

TEST_F(StoryMapTest, TheDialogOpensAtTheFirstStarThatIsMissingOrUncollected) {
    logInWith(kIntroduction + "7310");
    // Builds a new dialog at every call, as the level is chosen when it is created. No lobby is
    // needed for that.
    const auto opensAt = [](int task) {
        return RPGMissonInfoLayer::create(GameType::Story, 4, task, {}, -1, true)
            ->getDifficultyLevel();
    };
    // Task 4-1 has all three stars, yet none is collected, so its first one decides.
    EXPECT_EQ(opensAt(1), 1);
    // An ID is stage, task and star: 421 is the first star of 4-2. A star that is earned and
    // listed here is passed over. Task 4-2 has '3' with both stars listed, so it opens at 3; 4-3
    // has '1', so at 2; 4-4 has '0', so at 1. With all three passed over, 4-1 stays at the last
    // level.
    playerInfo().setPlayerUncollectedRPGRewardIDList({411, 412, 413, 421, 422, 431});
    EXPECT_EQ((std::vector{opensAt(1), opensAt(2), opensAt(3), opensAt(4)}),
              (std::vector{3, 3, 2, 1}));
}

TEST_F(StoryMapTest, TheTaskViewReopensADialogOnlyWhereThereAreDifficulties) {
    logInWith(kIntroduction + "1");
    enterLobby(View::StoryTask, 4, 2);
    ASSERT_NE(find<RPGMissonInfoLayer>(), nullptr);
    EXPECT_EQ(find<RPGMissonInfoLayer>()->getTaskID(), 2);

    // Stage 1 starts its tasks without asking for a difficulty, so the same view stops at the map.
    enterLobby(View::StoryTask, 1, 4);
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(find<RPGMissonInfoLayer>(), nullptr);

    // A drill records stage 0, which has no island.
    enterLobby(View::StoryMap, 0, 3);
    EXPECT_EQ(map()->getStageID(), 1);
}

TEST_F(StoryMapTest, TheFestivalHasItsOwnMapAndLeavesTheShortcutToTheStory) {
    logInWith(kIntroduction);
    enterLobby();
    open(LobbyEntry::Festival);
    EXPECT_NE(findByPicture("rpg_sea_festival.png"), nullptr);
    tapFlag(1);
    tapText("Start");
    // Type 5 is the festival's, told apart from the story's 0 even for the same stage and task.
    EXPECT_EQ(started_, "5 1-1-1");

    // Enters with the view that the festival's start left behind, as on the way back from its
    // battle, and must find the festival's map again.
    enterLobby(gameData().getGameDisplayerLayerEnumValue());
    ASSERT_NE(findByPicture("rpg_island_fair.png"), nullptr);
    tapPicture("rpg_button_back.png", 2);
    // The shortcut names only stage and task. It must start the story's type although the festival
    // was played last, and leave the lobby as the view to return to.
    lobby_->flow<StoryFlow>()->gameTaskEnterRPGSpecifiedSection(0, 3);
    EXPECT_EQ(started_, "0 0-3-1");
    EXPECT_EQ(gameData().getGameDisplayerLayerEnumValue(), View::Lobby);
}

TEST_F(StoryMapTest, AForcedGuidePointsAtItsFlagAndFallsBackOnTheNewest) {
    logInWith("777");
    // While the guide is forced, flags other than its own don't react: 1-1 is open but starts
    // nothing. Tapping the right one, 1-2, also ends the guide.
    gameData().setMarkCurrentWhetherForcedGuidToSeeHeroFlag(true);
    enterLobby(View::StoryMap);
    tapFlag(1);
    EXPECT_EQ(started_, "");
    tapFlag(2);
    EXPECT_EQ(started_, "0 1-2-0");
    EXPECT_FALSE(gameData().getMarkCurrentWhetherForcedGuidToSeeHeroFlag());

    // With two tasks finished the newest flag is 1-3, and the second guide has to settle for it.
    gameData().story().updateRPGProcessInfo("77", GameType::Story);
    gameData().setMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag(true);
    enterLobby(View::StoryMap);
    // Taps wherever the guide lets touches through, so the start itself tells which flag it chose.
    tap(find<PlayerGuideLayer>()->getResponseRect().center());
    EXPECT_EQ(started_, "0 1-3-0");
}

TEST_F(StoryMapTest, TheRewardChainCentresTheLastMilestoneReached) {
    logInWith("7777777");
    enterLobby(View::StoryMap, 2);
    tapPicture("rpg_button_rewards.png", 1.5F);
    // Seven tasks with three stars make 21, exactly a milestone, so this one counts as reached and
    // the next, at 24, keeps its tint.
    const Node* reached = findByText("x21")->getParent();
    EXPECT_NEAR(centerOf(reached).x, winCenter().x, 1);
    EXPECT_EQ(reached->getColor(), kWhite);
    EXPECT_NE(findByText("x24")->getParent()->getColor(), kWhite);

    // A second tap while it leaves must not reach the map's own back button.
    tapPicture("rpg_button_back.png", 0.1F);
    tapPicture("rpg_button_back.png", 1);
    EXPECT_FALSE(isDarkened());
    EXPECT_NE(map(), nullptr);

    // Arguments are the milestone's place, the chain's length and the window's width. A chain of
    // 900 fits and stays at 0. Centring 100 would need 512 - 100 = 412, which would open a gap on
    // the left, so it is held at 0; centring 2900 would need -2388, held at -1976, where the
    // chain's end meets the window's edge.
    EXPECT_EQ(RPGRewardShowLayer::offsetShowing(700, 900, 1024), 0);
    EXPECT_EQ(RPGRewardShowLayer::offsetShowing(100, 3000, 1024), 0);
    EXPECT_EQ(RPGRewardShowLayer::offsetShowing(2900, 3000, 1024), 1024 - 3000);
}

// The rewards' backdrop moves over the whole window, its rays in poses held two frames each; the
// map and its dimming below it are kept as one picture that it is drawn over, every frame as the
// scene drawn whole. The map is drawn again only where its own smoke and sparkles change, and
// the rays at most every other frame, the cards' sparkles between.
TEST_F(StoryMapTest, TheRewardsBackdropTurnsOnEveryOtherFrameOverAPictureOfTheStillMapBelow) {
    constexpr engine::Size kPixels{512, 384};
    logInWith("7777777");
    enterLobby(View::StoryMap, 2);
    tapPicture("rpg_button_rewards.png", 1.5F);
    const engine::Texture* sea = findByPicture("rpg_sea.png")->getTexture();
    const double window = winWidth() * winHeight();
    int turned = 0;
    expectEightFramesAsDrawnWhole(kPixels, 1, [&](const engine::AreaTally& drawn) {
        if (areaDrawn(drawn) > window) {
            ++turned;
            EXPECT_GT(drawn.laid, window / 2);
        }
        EXPECT_LT(areaDrawnWith(drawn, sea), window / 10);
    });
    // Eight frames with each pose held for two allow at most four turns.
    EXPECT_GE(turned, 2);
    EXPECT_LE(turned, 4);
}

TEST_F(StoryMapTest, CardsThatTheStarsHaveEnhancedAreEnhancedAfterALogin) {
    // The campaign itself has no such reward: make one of its first milestone and one of its last.
    gameData().loadStartupData();
    const auto milestones = gameData().story().getAllRPGUnlockRewardInfo(GameType::Story);
    ASSERT_GE(milestones.size(), 2U);
    const auto makeEnhancement = [](RPGUnlockRewardInfo* milestone, std::uint16_t kind) {
        milestone->setRewardUnlockOrFlag(true);
        milestone->setRPGRewardType(GameRewardType::CardEnhancement);
        milestone->setRPGRewardValue({kind});
    };
    // The table hands out pointers, so these changes reach the data that the login then works on;
    // made after it, they would come too late.
    makeEnhancement(milestones.begin()->second, 2);
    makeEnhancement(milestones.rbegin()->second, 3);

    // Eight tasks give 24 stars, enough for the first milestone and short of the last, so only
    // kind 2 may change.
    logInWith(std::string(8, '7'));
    const auto stateOf = [](int kind) {
        return gameData()
            .cards()
            .getSingleGeneralCardInfo(kind)
            ->getGeneralCardEnhanceStatusInfoNeum();
    };
    EXPECT_EQ(stateOf(2), GeneralCardEnhanceStatusNeum::Enhanced);
    EXPECT_EQ(stateOf(3), GeneralCardEnhanceStatusNeum::Locked);
}

TEST_F(StoryMapTest, TheSmallDifficultyPopupReportsItsButtonsAndATapOutside) {
    logInWith("");
    std::vector<int> reports;
    // The buttons' tags are 1 to 3 from Easy to Hard; 0 is recorded by the second callback, for a
    // tap outside.
    add(RPGNextTaskDifficultySelectLayer::create(4, 2))
        ->registerTouchEventOnRPGNextTaskDifficultySelectLayer(
            [&](Node* button) { reports.push_back(button->getTag()); },
            [&] { reports.push_back(0); });
    wait(0.6F);
    // Each button wears its own difficulty's ball, the same as in the task dialog, on the
    // parchment clear of the frame's wood (17 wide).
    for (const auto& [name, ball] : {std::pair{"Easy", "rpg_difficulty_easy.png"},
                                     {"Normal", "rpg_difficulty_normal.png"},
                                     {"Hard", "rpg_difficulty_hard.png"}}) {
        const Node* label = findByText(name);
        ASSERT_NE(label, nullptr) << name;
        const Node* button = findByPicture(ball);
        EXPECT_EQ(label->getParent(), button) << name;
        EXPECT_GT(button->getBoundingBox().minY(), 17) << name;
    }
    EXPECT_EQ(findByPicture("rpg_difficulty_socket.png"), nullptr) << "no bare rim";
    // Three taps in a row all report, so the popup doesn't close itself: that is left to its
    // owner.
    tapText("Hard");
    tapText("Easy");
    tap(Point{10, 10});
    EXPECT_EQ(reports, (std::vector{3, 1, 0}));
}

class CurtainTest : public StoryMapTest, public testing::WithParamInterface<int> {
protected:
    // The width goes through the base's constructor, so the window has it before any scene is
    // built.
    CurtainTest() : StoryMapTest({.width = GetParam()}) {}

    /// Every cloud of both halves of the curtain as its middle and width in the window.
    std::vector<std::pair<float, float>> clouds() const {
        std::vector<std::pair<float, float>> found;
        for (const int tag : {100, 101}) {
            for (const Node* cloud : map()->getChildByTag(tag)->getChildren()) {
                // Both edges are converted to the window, so the place and scale of the cloud and
                // of its half of the curtain are counted in.
                const float left = cloud->convertToWorldSpace({0, 0}).x;
                const float right = cloud->convertToWorldSpace({cloud->getWidth(), 0}).x;
                found.emplace_back((left + right) / 2, right - left);
            }
        }
        return found;
    }
};

// Closed between two stages, the curtain leaves no gap at any width: every column of the window
// lies within the thick inner half of some cloud. Opened, no cloud is left on the window.
TEST_P(CurtainTest, TheCloudsCloseOverTheWholeMapAndOpenClearOfIt) {
    logInWith("77777777");
    enterLobby();
    open(LobbyEntry::Story);
    const float width = winWidth();
    for (const auto& [middle, size] : clouds()) {
        EXPECT_TRUE(middle + size / 2 < 0 || middle - size / 2 > width) << middle;
    }

    tap(findByPicture("rpg_arrow_left.png"));
    // Catches the curtain while it is shut, before it opens on the other stage.
    wait(0.55F);
    const auto closed = clouds();
    // A quarter of the width to each side of the middle is the inner half: a cloud 400 wide at 300
    // covers 200 to 400.
    for (float x = 0; x <= width; x += 8) {
        EXPECT_TRUE(std::any_of(
            closed.begin(), closed.end(),
            [x](const auto& cloud) { return std::abs(x - cloud.first) <= cloud.second / 4; }))
            << "a gap at x = " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, CurtainTest, testing::Values(1024, 1366, 1792));

} // namespace
} // namespace grumbleton
