/*
 * Moves current_ to target_ in equal steps on a timer of the owner node and hands the values to
 * show_; tick interval and step both follow from the distance.
 */
#include "foundation/labels/NumberRoll.h"

#include <cstdlib>

namespace grumbleton {
namespace {

constexpr float kRollSeconds = 0.5f;
constexpr float kShortestTick = 1.0f / 60;
/// 29 rather than 30, as the division is in single precision.
constexpr int kMostTicks = static_cast<int>(kRollSeconds / kShortestTick);

} // namespace

NumberRoll::NumberRoll(engine::Node& owner, std::function<void(int)> show)
    : owner_(owner), show_(std::move(show)) {}

void NumberRoll::setValue(int value, bool animated) {
    owner_.unschedule(&NumberRoll::tick);
    target_ = value;
    if (!animated || target_ == current_) {
        current_ = target_;
        show_(value);
        return;
    }
    const std::int64_t distance = std::abs(target_ - current_);
    float interval = kRollSeconds / static_cast<float>(distance);
    std::int64_t ticks = distance;
    if (interval <= kShortestTick) {
        interval = kShortestTick;
        ticks = kMostTicks;
    }
    // Rounded up, so that the target is reached within the ticks: a distance of 100 has 29 ticks
    // and a step of 4, and arrives on the 25th. The overshoot is cut off in tick.
    step_ = (distance + ticks - 1) / ticks * (target_ < current_ ? -1 : 1);
    owner_.schedule(&NumberRoll::tick, {this, &NumberRoll::tick}, interval);
}

void NumberRoll::tick() {
    current_ += step_;
    const bool arrived = step_ > 0 ? current_ >= target_ : current_ <= target_;
    if (arrived) {
        current_ = target_;
        owner_.unschedule(&NumberRoll::tick);
    }
    // A negative target is still shown on arrival.
    if (arrived || current_ >= 0) {
        show_(getCurrent());
    }
}

} // namespace grumbleton
