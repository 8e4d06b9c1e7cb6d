/*
 * Checks what is laid over a game screen: message boxes, backdrops, a waiting overlay, dropped
 * popups, a curtain, a guide and a reload layer. Most tests put something on one shared screen
 * layer, let simulated time pass, tap, and compare the answers that the callbacks noted or the
 * children that remain. The waits matter, since a fresh box ignores outside touches for its first
 * half second. The last two tests instead lay out boxes for many texts and languages and measure
 * where buttons and glyphs end up.
 */
#include <algorithm>
#include <map>

#include "base/Utf8.h"
#include "data/GameConfigDataManage.h"
#include "data/TextTables.h"
#include "foundation/debug/ReloadLayer.h"
#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "foundation/dialogs/NetTransLayer.h"
#include "foundation/dialogs/PlayerGuideLayer.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/labels/ColorLabelBMFont.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Near the window's corner, clear of the message boxes, so a tap here counts as a touch on the
// blank area.
constexpr Point kOutside{20, 20};

class DialogTest : public GameTest {
protected:
    DialogTest() : GameTest({.width = 1136}), screen_(add(CommonDisplayrLayer::create())) {}

    // Shows a box on the shared screen and notes each answer as the box's name and the button,
    // such as "box yes". The name tells stacked boxes apart in answers_.
    PromptMessageDialogLayer* ask(const std::string& name, PromptDialogType type) {
        auto* box = screen_->showErrorPrpmptLayer(name, {"first line", "second line"}, type);
        const auto answer = [this, name](const char* button) {
            // The name is captured by value, because the callback runs long after ask has
            // returned.
            return [this, name, button] { answers_.push_back(name + " " + button); };
        };
        // SmallOk gets the single OK callback; every other kind passed in is given yes and no.
        if (type == PromptDialogType::SmallOk) {
            box->registerOKButtonClickedDelegate(answer("ok"));
        } else {
            box->registerYESButtonClickedDelegate(answer("yes"));
            box->registerNOButtonClickedDelegate(answer("no"));
        }
        return box;
    }

    CommonDisplayrLayer* screen_;
    std::vector<std::string> answers_;
};

TEST_F(DialogTest, AMessageBoxAnswersOnce) {
    ask("box", PromptDialogType::LargeYesNo);
    wait(0.6F);
    // Of the two lines handed over, the second does not appear as a text of its own.
    EXPECT_FALSE(findByText("second line"));
    tapText("Yes");
    // The box has its answer by now, so neither the other button nor an outside touch may add one.
    tapText("No");
    tap(kOutside);
    EXPECT_THAT(answers_, ElementsAre("box yes"));
}

TEST_F(DialogTest, AnOutsideTouchAnswersAfterHalfASecondButNotOnTheRim) {
    ask("box", PromptDialogType::SmallYesNo);
    // Too early: the box has just opened, so this touch must go unanswered.
    tap(kOutside);
    wait(0.6F);
    // With a window 1136 wide this is x = 568 + 290 = 858, on the rim of the box, which does not
    // count as outside.
    tap(Point{winWidth() / 2 + 290, 410});
    EXPECT_THAT(answers_, IsEmpty());
    // An outside touch stands for "no". The second one and the tap on Yes come after the answer
    // and change nothing.
    tap(kOutside);
    tap(kOutside);
    tapText("Yes");
    EXPECT_THAT(answers_, ElementsAre("box no"));
}

TEST_F(DialogTest, OnlyTheTopOfStackedDialogsHearsATouch) {
    ask("lower", PromptDialogType::SmallOk);
    auto* upper = ask("upper", PromptDialogType::SmallOk);
    wait(0.6F);
    // The upper box now ignores outside touches, but it must still keep them from the lower one,
    // which would answer.
    upper->setMarkCurrentLayerWhetherCanClickBlankAreaCloseFlag(false);
    tap(kOutside);

    // While the overlay is up it takes the touch, so even the upper box's button stays silent.
    screen_->showNetTransLayer();
    tapText("OK");
    EXPECT_THAT(answers_, IsEmpty());
    screen_->removeNetTransLayer();

    tapText("OK");
    // With the upper box sent away and its closing given 0.3 seconds, the lower one is on top
    // again. An outside touch then counts as its OK, since it has no "no".
    upper->playAnimiateWhenCloseCurrentLayer();
    wait(0.3F);
    tap(kOutside);
    EXPECT_THAT(answers_, ElementsAre("upper ok", "lower ok"));
}

TEST_F(DialogTest, BackdropsGoInReverseOrderAndAPromptReplacesTheOverlay) {
    // With no backdrop present the call must do nothing.
    screen_->deleteBlackBackImageOnCommonLayer();
    screen_->createBlackBackImageOnCommonLayer(20);
    screen_->createBlackBackImageOnCommonLayer(10);
    // Takes the backdrop made last, not the one with the highest z-order: the one at 10 goes and
    // the one at 20 stays.
    screen_->deleteBlackBackImageOnCommonLayer();
    ASSERT_EQ(screen_->getChildrenCount(), 1);
    EXPECT_EQ(screen_->getChildren()[0]->getZOrder(), 20);

    screen_->showNetTransLayer();
    // Asking for a prompt takes the overlay away by itself; nothing here removes it.
    ask("box", PromptDialogType::SmallOk);
    EXPECT_FALSE(find<NetTransLayer>());
}

TEST_F(DialogTest, ADroppedPopupComesToRestAndItsDustSettles) {
    auto* popup = screen_->addChildAt(Layer::create(), {0, 748}, 5);
    popup->runAction(CommonDisplayrLayer::getSpecifiedLayerAppearAnimation({500, 80}, {200, 80},
                                                                           {800, 80}, 1, 1, 1, 1));
    wait(0.7F);
    // The popup and three more nodes, as many as the points given to the animation. They must all
    // have removed themselves by the second count.
    EXPECT_EQ(screen_->getChildrenCount(), 4);
    wait(5);
    EXPECT_THAT(popup->getPosition(), isNear({0, 20}, 1));
    EXPECT_EQ(screen_->getChildrenCount(), 1);
}

TEST_F(DialogTest, ADroppedInDialogLeavesOnceHoweverOftenItIsAsked) {
    // Held weakly, so that the last check can tell that the dialog was really destroyed and not
    // only taken off the screen.
    const WeakRef<Node> dialog = screen_->addChild(Layer::create());
    bool leaving = false;
    int gone = 0;
    const Callback<> onGone([&] { ++gone; });
    leaveDroppedInDialog(*dialog, leaving, kClosingBlockerPriority, onGone);
    // The same flag goes into both calls. The second must add no further touch blocker and cause
    // no second call of onGone.
    leaveDroppedInDialog(*dialog, leaving, kClosingBlockerPriority, onGone);
    EXPECT_EQ(dialog->getChildrenCount(), 1) << "one touch blocker";
    wait(2);
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(dialog);
}

TEST_F(DialogTest, TheCurtainSwapsScreensInTheDarkAndLeaves) {
    // No opacity is negative, so -1 would show that the swap was never called. The swap has to
    // come at 255, when the curtain hides everything.
    int opacityAtSwap = -1;
    dropCurtain(screen_, [&](Node* curtain) { opacityAtSwap = curtain->getOpacity(); });
    wait(1);
    EXPECT_EQ(opacityAtSwap, 255);
    EXPECT_EQ(screen_->getChildrenCount(), 0);
}

TEST_F(DialogTest, TheGuideCallsBackOnceAndOnlyInItsRectangle) {
    int calls = 0;
    const auto count = [&] { ++calls; };
    // A clickable sprite under the guide with the same counter: if the guide let the outside tap
    // through, calls would already be 1.
    add(TouchSprite::create("ui_button_close_normal.png", -1, true), kOutside)->setOnClick(count);
    // Measured from the middle of the window.
    auto* guide = add(PlayerGuideLayer::create("ForcedGuidClickPVC5PeopleGameBtn", count, -200));
    EXPECT_EQ(guide->getResponseRect().center().x, 1136 / 2 - 274);
    tap(kOutside);
    EXPECT_EQ(calls, 0);
    tap(guide->getResponseRect().center());
    // The guide is used up by the first tap, so this one must not count.
    tap(guide->getResponseRect().center());
    EXPECT_EQ(calls, 1);

    // Not added to the scene, as only its computing of positions is asked for. The height of 300
    // comes back unchanged.
    const auto* academy =
        PlayerGuideLayer::create("ForcedGuidClickGameAcademyHeroSoltBtn", count, 0);
    EXPECT_EQ(academy->getPointByPlayerGuideAlignment(PlayerGuideAlignment::Right, {-120, 300}),
              (Point{951, 300}));
}

TEST_F(DialogTest, TheReloadLayerLeavesWhenEveryTextureIsBack) {
    ask("box", PromptDialogType::SmallOk);
    // The result is not added anywhere here: creating the layer is enough to put it on screen, as
    // the search for its text shows.
    ReloadLayer::create();
    EXPECT_TRUE(findByText("0.00%"));
    EXPECT_TRUE(waitUntil([&] { return find<ReloadLayer>() == nullptr; }));
}

/// The spans of a label's lines, from its glyphs, top line first.
std::vector<float> lineSpans(const LabelBMFont& label) {
    const Node& node = label;
    const float lineHeight =
        node.getContentSize().height / static_cast<float>(label.getLineCount());
    // Each line starts inside out, its left edge at the full width and its right edge at 0, so
    // that the first glyph sets both.
    std::vector<std::pair<float, float>> lines(static_cast<std::size_t>(label.getLineCount()),
                                               {node.getContentSize().width, 0.0F});
    for (const Node* glyph : node.getChildren()) {
        const Rect box = glyph->getBoundingBox();
        const auto row = static_cast<std::size_t>(
            (node.getContentSize().height - glyph->getPositionY()) / lineHeight);
        // Glyphs without width, such as spaces, must not stretch a line.
        if (box.size.width > 0 && row < lines.size()) {
            lines[row] = {std::min(lines[row].first, box.minX()),
                          std::max(lines[row].second, box.maxX())};
        }
    }
    std::vector<float> spans;
    for (const auto& [left, right] : lines) {
        // A line without visible glyphs is still inside out and would come out negative, so it
        // counts as 0.
        spans.push_back(std::max(right - left, 0.0F));
    }
    return spans;
}

// Every kind of box keeps its buttons and their plate on the parchment, clear of the frame's wood
// (17 wide in the panel), and a message that fills its room clear of the plate.
TEST_F(DialogTest, TheButtonsStandOnTheParchmentAndTheMessageAboveThem) {
    // One long word without a space, so the box cannot count on gaps between words to break it.
    const std::string full(400, 'W');
    for (const PromptDialogType type : {PromptDialogType::SmallYesNo, PromptDialogType::SmallOk,
                                        PromptDialogType::LargeYesNo, PromptDialogType::LargeOk}) {
        for (const std::string& text : {std::string{"A short note."}, full}) {
            auto* box = add(PromptMessageDialogLayer::create("Title", ArrayList<std::string>{text},
                                                             type, -128));
            const Node* button = box->getCurrentOkClickableButtonSprite();
            ASSERT_NE(button, nullptr);
            const Node* panel = button->getParent();
            const Node* plate = findByPicture("ui_button_shop_bg01.png", box);
            ASSERT_NE(plate, nullptr);
            const float parchment = 17;
            EXPECT_GT(plate->getBoundingBox().minY(), parchment) << text.size();
            EXPECT_GT(button->getBoundingBox().minY(), plate->getBoundingBox().minY());
            // Looked up by the source text, since the shown string has line breaks put in by the
            // wrapping.
            const auto* message = findIf<ColorLabelBMFont>(
                [&text](const ColorLabelBMFont& each) { return each.getSourceText() == text; },
                box);
            ASSERT_NE(message, nullptr);
            EXPECT_GT(message->getBoundingBox().minY(), plate->getBoundingBox().maxY())
                << text.size();
            EXPECT_LT(message->getBoundingBox().maxY(), panel->getHeight() - parchment);
            box->removeFromParent();
        }
    }
}

// A box wraps its message into lines of even length, every word of it inside the box: no line is
// left with a lonely word, in any language.
TEST_F(DialogTest, EveryPromptWrapsItsMessageIntoEvenLinesInEveryLanguage) {
    for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
        switchLanguage(language);
        for (const auto& [id, message] : gameData().texts().getAllErrorMessages()) {
            // Skipped because front() below needs at least one entry.
            if (message.ErrorMessageContentList.empty()) {
                continue;
            }
            auto* box = add(PromptMessageDialogLayer::create(message.ErrorMessageTitle,
                                                             message.ErrorMessageContentList,
                                                             PromptDialogType::SmallOk, -128));
            const std::string& text = message.ErrorMessageContentList.front();
            const auto* label = findIf<ColorLabelBMFont>(
                [&text](const ColorLabelBMFont& each) { return each.getSourceText() == text; },
                box);
            ASSERT_NE(label, nullptr) << language << " " << id;
            // Decoded to whole characters, so that an accented or Cyrillic letter counts once and
            // not once per byte.
            const std::u32string shown = utf::decode(label->getString());
            const std::vector<Node*> glyphs = label->getChildren();
            // Visible glyphs and visible letters must match in number: a letter missing from the
            // font or lost in wrapping would make the first count smaller.
            EXPECT_EQ(std::ranges::count_if(
                          glyphs, [](const Node* glyph) { return glyph->getWidth() > 0; }),
                      std::ranges::count_if(shown,
                                            [](char32_t c) {
                                                // French keeps a no-break space before : ; ! ?
                                                return c != U' ' && c != U'\n' && c != U'\u00A0';
                                            }))
                << language << " " << id << ": every letter is drawn";
            const Rect panel{Point{}, label->getParent()->getContentSize()};
            const Rect drawn = label->getBoundingBox();
            // The overlap with the panel equals the label's box only if no part of the label
            // sticks out.
            EXPECT_EQ(drawn.intersection(panel), drawn) << language << " " << id;
            const std::vector<float> spans = lineSpans(*label);
            // A single line has nothing to compare with, and a text that carries its own break,
            // written as a backslash and an n, may have uneven lines.
            if (spans.size() >= 2 && text.find("\\n") == std::string::npos) {
                // If the longest line spans 500, the shortest must span more than 200.
                EXPECT_GT(std::ranges::min(spans), std::ranges::max(spans) * 0.4F)
                    << language << " " << id << ": " << label->getString();
            }
            box->removeFromParent();
        }
    }
}

} // namespace
} // namespace grumbleton
