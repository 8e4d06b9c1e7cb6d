// With GRUMBLETON_JOURNEY_PICTURES set to a folder, every step that the player is shown is saved
// there.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "app/comic/CGDisplayLayer.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/StoryTable.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "lobby/CommonUILayer.h"
#include "modes/story/battle/RPGDialogLayer.h"
#include "modes/story/battle/RPGGameScene.h"
#include "modes/story/map/RPGMapLayer.h"
#include "modes/story/pages/GameIntroductionInfoLayer.h"
#include "modes/story/pages/GameOpenManualVedioPlayLayer.h"
#include "modes/story/result/RPGResultAccount.h"
#include "rules/game/GameEnvironment.h"
#include "rules/hosts/LocalGameServer.h"
#include "support/JourneyTest.h"
#include "support/battle/GuideFollower.h"
#include "widgets/GamePlayExplainLayer.h"
#include "widgets/celebrations/GameHeroOrModeAnimationLayer.h"

namespace grumbleton {
namespace {

// These four are positions in the table from getSettingLayerLabelInfo(). Buttons are found by the
// text that stands there, so the same test works in each language; if the table's order changes,
// these numbers must follow.
constexpr std::size_t kMenuLabel = 10;
constexpr std::size_t kAgainLabel = 11;
constexpr std::size_t kNextLabel = 12;
constexpr std::size_t kOkLabel = 13;

class FirstEveningTest : public JourneyTest {
protected:
    explicit FirstEveningTest(const HarnessOptions& options = {}) : JourneyTest(options) {
        // The first game of a test gets seed 1, the second seed 2, and so on. A run can thus be
        // repeated, while another go at a lost lesson is dealt with a different seed.
        LocalGameServer::setEnvironmentHook(
            [this](GameEnvironment& environment) { environment.seed = ++gamesBegun_; });
        player_.setWatcher([this] { look(); });
    }
    // The hook is set through a static call and captures this fixture, so it must be cleared
    // before the fixture is gone.
    ~FirstEveningTest() override { LocalGameServer::setEnvironmentHook({}); }

    RPGGameScene* battle() const { return dynamic_cast<RPGGameScene*>(scene()); }

    // Stage 1 and task 5 give "1-5". Outside a battle the text is empty, so a comparison with a
    // lesson's name just fails.
    std::string taskOnScreen() const {
        return battle() ? fmt::format("{}-{}", battle()->getStage(), battle()->getTask()) : "";
    }

    void look() {
        if (const char* folder = std::getenv("GRUMBLETON_JOURNEY_PICTURES")) {
            // The seventh picture, taken in lesson 1-2, is named 007_1-2.png. The padded number
            // keeps the files in the order of play.
            savePng(fmt::format("{}/{:03}_{}.png", folder, ++pictures_, taskOnScreen()));
        }
    }

    static bool isOnTheRight(const TouchSprite& button) {
        return centerOf(&button).x >= winWidth() / 2;
    }

    // A null node is accepted, because a layer can be up before its button is found. The move then
    // comes down to the wait in makeOneMove, and the next move looks again.
    void lookAndTap(const Node* node) {
        if (node != nullptr) {
            look();
            tap(node);
        }
    }

    /// Deals with whatever lies over the table, short of the result's buttons; else plays on.
    void makeOneMove() {
        // The order of the branches matters: layers that cover the table are dealt with first, and
        // the player acts only when none of them is found.
        if (find<LoadingLayer>() != nullptr) {
            tap(winCenter());
        } else if (Node* offer = find<GameOpenManualVedioPlayLayer>()) {
            lookAndTap(findByPicture("ui_button_close_normal01.png", offer));
        } else if (Node* pages = find<GameIntroductionInfoLayer>()) {
            lookAndTap(findIf<TouchSprite>(isOnTheRight, pages));
        } else if (Node* explanation = find<GamePlayExplainLayer>()) {
            lookAndTap(findIf<TouchSprite>(isOnTheRight, explanation));
        } else if (find<RPGDialogLayer>() != nullptr) {
            look();
            tap(winCenter());
        } else if (Node* milestone = find<GameHeroOrModeAnimationLayer>()) {
            wait(1);
            // The texts are stored before the button is looked up. If the button isn't found yet,
            // the next move stores the same reward again, so the list can hold repeats.
            milestones_.push_back(visibleTexts(milestone));
            lookAndTap(findByText(languageText().getSettingLayerLabelInfo()[kOkLabel], milestone));
        } else if (battle() && battle()->getGameLayer() && !find<RPGResultAccount>()) {
            // The player acts only while no result is shown. Once it is, no branch applies and the
            // move merely waits, which leaves the result's buttons to the test.
            player_.act(*battle()->getGameLayer());
            return;
        }
        wait(1);
    }

    bool playUntil(const std::function<bool()>& done) {
        // The limit is measured on the harness's clock and starts anew with each call.
        const auto deadline = clock().now() + std::chrono::minutes(8);
        while (!done() && clock().now() < deadline) {
            makeOneMove();
        }
        look();
        // The condition is asked once more, so a goal reached by the very last move still counts.
        return done();
    }

    // A result alone isn't enough: a star reward may still lie over it, or its buttons may not
    // take touches yet. One touchable button is the sign that it has settled.
    bool resultIsAtRest() const {
        Node* const result = find<RPGResultAccount>();
        return result != nullptr && find<GameHeroOrModeAnimationLayer>() == nullptr &&
               findIf<ClickableButtonSprite>(
                   [](const ClickableButtonSprite& button) { return button.getIsCanTouch(); },
                   result) != nullptr;
    }

    void pressResultButton(std::size_t label) {
        wait(1);
        tap(findByText(languageText().getSettingLayerLabelInfo()[label], find<RPGResultAccount>()));
        // The old result must be gone before play goes on, or resultIsAtRest() could take it for
        // the end of the next game.
        ASSERT_TRUE(waitUntil([this] { return find<RPGResultAccount>() == nullptr; }, 2));
    }

    /// A newcomer's way from the login through the comic and the prologue to lesson 1-1.
    void reachTheFirstLesson() {
        launch();
        LoginSteps(*this).reachButtons();
        LoginSteps(*this).playAsGuest();
        ASSERT_TRUE(waitUntil([this] { return find<CGDisplayLayer>() != nullptr; }, 30))
            << describe();
        ASSERT_TRUE(waitUntil(
            [this] { return findByTag(CGDisplayLayer::kContinueHintTag, find<CGDisplayLayer>()); },
            120));
        // The comic is tapped only after its hint has appeared.
        wait(1);
        tap(winCenter());
        ASSERT_TRUE(waitUntil([this] { return taskOnScreen() == "0-1"; })) << describe();
        ASSERT_TRUE(playUntil([this] { return taskOnScreen() == "1-1"; })) << describe();
    }

    static int stars() { return gameData().story().starCount(GameType::Story); }

    GuideFollower player_{*this, 1};
    /// The texts of each star reward that was shown.
    std::vector<std::vector<std::string>> milestones_;
    std::uint32_t gamesBegun_ = 0;
    int pictures_ = 0;
};

TEST_F(FirstEveningTest, ANewcomerFollowsTheFingerToTheMapAndKeepsHisStars) {
    // A fatal assertion leaves only the helper it stands in, so this wrapper is needed to stop the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(reachTheFirstLesson());

    const std::vector<std::string> lessons{"1-1", "1-2", "1-3", "1-4", "1-5",
                                           "1-6", "2-1", "2-2", "2-3", "2-4"};
    for (const std::string& lesson : lessons) {
        SCOPED_TRACE(lesson);
        const int starsBefore = stars();
        // Where he is left to himself he plays at random, and may need another go.
        const bool guidedThroughout = lesson <= "1-4";
        // The loop ends as soon as the star count changes. A guided lesson has a single go, the
        // others up to twelve.
        for (int goes = guidedThroughout ? 1 : 12; goes > 0 && stars() == starsBefore; --goes) {
            // On the first go no result is open. On later ones the result of the go without stars
            // still is, and its button starts the lesson again.
            if (find<RPGResultAccount>() != nullptr) {
                pressResultButton(kAgainLabel);
            }
            ASSERT_EQ(taskOnScreen(), lesson);
            ASSERT_TRUE(playUntil([this] { return resultIsAtRest(); })) << describe();
        }
        // A win must bring exactly three stars; running out of goes fails here too.
        ASSERT_EQ(stars(), starsBefore + 3);
        if (guidedThroughout) {
            EXPECT_EQ(player_.unguidedMoves(), 0);
        }
        pressResultButton(lesson == lessons.back() ? kMenuLabel : kNextLabel);
    }
    ASSERT_TRUE(waitUntil([this] { return find<RPGMapLayer>() != nullptr; }, 30)) << describe();
    wait(3);
    look();
    // Both texts must stand in the same reward, not spread over two.
    const auto saysItIsGold = [](const std::vector<std::string>& texts) {
        return std::ranges::count(texts, "+ 200") > 0 &&
               std::ranges::count(texts, gameString("UiString_Story_Reward_Gold")) > 0;
    };
    EXPECT_TRUE(std::ranges::any_of(milestones_, saysItIsGold))
        << "the gold of the first three stars is named";

    const auto wealth = [] {
        return std::tuple(playerInfo().getGold(), playerInfo().getDiamond(),
                          gameData().heroes().getAlreadyPurchaseHeroCountNumber());
    };
    // Taken before the second launch, to compare with what the guest has after logging in again.
    const auto earned = wealth();
    EXPECT_EQ(std::get<2>(earned), 5) << "enough heroes for practice at eight seats";

    launch();
    LoginSteps(*this).reachButtons();
    LoginSteps(*this).playAsGuest();
    ASSERT_TRUE(waitUntil([this] { return find<CommonUILayer>() != nullptr; }, 30)) << describe();
    // Ten lessons at three stars each, counted from zero.
    EXPECT_EQ(stars(), 30);
    EXPECT_EQ(wealth(), earned);
}

TEST_F(FirstEveningTest, APlayerWhoOwnsAHipFlaskIsGuidedToRescueHimselfWithIt) {
    static constexpr std::uint16_t kHipFlask = 414;
    enterMainMenu([](server::Account& account) {
        account.storyProgress = "7777";
        account.specialCards[kHipFlask] = 1;
    });
    goToStoryBattle({GameType::Story, 1, 5});
    step();
    // Only the opening of the lesson's text is looked for. substr counts bytes, not letters.
    const std::string nextLesson = gameString("UiString_Lesson_15003").substr(0, 10);
    ASSERT_TRUE(playUntil([&] { return findByText(nextLesson) != nullptr; })) << describe();
    EXPECT_EQ(player_.unguidedMoves(), 0);
    // The account began with one flask, so zero shows that it was used up.
    EXPECT_EQ(account().specialCards[kHipFlask], 0);
}

/// The languages whose words, fonts and lengths differ most from the English.
class FirstEveningInTest : public FirstEveningTest,
                           public testing::WithParamInterface<const char*> {
protected:
    // GetParam() is static and already set when a fixture is built, so it can be used before the
    // parameter base is constructed.
    FirstEveningInTest() : FirstEveningTest(inLanguage(GetParam())) {}
};

TEST_P(FirstEveningInTest, TheFirstLessonsPlayToTheirEnd) {
    ASSERT_NO_FATAL_FAILURE(reachTheFirstLesson());
    // Each name becomes a std::string, so the comparison with "1-4" below is by content, not by
    // pointer. Each lesson gets one go.
    for (const std::string lesson : {"1-1", "1-2", "1-3", "1-4"}) {
        SCOPED_TRACE(lesson);
        const int starsBefore = stars();
        ASSERT_EQ(taskOnScreen(), lesson);
        ASSERT_TRUE(playUntil([this] { return resultIsAtRest(); })) << describe();
        EXPECT_EQ(stars(), starsBefore + 3);
        EXPECT_EQ(player_.unguidedMoves(), 0);
        pressResultButton(lesson == "1-4" ? kMenuLabel : kNextLabel);
    }
    ASSERT_TRUE(waitUntil([this] { return find<RPGMapLayer>() != nullptr; }, 30)) << describe();
}

// The whole walk runs once for each language.
INSTANTIATE_TEST_SUITE_P(Languages, FirstEveningInTest, testing::Values("ch", "de"));

} // namespace
} // namespace grumbleton
