/*
 * Runs a seat's phase display: the countdown bar with its frame, the short phase label and the
 * coloured glow. The large form puts bar and frame on a layer and scales them to the window, while
 * the small form puts them on a holder node. The bar reports timeOut when it has run down, and the
 * label step reports processAnimateOver after a fixed time.
 */
#include "battle/panels/seat/SeatPhase.h"

#include <array>

#include <fmt/format.h>

#include "battle/HeldPoses.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"

namespace grumbleton {
namespace {

constexpr float kLargeBarY = 215;
constexpr int kLargeBarZ = 1000;
constexpr float kLabelWidth = 80;
constexpr float kLabelSeconds = 0.3F;

// Indexed by phase; the length also bounds the phases that createProgressBar accepts.
constexpr std::array kBarWords{"waiting", "beginning", "judge",   "draw",   "main",
                               "cleanup", "end",       "waiting", "waiting"};
/// By ColorType.
constexpr std::array kGlowColors{kWhite, kRed, kYellow, kGreen, Color{255, 150, 150}, kBlue};

float aspect() {
    return winWidth() / winHeight();
}

} // namespace

SeatPhase::SeatPhase(HeroLayer& panel)
    : SeatPart(panel),
      progressLayer_(Layer::create()),
      progressHolder_(Node::create()),
      glow_(createUI(kSeatLayout.glow)) {
    setOutLumia(ColorType::Off);
}

void SeatPhase::createProgressAnimate(GamePhase phase) {
    if (!isLarge() && isTimedPhase(phase)) {
        removeAndForget(label_);
        label_ = addLabel(progressHolder_,
                          languageText().getGameLayerPlayerPlayCardPhaseTipText()[phase], {},
                          {.font = kFontTitle, .scale = 0.8F, .fitWidth = kLabelWidth, .z = 2});
    }
    // Runs even when no label was added, so the callback also comes for the large form and for
    // untimed phases.
    panel().runAfter(kLabelSeconds, report(&SeatCallbacks::processAnimateOver));
}

void SeatPhase::placeBar(Sprite* sprite) const {
    if (isLarge()) {
        sprite->setScale(aspect() - 0.3F, 1.2F);
        progressLayer_->addChildAt(sprite, {winWidth() / 2, kLargeBarY}, kLargeBarZ);
        progressLayer_->setVisible(true);
    } else {
        sprite->setScaleY(1.3F);
        progressHolder_->addChild(sprite);
    }
}

void SeatPhase::createProcessPlant() {
    removeAndForget(frame_);
    frame_ = Sprite::create(isLarge() ? "gameui_progressbar_frame.png"
                                      : "gameui_progressbar_frame_sm.png");
    // Frame and bar share a z order, so the one placed later is drawn on top.
    placeBar(frame_);
    // The tag keeps a repeated call from adding another backing.
    if (isLarge() && progressLayer_->getChildByTag(HeroLayer::kTextBackingTag) == nullptr) {
        addSprite(progressLayer_, "gameui_progressbar_text_bg.png", {winWidth() / 2 - 23, 225},
                  {.anchor = kAnchorBottom, .tag = HeroLayer::kTextBackingTag})
            ->setScale(aspect() + 1, 2.1F);
    }
}

void SeatPhase::createProgressBar(int seconds, GamePhase phase) {
    if (phase >= kBarWords.size()) {
        return;
    }
    // Removing the old bar also ends its countdown, which could otherwise report a time-out during
    // the new phase.
    removeAndForget(bar_);
    bar_ = ProgressTimer::createBar(
        fmt::format("gameui_progressbar_{}{}.png", kBarWords[phase], isLarge() ? "" : "_sm"));
    bar_->setPercentage(100);
    placeBar(bar_);
    // Without a time limit the bar stays full and reports nothing.
    if (seconds > 0) {
        bar_->runAction(sequence(progressFromTo(static_cast<float>(seconds), 100, 0),
                                 call(report(&SeatCallbacks::timeOut))));
    }
}

void SeatPhase::removeProgressBar() {
    // This takes the text backing along with bar and frame, so createProcessPlant has to run again
    // before the next countdown.
    progressLayer_->removeAllChildren();
    progressHolder_->removeAllChildren();
}

void SeatPhase::setOutLumia(ColorType color) {
    if (!glow_) {
        return;
    }
    glow_->stopAllActions();
    glow_->setVisible(color != ColorType::Off);
    if (color == ColorType::Off) {
        return;
    }
    glow_->setColor(kGlowColors[static_cast<std::size_t>(color)]);
    glow_->setOpacity(1);
    // Green starts a fifth too large and shrinks to size; the other colours start at their final
    // size.
    glow_->setScale(color == ColorType::Green ? 1.2F : 1);
    // The glows round the seats cover a tenth of the window together: they fade in in steps.
    constexpr float kFadeSeconds = 0.4F;
    constexpr float kShrinkSeconds = 0.25F;
    glow_->runAction(spawn(inHeldPoses(kFadeSeconds, fadeTo(kFadeSeconds, 255)),
                           inHeldPoses(kShrinkSeconds, scaleTo(kShrinkSeconds, 1))));
}

} // namespace grumbleton
