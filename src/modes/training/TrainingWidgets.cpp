/*
 * Supplies the moving parts of the result board: a label that counts to a number in timed steps,
 * and a runner whose picture switches between standing and a looping run. The caller places and
 * moves the runner; this code changes only the picture inside it.
 */
#include "modes/training/TrainingWidgets.h"

#include <cmath>
#include <cstdlib>

#include "base/Format.h"
#include "foundation/effects/AnimatePacker.h"

namespace grumbleton {
namespace {

constexpr const char* kRunFile = "ui_ai_man.xml";
constexpr const char* kRunAnimation = "ui_ai_man";

} // namespace

// The counter

CounterDownLabel::CounterDownLabel(std::string_view text, std::string_view picture, int itemWidth,
                                   int itemHeight, char firstCharacter)
    : LabelAtlas(text, picture, itemWidth, itemHeight, firstCharacter) {}

void CounterDownLabel::show(int value) {
    setString(formatText("%d/", value));
}

void CounterDownLabel::setValue(int value, bool animate) {
    target_ = value;
    unschedule(&CounterDownLabel::tick);
    ticks_ = 0;
    // Measured from the value shown, so a new target in the middle of a count goes on from there.
    const int difference = value - current_;
    if (!animate || difference == 0) {
        current_ = value;
        show(value);
        return;
    }
    const auto distance = static_cast<float>(std::abs(difference));
    // A gap of 10 gives ten ticks of 0.05 s and a step of 1. A gap of 100 would need ticks of
    // 0.005 s, so it gets 29 of 1/60 s with a step of ceil(100 / 29) = 4 and is done after 25.
    float interval = kDuration / distance;
    int ticks = std::abs(difference);
    if (interval <= kShortestTick) {
        interval = kShortestTick;
        ticks = static_cast<int>(kDuration / kShortestTick); // 29, in single precision.
    }
    // Rounded up, so the ticks given are enough to arrive; tick() cuts off the overshoot.
    step_ = std::ceil(distance / static_cast<float>(ticks)) * (difference > 0 ? 1.0F : -1.0F);
    ticks_ = ticks;
    scheduleRepeats(&CounterDownLabel::tick, interval, ticks);
}

void CounterDownLabel::tick() {
    current_ = static_cast<int>(static_cast<float>(current_) + step_);
    if ((step_ > 0 && current_ >= target_) || (step_ < 0 && current_ <= target_)) {
        current_ = target_;
        unschedule(&CounterDownLabel::tick);
        ticks_ = 0;
    }
    if (current_ >= 0) {
        show(current_);
    }
}

// The runner

RunningManSprite* RunningManSprite::createWithSpriteFrameName(std::string_view frame) {
    return make<RunningManSprite>(std::string(frame));
}

bool RunningManSprite::init() {
    if (!Sprite::init()) {
        return false;
    }
    Sprite* figure = Sprite::create(frame_);
    if (figure == nullptr) {
        return false;
    }
    setContentSize(figure->getContentSize());
    figure->setPosition(getContentCenter());
    figure_ = addChild(figure);
    return true;
}

void RunningManSprite::startRun() {
    animatePacker().loadAnimations(kRunFile);
    if (Sprite* figure = figure_.get()) {
        figure->runAction(repeatForever(animatePacker().getAnimate(kRunAnimation)));
    }
    running_ = true;
}

void RunningManSprite::stopRun() {
    if (Sprite* figure = figure_.get()) {
        // Stopped before the animations are freed, so none is freed while it plays. A walk is an
        // action of the outer sprite and is not stopped here.
        figure->stopAllActions();
        animatePacker().freeAnimations(kRunFile);
        figure->setDisplayFrame(spriteFrame(kStandingFrame));
    }
    running_ = false;
}

} // namespace grumbleton
