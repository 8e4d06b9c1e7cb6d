/*
 * Two timed actions that set their target's position from the progress of the action: one follows
 * an ellipse given in absolute coordinates, the other adds random offsets to the position it
 * recorded at the start.
 */
#include "foundation/effects/MotionActions.h"

#include <algorithm>
#include <cmath>

#include "base/Random48.h"

namespace grumbleton {

void VyTuoyuanBy::update(float progress) {
    if (getTarget() == nullptr) {
        return;
    }
    // With `a` 5 and `c` 3, `b` is 4: the path starts at (-5, 0) from the centre and passes (0, 4)
    // at a quarter. The lower bound of 0 keeps the root from giving NaN.
    const float b = std::sqrt(std::max(0.0f, config_.a * config_.a - config_.c * config_.c));
    const float angle = 2 * kPi * progress;
    getTarget()->setPosition(config_.centre +
                             Point{-config_.a * std::cos(angle), b * std::sin(angle)});
}

void ShakeAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void ShakeAction::update(float progress) {
    const Point offset{Random48::shared().between(-1, 1) * strength_.x,
                       Random48::shared().between(-1, 1) * strength_.y};
    // Measured from `start_`, not from the present position, so the offsets do not add up. A
    // strength of 10 moves the target by at most 5 on each axis at half time.
    getTarget()->setPosition(start_ + offset * progress);
}

void ShakeAction::stop() {
    if (getTarget() != nullptr) {
        getTarget()->setPosition(start_);
    }
}

} // namespace grumbleton
