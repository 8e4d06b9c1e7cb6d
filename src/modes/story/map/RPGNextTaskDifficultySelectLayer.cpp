/*
 * Builds a framed popup offering one task at three difficulties and hands the choice to its owner.
 * init() lays out the title, the close button and then the difficulty buttons. Taps come back
 * through two handlers that play a sound and pass on to the callbacks the owner registered after
 * construction. The popup keeps no record of the choice.
 */
#include "modes/story/map/RPGNextTaskDifficultySelectLayer.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/GameManualLanguageTextInfo.h"
#include "foundation/touch/LabelledButtons.h"
#include "modes/story/StoryLayout.h"

namespace grumbleton {
namespace {

using Popup = RPGNextTaskDifficultySelectLayer;

constexpr Size kFrameSize{500, 300};
constexpr std::size_t kTitleText = 73;
/// The frame's wood is this wide; the parchment starts inside it.
constexpr float kFrameBorder = 17;
/// What a difficulty's ball keeps from the frame's wood under it.
constexpr float kBallMargin = 6;

} // namespace

RPGNextTaskDifficultySelectLayer::RPGNextTaskDifficultySelectLayer(int stage, int task)
    : DialogLayer(kPopupPriority), stage_(stage), task_(task) {}

bool RPGNextTaskDifficultySelectLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    Node* frame = addPanel(this, "ui_frame_secondpopup_03.png", kFrameSize, winCenter());
    const std::string& caption = languageText().getMainMenuLayerLabelInfo()[kTitleText];
    const Node* title = addLabel(frame, fmt::format("{}: {}-{}", caption, stage_, task_),
                                 {kFrameSize.width / 2, 0.75F * kFrameSize.height},
                                 {.font = kFontBody, .scale = 17.0F / 14, .color = kInkColor});
    // The line is placed from the finished title, half its height plus 15 lower, so a change of
    // font or scale moves the line too.
    addSprite(frame, "ui_label_line.png",
              title->getPosition() - Point{0, title->getHeight() / 2 + 15}, {.scale = 0.65F});

    // One handler serves both the close button and a tap outside the frame, so the owner can't
    // tell them apart.
    const NodeCallback close{
        this, &Popup::onResponseCurrentTaskDifferentDifficultyClickedCloseBtnSpriteEnd};
    auto* button = GameBtnSpriteEffect::create("ui_button_close_normal01.png", "", false,
                                               getButtonPriority(), true);
    button->registSubButtonClickDelegate(close);
    frame->addChildAt(button, {kFrameSize.width - 0.8F * button->getWidth() + 12,
                               kFrameSize.height - 0.8F * button->getHeight() + 12});
    setOutsideTap(frame, close);
    addDifficultyButtons(frame);
    return true;
}

void RPGNextTaskDifficultySelectLayer::addDifficultyButtons(Node* frame) {
    // Each button shows its difficulty's ball, as the task dialog and the difficulty badge do,
    // under the name of that difficulty.
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        const DifficultyLook look = difficultyLook(difficulty);
        auto* button = ZoomInOutPlusLabelButtonSprite::create(
            rowPicture(look.row), "", false, getButtonPriority(), false, "ui_icon_push_reward.png");
        button->setScaleFactor(1);
        button->registSubButtonClickDelegate(
            {this, &Popup::onResponseCurrentTaskDifferentDifficultyClickedEnd});
        // The columns stand at x 100, 250 and 400, and the wanted height is 150 - 80 = 70. The
        // lowest allowed centre is 17 + 6 + half the button's height, so a button 80 high stays at
        // 70 and one 110 high rises to 78.
        Point place =
            frame->getContentCenter() + Point{150.0F * static_cast<float>(difficulty - 2), -80};
        // A ball that would reach down onto the frame's wood rises just clear of it.
        place.y = std::max(place.y, kFrameBorder + kBallMargin + button->getHeight() / 2);
        // The tag is how the owner learns the difficulty, since it is passed the button alone.
        frame->addChildAt(button, place, 3, difficulty);
        addLabel(button, look.name, button->getContentCenter() - Point{0, 16}, {.scale = 1.5F});
    }
}

// The handlers call these without a test, so the owner registers both before the popup can be
// tapped.
void RPGNextTaskDifficultySelectLayer::registerTouchEventOnRPGNextTaskDifficultySelectLayer(
    NodeCallback chosen, NodeCallback close) {
    chosen_ = std::move(chosen);
    close_ = std::move(close);
}

void RPGNextTaskDifficultySelectLayer::onResponseCurrentTaskDifferentDifficultyClickedEnd(
    Node* button) {
    playSound(sounds::kButton);
    chosen_(button);
}

void Popup::onResponseCurrentTaskDifferentDifficultyClickedCloseBtnSpriteEnd() {
    playSound(sounds::kButton);
    close_(this);
}

} // namespace grumbleton
