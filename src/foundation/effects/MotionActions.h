#pragma once

#include "foundation/Engine.h"

namespace grumbleton {

/// An ellipse lying on its side.
struct _vyTuoyuanConfig {
    Point centre;
    float a = 0; ///< The semi-major axis.
    float c = 0; ///< Half the distance between the foci; beyond `a` the ellipse is a line.
};

/// Moves its target once around an ellipse, clockwise from its leftmost point.
class VyTuoyuanBy : public IntervalAction {
public:
    static Action actionWithDuration(float duration, const _vyTuoyuanConfig& config) {
        return VyTuoyuanBy(duration, config);
    }
    VyTuoyuanBy(float duration, const _vyTuoyuanConfig& config)
        : IntervalAction(duration), config_(config) {}

    void update(float progress) override;

private:
    _vyTuoyuanConfig config_;
};

/// Shakes its target ever harder around where it stood, and puts it back there on stopping.
class ShakeAction : public IntervalAction {
public:
    static Action create(float duration, float strength) {
        return createWithStrength(duration, strength, strength);
    }
    static Action createWithStrength(float duration, float strengthX, float strengthY) {
        return ShakeAction(duration, {strengthX, strengthY});
    }
    ShakeAction(float duration, Point strength) : IntervalAction(duration), strength_(strength) {}

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    Point start_;
    Point strength_;
};

} // namespace grumbleton
