/*
 * Keeps a seat's hit points and card counts and passes changes on to the widgets that show them.
 * The values are stored even while a widget is not drawn. The health icon has to be created before
 * updateHp for the number to appear, because updateHp is what makes the widget draw it.
 */
#include "battle/panels/seat/SeatCounters.h"

#include <algorithm>

#include "battle/panels/seat/HealthPoint.h"
#include "battle/panels/seat/Wreckage.h"

namespace grumbleton {

SeatCounters::SeatCounters(HeroLayer& panel) : SeatPart(panel), hand_(createUI(kSeatLayout.hand)) {}

HealthPoint* SeatCounters::healthWidget() const {
    return healthWidget_;
}

void SeatCounters::drawCardNumber() {
    constexpr float kScale = 0.8F;
    constexpr float kMargins = 4;
    cardNumber_ = addLabel(hand_, std::to_string(cardCount_ - lifted_), hand_->getContentCenter(),
                           {.font = kFontBadge, .fitWidth = hand_->getWidth() - kMargins, .z = 14});
    cardNumber_->setScale(kScale * facing(), kScale);
}

void SeatCounters::drawHealthIcon() {
    healthWidget_ = place(HealthPoint::create(kSeatLayout.health.picture), kSeatLayout.health);
    healthWidget_->setHoldForTip(report(&SeatCallbacks::showTouchHealthPointTip),
                                 report(&SeatCallbacks::releasehealthPointTip));
    healthWidget_->setTouchRectScale(0.8F);
    healthWidget_->setNeedFlip(isMirrored());
}

void SeatCounters::refreshFrame() {
    if (hand_) {
        hand_->setPicture(framed(kSeatLayout.hand.picture));
    }
    if (healthWidget_) {
        healthWidget_->setPicture(framed(kSeatLayout.health.picture));
    }
}

void SeatCounters::updateHp(int current, int max) {
    health_ = current;
    maxHealth_ = max;
    if (healthWidget_) {
        healthWidget_->drawNumb(max, current);
    }
}

void SeatCounters::setHealthPoint(int change) {
    if (healthWidget_) {
        // The widget needs the value from before the change: 4 with a change of -1 shows 3, and
        // health_ follows afterwards.
        healthWidget_->setCurrent(health_, change);
    }
    health_ += change;
}

void SeatCounters::setCardNumb(int count) {
    cardCount_ = count;
    if (cardNumber_) {
        // With 5 cards and 2 lifted the label reads 3. It stops at 0 if the count drops below the
        // lifted cards before those are updated.
        cardNumber_->setString(std::to_string(std::max(cardCount_ - lifted_, 0)));
    }
}

void SeatCounters::setLiftedCards(int count) {
    lifted_ = count;
    setCardNumb(cardCount_);
}

void SeatCounters::breakApart(const Wreckage& wreckage, float wait) {
    wreckage.explode(hand_, wait);
    if (healthWidget_) {
        // A tip that is being held would never hear of its release.
        report (&SeatCallbacks::releasehealthPointTip)(healthWidget_);
        healthWidget_->setIsCanTouch(false);
        // Later calls of setHealthPoint still count in health_, but no longer move the number or
        // the glass of a widget that is breaking up.
        healthWidget_->dil();
        wreckage.explode(healthWidget_, wait + Wreckage::kStepSeconds);
    }
}

} // namespace grumbleton
