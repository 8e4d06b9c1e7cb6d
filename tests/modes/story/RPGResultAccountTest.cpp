#include "modes/story/result/RPGResultAccount.h"

#include "app/dialogs/IloveLayer.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "data/StoryTable.h"
#include "foundation/Build.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "modes/results/GuideCard.h"
#include "modes/story/result/StarTrack.h"
#include "support/GameTest.h"
#include "widgets/celebrations/GameHeroOrModeAnimationLayer.h"

namespace grumbleton {
namespace {

const std::string kIntroduction(16, '7');
/// The size that the board gives its buttons' captions.
constexpr float kCaptionScale = 1.7F;

class RPGResultAccountTest : public GameTest {
protected:
    /// `fresh` has a letter for each star: 'n' where it is new.
    void show(const std::string& progress, bool won, int stage, int task,
              std::string_view fresh = "---", NodeCallback praise = {}) {
        scene()->removeAllChildren();
        pressed_.clear();
        gameData().story().updateRPGProcessInfo(progress, GameType::Story);
        result_ =
            add(RPGResultAccount::create(2, won, stage, task, 1, GameType::Story, fresh[0] == 'n',
                                         fresh[1] == 'n', fresh[2] == 'n', std::move(praise)));
        result_->registClickButtonEventListener([this] { pressed_ += "again "; },
                                                [this] { pressed_ += "menu "; },
                                                [this] { pressed_ += "next "; });
        result_->registexitGameGoToGuideEvent(
            [this](Node* button) { pressed_ += std::to_string(button->getTag()); });
    }

    /// What comes of a tap on every button's place.
    std::string pressEveryButton() {
        for (const ClickableButtonSprite* button : findAll<ClickableButtonSprite>()) {
            if (button->getParent() == result_) {
                tap(button->getWorldPosition());
            }
        }
        return std::exchange(pressed_, {});
    }
    std::string counter() const { return visibleTexts(find<StarTrack>()).at(0); }

    WeakRef<RPGResultAccount> result_;
    std::string pressed_;
};

TEST_F(RPGResultAccountTest, NewStarsFlyToTheCounterAndTheLastMilestoneComesBeforeTheButtons) {
    // From 54 to 57, where both ends are milestones.
    show(kIntroduction + "777", true, 4, 3, "nnn");
    wait(2.4F);
    EXPECT_EQ(counter(), "54");
    EXPECT_EQ(pressEveryButton(), "");
    ASSERT_TRUE(waitUntil([this] { return find<GameHeroOrModeAnimationLayer>() != nullptr; }, 3));
    EXPECT_EQ(counter(), "57");
    wait(3);
    EXPECT_NE(findByText("50", find<GameHeroOrModeAnimationLayer>()), nullptr) << describe();
    EXPECT_EQ(pressEveryButton(), "");

    // The track has moved on by three, and ends as one built for 57 begins.
    const Node* moved = find<StarTrack>();
    const Node* fresh = StarTrack::create(GameType::Story, 57, true);
    for (int star = 54; star <= 62; ++star) {
        const auto* place = moved->getChildByTag<Sprite>(star);
        const auto* expected = fresh->getChildByTag<Sprite>(star);
        EXPECT_NEAR(place->getPositionX(), expected->getPositionX(), 0.5F) << star;
        EXPECT_NEAR(place->getPositionY(), expected->getPositionY(), 0.5F) << star;
        EXPECT_EQ(place->getPictureName(), expected->getPictureName()) << star;
    }

    tapText("OK");
    wait(1);
    EXPECT_EQ(pressEveryButton(), "menu again next ");
}

TEST_F(RPGResultAccountTest, TheButtonsOfferedDependOnWhatFollows) {
    const struct {
        std::string progress;
        bool won;
        int stage;
        int task;
        const char* fresh;
        const char* buttons;
    } cases[] = {
        {"77", true, 1, 1, "---", "menu again next "},
        {kIntroduction + "1", true, 4, 1, "n--", "menu again next "},
        {std::string(28, '7'), true, 5, 6, "---", "menu again "},
        {"7", true, 0, 3, "---", "menu again "},
        {"7", false, 0, 3, "---", "again menu "},
        {"7", false, 1, 1, "---", "again menu "},
        {"77", false, 1, 1, "---", "again menu next "},
        {"7777777", false, 1, 6, "---", "again menu next "},
    };
    for (const auto& each : cases) {
        show(each.progress, each.won, each.stage, each.task, each.fresh);
        wait(4);
        EXPECT_EQ(pressEveryButton(), each.buttons) << each.stage << '-' << each.task;
    }
}

// In every language, each caption of the board's buttons stays off the rim of its button's face,
// a tenth of the face's width on each side, and keeps most of its size: the row shrinks together
// to its longest caption.
class ResultCaptionsTest : public RPGResultAccountTest,
                           public testing::WithParamInterface<const char*> {};

TEST_P(ResultCaptionsTest, TheCaptionsStayOffTheRim) {
    switchLanguage(GetParam());
    for (const bool won : {true, false}) {
        show("77", won, 1, 1);
        wait(4);
        int captions = 0;
        for (const ClickableButtonSprite* button : findAll<ClickableButtonSprite>()) {
            if (button->getParent() != result_ || button->getLabel() == nullptr) {
                continue;
            }
            const Rect face = button->getWorldBoundingBox();
            const Rect words = button->getLabel()->getWorldBoundingBox();
            EXPECT_GE(words.minX(), face.minX() + face.size.width / 10) << words.size.width;
            EXPECT_LE(words.maxX(), face.maxX() - face.size.width / 10) << words.size.width;
            EXPECT_GE(button->getLabel()->getScale(), 0.85F * kCaptionScale)
                << button->getLabel()->getDisplayedText();
            ++captions;
        }
        EXPECT_EQ(captions, 3) << won;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ResultCaptionsTest,
                         testing::Values("en", "ch", "fra", "it", "de", "es", "ned", "ru"));

TEST_F(RPGResultAccountTest, ASuggestionWorksOnlyOnceItsModeIsOpen) {
    const auto tapSuggestion = [this](int view) {
        wait(1);
        tap(findByTag(view, result_));
    };
    GuideCard::offered() = {GuideCard::Kind::SpecialCards};
    show("7", false, 1, 2);
    tapSuggestion(253);
    EXPECT_EQ(pressed_, "");

    show(kIntroduction, false, 4, 1);
    tapSuggestion(16);
    tapSuggestion(253);
    EXPECT_EQ(pressed_, "253");
    EXPECT_EQ(find<RPGResultAccount>(), nullptr);
}

TEST_F(RPGResultAccountTest, TheRatingPromptComesNowAndThenLateInTheStoryUntilItIsAnswered) {
    const auto promptsInTwenty = [this](int stage) {
        std::size_t prompts = 0;
        for (int game = 0; game < 20; ++game) {
            show(std::string(28, '7'), true, stage, 1, "---", [] {});
            wait(2.6F);
            EXPECT_LE(findAll<IloveLayer>().size(), 1U);
            prompts += findAll<IloveLayer>().size();
        }
        return prompts;
    };
    EXPECT_EQ(promptsInTwenty(4), 0U);
    const std::size_t prompts = promptsInTwenty(5);
    EXPECT_TRUE(prompts > 0 && prompts < 15) << prompts;
    playerInfo().setMarkCurrentWhetherServerSendPraiseEmailOrGradedEmailFlag(1);
    EXPECT_EQ(promptsInTwenty(5), 0U);
}

// Once the board is in, only its rays turn: what lies below them, the dimming and the panel, is
// kept as one picture that the rays and what lies over them are drawn on, every frame as the
// board drawn whole.
TEST_F(RPGResultAccountTest, AtRestTheTurningRaysAreDrawnOverAPictureOfTheStillBoardBelow) {
    constexpr engine::Size kPixels{512, 384};
    show("77", true, 1, 1);
    wait(4);
    const engine::Texture* panel = findByPicture("ui_background_Scoreboard.png")->getTexture();
    const engine::Texture* rays =
        findByPicture("ui_label_quest_questcompletionbg.png")->getTexture();
    ASSERT_NE(panel, rays);
    expectEightFramesAsDrawnWhole(kPixels, 0, [&](const engine::AreaTally& drawn) {
        EXPECT_GT(areaDrawnWith(drawn, rays), 0);
        // The panel, and the dimming in plain colour.
        EXPECT_EQ(areaDrawnWith(drawn, panel) + areaDrawnWith(drawn, nullptr), 0);
    });
}

} // namespace
} // namespace grumbleton
