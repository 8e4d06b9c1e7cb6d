/*
 * Rolls the displayed integer to a new one by adding a fixed step at each scheduled tick, and
 * lands on the exact target at the end.
 */
#include "foundation/labels/DynamicUptateLabel.h"

#include "base/Text.h"

namespace grumbleton {
namespace {

constexpr int kDigitWidth = 18;
constexpr int kDigitHeight = 32;
constexpr int kSteps = 10;
constexpr float kTickSeconds = 0.05f;

} // namespace

DynamicUptateLabel::DynamicUptateLabel(std::string_view charMapFile)
    : LabelAtlas("0", charMapFile, kDigitWidth, kDigitHeight, '0') {}

void DynamicUptateLabel::setStringAgain(std::string_view text) {
    unschedule(&DynamicUptateLabel::tick);
    current_ = toInt(getString());
    target_ = toInt(text);
    if (current_ != target_) {
        // The division truncates: from 0 to 25 the step is 2, ten ticks reach 20 and the eleventh
        // shows 25. From 0 to 50 the tenth tick already arrives.
        step_ = (target_ - current_) / kSteps;
        // One more tick covers what the division left over.
        ticksLeft_ = kSteps + 1;
        schedule(&DynamicUptateLabel::tick, kTickSeconds);
    }
}

void DynamicUptateLabel::tick() {
    current_ += step_;
    if (--ticksLeft_ == 0 || current_ == target_) {
        current_ = target_;
        unschedule(&DynamicUptateLabel::tick);
    }
    setString(std::to_string(current_));
}

} // namespace grumbleton
