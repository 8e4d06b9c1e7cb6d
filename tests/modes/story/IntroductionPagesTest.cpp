/*
 * Opens the story mode's introduction pages and the teaching video prompt, taps through them and
 * checks what is shown. The fixture shows one introduction and records in a flag when its pages
 * report that they are done. A second helper walks a range of codes and opens those for which the
 * data holds records. The tests of the closing button and of the words on the buttons run on that
 * walk, while the others open one fixed introduction or the prompt.
 */
#include "data/GameConfigDataManage.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/touch/LabelledButtons.h"
#include "modes/story/pages/GameIntroductionInfoLayer.h"
#include "modes/story/pages/GameOpenManualVedioPlayLayer.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

class IntroductionPagesTest : public GameTest {
protected:
    // The flag is cleared before the layer is created, so it speaks for this introduction alone.
    // The delegate removes the pages from the scene, so a test should look nodes up again instead
    // of keeping them past the closing tap.
    void show(int stage, int task, int triggerTime) {
        isOver_ = false;
        add(GameIntroductionInfoLayer::create(stage, task, triggerTime))
            ->registerGameIntroductionInfoLayerOverButtonClickedDelegate([this](Node* pages) {
                isOver_ = true;
                pages->removeFromParent();
            });
        wait(1);
    }

    /// Calls `visit` with the code of each introduction that the data holds, shown.
    template <typename Visit>
    void showEach(Visit visit) {
        // The three digits of a code are the trigger time less one, the stage and the task. Code
        // 142 gives 142 / 100 + 1 = trigger time 2, 14 % 10 = stage 4 and task 2.
        for (int code = 0; code < 200; ++code) {
            const int triggerTime = code / 100 + 1;
            const int stage = code / 10 % 10;
            const int task = code % 10;
            // Combinations without records are passed over, because showing one ends it at once
            // and `visit` would find the flag already set.
            if (!gameData()
                     .scenery()
                     .getGameIntroductionInfoBySpecifiedStageTaskAndTriggerTime(stage, task,
                                                                                triggerTime)
                     .empty()) {
                show(stage, task, triggerTime);
                visit(code);
            }
        }
    }

    bool isOver_ = false;
};

TEST_F(IntroductionPagesTest, EveryIntroductionLeadsToItsClosingButton) {
    int introductions = 0;
    showEach([&](int code) {
        ++introductions;
        while (Node* next = findByText("Next")) {
            tap(next);
            wait(1);
        }
        // A failed assertion returns from this lambda alone, so the walk goes on to the next
        // introduction; the code in the message tells which one failed.
        ASSERT_FALSE(isOver_) << code;
        tap(findByPicture("thefirstchapter_tutorial_button_flip02.png"));
        EXPECT_TRUE(isOver_) << code;
    });
    // Without this count the test would pass if the walk found no introduction.
    EXPECT_GT(introductions, 0);
}

TEST_F(IntroductionPagesTest, TurningBackShowsOnlyTheEarlierPage) {
    show(1, 1, GameIntroductionInfoLayer::kBeforeBattle);
    const std::vector<std::string> first = visibleTexts();
    // The handler is called directly while the first page is up, where no earlier page exists.
    // Neither this nor the tap in the corner may change the texts.
    find<GameIntroductionInfoLayer>()->onResponsePreviousPageBtnClickedEnd();
    tap(Point{5, 5});
    EXPECT_EQ(visibleTexts(), first);
    EXPECT_EQ(find<Armature>()->getBone("step3")->getDisplay(),
              spriteFrame("story_page_discard.png"));

    tapText("Next");
    wait(1);
    EXPECT_EQ(findByText("Your turn"), nullptr);
    tapText("Back");
    wait(1);
    EXPECT_EQ(visibleTexts(), first);
}

TEST_F(IntroductionPagesTest, APageWithoutRecordsEndsTheIntroduction) {
    show(9, 9, GameIntroductionInfoLayer::kBeforeBattle);
    EXPECT_TRUE(isOver_);
}

// In every language, each page button's word stays on its face and clear of its arrow, which fills
// the outer fifth of the face.
class IntroductionButtonWordsTest : public IntroductionPagesTest,
                                    public testing::WithParamInterface<const char*> {};

TEST_P(IntroductionButtonWordsTest, TheWordsStandClearOfTheArrow) {
    switchLanguage(GetParam());
    int buttons = 0;
    showEach([&](int /*code*/) {
        // The limit of 20 pages ends the loop even if a forward button stays on screen for good.
        for (int page = 0; !isOver_ && page < 20; ++page) {
            ZoomInOutPlusLabelButtonSprite* next = nullptr;
            for (auto* button : findAll<ZoomInOutPlusLabelButtonSprite>()) {
                const bool hasArrow = button->getDisplayFrame() ==
                                      spriteFrame("thefirstchapter_tutorial_button_flip01.png");
                const Rect face = button->getWorldBoundingBox();
                // The margin is asked for on both sides, so the check holds whichever way the
                // arrow points. On an arrow face from x = 0 to 100 the words must lie within 20 to
                // 80; without an arrow the whole face is theirs.
                const float clear = hasArrow ? face.size.width / 5 : 0;
                const Rect words = button->getZoomInOutPlusButtonLabel()->getWorldBoundingBox();
                EXPECT_GE(words.minX(), face.minX() + clear) << words.size.width;
                EXPECT_LE(words.maxX(), face.maxX() - clear) << words.size.width;
                ++buttons;
                if (hasArrow && !button->isFlipX()) {
                    next = button;
                }
            }
            if (next == nullptr) {
                break;
            }
            tap(next);
            wait(1);
        }
    });
    EXPECT_GT(buttons, 3);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, IntroductionButtonWordsTest,
                         testing::Values("en", "ch", "fra", "it", "de", "es", "ned", "ru"));

TEST_F(IntroductionPagesTest, TheWholeVideoPictureIsTheButtonAndCarriesTheVideo) {
    auto* prompt = add(GameOpenManualVedioPlayLayer::create());
    std::vector<std::string> keys;
    prompt->registerInstructionalVideoPlayBtnClickedDelegate([&](Node* button) {
        keys.push_back(button->getUserData<YouTobeVideoConfigInfo>().videoKey);
    });
    prompt->registerBtnClickedEndEventDelegate([&] { keys.emplace_back("closed"); });
    const Point middle = centerOf(findByPicture("ui_picture_teachingvideo.png"));
    tap(middle);
    // A second point well away from the middle shows that the picture as a whole takes the tap,
    // not just its centre.
    tap(middle + Point{115, 60});
    tap(find<GameBtnSpriteEffect>());
    EXPECT_EQ(keys, (std::vector<std::string>{"how-to-play", "how-to-play", "closed"}));
}

} // namespace
} // namespace grumbleton
