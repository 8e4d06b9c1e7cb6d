/*
 * Asks whether to refill a mode's energy at a flat price and, for most modes, shows how long the
 * next free point will take. The mode selects the texts and the layout once, when the dialog is
 * built. After that, updateCountDownLabel is fed with elapsed time and cancels the dialog when the
 * wait is over. Buying and cancelling are both reported to callbacks, and isClosing() keeps a
 * dialog on its way out from reporting again.
 */
#include "meta/shop/PlayerBuyEnergyConfirmLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/labels/SharedScale.h"
#include "foundation/touch/ClickableButtonSprite.h"

namespace grumbleton {
namespace {

constexpr Size kFrameSize{520, 290};
constexpr int kWaitText = 1;
constexpr int kCancelText = 4;
constexpr int kBuyText = 5;

constexpr LabelOptions kBodyStyle{.font = kFontBody, .scale = 1.2F, .color = {224, 90, 46}};

// The title and the offer are indices into the same text list as the constants above; showsWait
// decides whether there is a countdown line and how much room the offer gets.
struct Wording {
    int title;
    int offer;
    bool showsWait;
};

Wording wordingOf(GameEnergyModeType mode) {
    switch (mode) {
    case GameEnergyModeType::Tower:
        return {9, 2, false};
    case GameEnergyModeType::Asynchronous3V3:
        return {6, 7, true};
    default:
        return {0, 8, true};
    }
}

const std::string& text(int index) {
    return languageText().getGameBuyEnergyInfoTxt()[index];
}

/// An outline would muddy the orange on parchment.
ExLabelBMFont* addBodyText(Node* frame, std::string_view words, Point position,
                           const LabelOptions& style) {
    ExLabelBMFont* label = addLabel(frame, words, position, style);
    // The warm orange reads on the parchment only with its dark outline.
    label->setOutline(Outline::Always);
    label->setLineBreakWithoutSpace(true);
    return label;
}

} // namespace

// Whole hours fall away, leaving the minutes within the hour: 754 seconds read 12:34, and 3725
// read 02:05.
std::string energyCountdownText(std::uint32_t seconds) {
    return fmt::format("{:02}:{:02}", seconds % 3600 / 60, seconds % 60);
}

bool PlayerBuyEnergyConfirmLayer::onInitDialog() {
    const auto [width, height] = kFrameSize;
    const Wording wording = wordingOf(mode_);
    Node* frame = addPanel(this, "ui_frame_secondpopup_03.png", kFrameSize, winCenter());
    addLabel(frame, text(wording.title), {width / 2, height - 50},
             {.scale = 2, .fitWidth = width - 80});
    addSprite(frame, "ui_label_line.png", {width / 2, height - 76}, {.scale = 0.73F});

    LabelOptions offerStyle = kBodyStyle;
    offerStyle.width = width - 80;
    offerStyle.alignment = TextAlignment::Center;
    // Without a countdown the offer has the middle of the frame to itself and may be 100 high.
    // With one it moves down to 290 - 156 = 134 and is held to 44, to stay clear of the clock's
    // line at 174.
    offerStyle.fitHeight = wording.showsWait ? 44 : 100;
    addBodyText(frame, formatText(text(wording.offer), unsigned{price_.currencyValue}),
                {width / 2, wording.showsWait ? height - 156 : height / 2}, offerStyle);
    if (wording.showsWait) {
        addCountdown(frame, height - 116);
    }

    ClickableButtonSprite* rest =
        addButton(frame, "ui_button_shop_go.png", kCancelText, width / 4 + 25,
                  {this, &PlayerBuyEnergyConfirmLayer::cancel});
    ClickableButtonSprite* buy =
        addButton(frame, "ui_button_shop_PopUpBox_buy_gold.png", kBuyText, 3 * width / 4 - 25,
                  {this, &PlayerBuyEnergyConfirmLayer::onBuyClicked});
    // Each caption was shrunk to its own button before this, so a long translation could leave the
    // two at different sizes; both now take the smaller scale.
    shareSmallestScale({rest->getLabel(), buy->getLabel()});
    return true;
}

// The clock is made first because its drawn width limits the words. Then the pair is centred as
// one line: with a clock 100 wide the words may take 520 - 80 - 100 - 10 = 330, and words 200 wide
// start at 105, which puts the clock at 315 and its end at 415, 105 from the right edge.
void PlayerBuyEnergyConfirmLayer::addCountdown(Node* frame, float y) {
    constexpr float kGap = 10;
    LabelOptions style = kBodyStyle;
    style.anchor = kAnchorLeft;
    ExLabelBMFont* clock = addBodyText(frame, energyCountdownText(seconds_), {0, y}, style);
    const float clockWidth = clock->getDrawnSize().width;
    style.fitWidth = kFrameSize.width - 80 - clockWidth - kGap;
    ExLabelBMFont* words = addBodyText(frame, text(kWaitText), {0, y}, style);

    const float wordsWidth = words->getDrawnSize().width;
    words->setPositionX((kFrameSize.width - wordsWidth - kGap - clockWidth) / 2);
    clock->setPositionX(words->getPositionX() + wordsWidth + kGap);
    countdown_ = clock;
}

ClickableButtonSprite* PlayerBuyEnergyConfirmLayer::addButton(Node* frame, const char* picture,
                                                              int textIndex, float x,
                                                              NodeCallback onClick) {
    const ClickableButtonLabelStyle style{.text = text(textIndex), .scale = 1.9F, .icon = {}};
    auto* button =
        ClickableButtonSprite::create(picture, style, "", getButtonPriority(), true, true);
    button->getLabel()->shrinkToFit(button->getWidth() - 24);
    button->setOnClick(std::move(onClick));
    frame->addChildAt(button, {x, 28 + button->getHeight() / 2});
    return button;
}

void PlayerBuyEnergyConfirmLayer::updateCountDownLabel(std::uint32_t elapsedSeconds) {
    // The subtraction is capped because the value is unsigned: with 3 seconds left and 5 elapsed
    // it stops at 0 and does not wrap round to a huge wait.
    seconds_ -= std::min(seconds_, elapsedSeconds);
    // The Tower dialog has no clock label, yet its time runs down all the same and closes it at
    // zero.
    if (countdown_) {
        countdown_->setString(energyCountdownText(seconds_));
    }
    if (seconds_ == 0) {
        cancel();
    }
}

void PlayerBuyEnergyConfirmLayer::onBuyClicked() {
    // The buttons can still be tapped during the closing animation; without this test a second tap
    // would buy again.
    if (!isClosing()) {
        onBuy_(this);
    }
}

void PlayerBuyEnergyConfirmLayer::cancel() {
    // With a callback set, the owner is told and does the closing. With none, the dialog plays its
    // closing animation itself.
    if (onClose_ && !isClosing()) {
        onClose_(this);
    } else {
        playAnimiateWhenCloseCurrentLayer();
    }
}

} // namespace grumbleton
