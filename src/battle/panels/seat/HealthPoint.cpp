/*
 * Shows hit points as a label over a bar that serves as the liquid in a glass. Drawing rebuilds
 * the child nodes and pours the level to the new value; later changes go through setCurrent, which
 * updates the number, pulses it and pours again. The current value outlives a redraw, so the glass
 * moves on from the level shown before. A current value of zero makes drawing fill the glass from
 * empty instead.
 */
#include "battle/panels/seat/HealthPoint.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleColors.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -1;
constexpr int kShakeAction = 1;
constexpr float kNumberScale = 1.2F;
constexpr Point kGlassOffset{-3, 5};
constexpr Color kHurtColor{255, 204, 51};

} // namespace

HealthPoint::HealthPoint(std::string_view picture) : SelectItem(picture, kPriority) {
    setIsCanTouch(false);
}

void HealthPoint::drawNumb(int max, int current) {
    removeAllChildren();
    max_ = max;
    addNumber();
    addGlass();
    setIsCanTouch(true);
    if (current_ != 0) {
        setCurrent(current_, current - current_);
        return;
    }
    current_ = current;
    showNumber();
    pour(0, percentOf(current), 0.5F);
}

void HealthPoint::addNumber() {
    Node* holder = addChildAt(Node::create(), getContentCenter() + Point{-5, 0}, 3);
    // Measured at its widest, so that it stays in the middle when a digit goes.
    number_ =
        addLabel(holder, std::to_string(max_), {0, 5}, {.font = kFontBadge, .scale = kNumberScale});
    number_->setOutline(Outline::Always);
    if (getNeedFlip()) {
        holder->setScaleX(-1);
        holder->setPositionX(number_->getWidth() / 2 + (max_ < 10 ? 15.0F : 7.0F));
    }
}

void HealthPoint::addGlass() {
    const Point position = getContentCenter() + kGlassOffset;
    bar_ =
        addChildAt(ProgressTimer::createBar("gameui_sequence_hp_b.png", {1, 0}, {0, 1}), position);
    surface_ = addSprite(bar_, "gameui_sequence_hp_c.png", bar_->getContentCenter(), {.z = 1});
    for (int layer = 0; layer < 2; ++layer) {
        addSprite(this, "gameui_sequence_hp_d.png", position, {.z = 2});
    }
}

void HealthPoint::setCurrent(int old, int delta) {
    if (!number_) {
        return;
    }
    current_ = old + delta;
    showNumber();
    // A pulse cut short would leave the number at some size in between, so the scale is reset
    // before the next one.
    number_->stopAllActions();
    number_->setScale(kNumberScale);
    number_->runAction(sequence(scaleTo(0.2F, 1.8F), scaleTo(0.2F, kNumberScale)));
    bloodChange(old, delta);
}

void HealthPoint::bloodChange(int old, int delta) {
    // With a maximum of 4, going from 4 to 3 pours from 100 to 75 percent in one second.
    pour(percentOf(old), percentOf(old + delta), static_cast<float>(std::abs(delta)));
}

void HealthPoint::showNumber() {
    number_->setString(std::to_string(current_));
    if (current_ == max_) {
        number_->setColor(kWhite);
    } else {
        number_->setColor(current_ > 1 && current_ < max_ ? kHurtColor : kWarningColor);
    }
}

int HealthPoint::percentOf(int points) const {
    // Rounds down, so 2 of 3 gives 66. The test also covers the -1 that max_ holds while nothing
    // is drawn.
    return max_ > 0 ? points * 100 / max_ : 0;
}

void HealthPoint::pour(int fromPercent, int toPercent, float seconds) {
    const auto from = static_cast<float>(fromPercent);
    bar_->stopAllActions();
    setLevel(from);
    bar_->runAction(
        tween(seconds, from, static_cast<float>(toPercent), {this, &HealthPoint::setLevel}));
}

void HealthPoint::setLevel(float percent) {
    bar_->setPercentage(percent);
    // The glass is round, so the surface is a chord of it and needs no stencil.
    const float level = bar_->getPercentage() / 100;
    surface_->setPositionY(level * bar_->getHeight());
    // The scale is 1 at half height, about 0.87 at 75 percent and 0 when the glass is empty or
    // full.
    surface_->setScaleX(2 * std::sqrt(std::max(0.0F, level * (1 - level))));
}

void HealthPoint::bloodShake() {
    stopActionByTag(kShakeAction);
    runAction(
        sequence(delay(0.4F), ShakeAction::create(0.4F, 5), call(this, &HealthPoint::playAnim)),
        kShakeAction);
}

void HealthPoint::playAnim() {
    burstParticles(this, "particle_hit_01.plist", getContentCenter() + Point{-4, 4});
}

void HealthPoint::removeNumb() {
    dil();
    removeAllChildren();
    // Zero makes the next hero's glass fill from empty instead of from this hero's level.
    current_ = 0;
    max_ = -1;
    setIsCanTouch(false);
}

} // namespace grumbleton
