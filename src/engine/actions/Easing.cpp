/*
 * Bends the progress of an interval action along a curve while its duration stays the same. The
 * named easings pick a curve and hand it to `ease`, which wraps the action in an `Ease`; progress
 * then passes through the curve on its way to the inner action. `mirrored` and `inAndOut` derive
 * the other shapes from one basic curve. A curve may leave the range 0 to 1, as the back curves
 * do, so the inner action can be driven past its ends.
 */
#include <cmath>

#include "engine/actions/Actions.h"

namespace grumbleton::engine {

namespace {

using Curve = std::function<float(float)>;

class Ease : public IntervalAction {
public:
    // The base is initialised before the members, so the duration is read before `inner` is moved
    // away.
    Ease(Action inner, Curve curve)
        : IntervalAction(inner.getDuration()), inner_(std::move(inner)), curve_(std::move(curve)) {}

    void startWithTarget(Node* target) override { inner_->startWithTarget(target); }
    void update(float progress) override {
        // The ends bypass the curve and so stay exact: `exponentialIn(0)` is 2^-10, about 0.001,
        // not 0.
        inner_->update(progress > 0 && progress < 1 ? curve_(progress) : progress);
    }
    void stop() override { inner_->stop(); }

private:
    Action inner_;
    Curve curve_;
};

/// Turns an "in" curve into its "out" curve, and back.
Curve mirrored(Curve curve) {
    return [curve](float t) { return 1 - curve(1 - t); };
}

/// The "in" curve over the first half and its mirror over the second.
Curve inAndOut(Curve curve) {
    // With a square curve, 0.25 gives 0.5² / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
    return [curve](float t) { return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; };
}

Curve power(float exponent) {
    return [exponent](float t) { return std::pow(t, exponent); };
}

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float exponentialIn(float t) {
    return std::exp2(10 * (t - 1));
}

/// Dips a tenth of the way below the start.
constexpr float kBackOvershoot = 1.70158f;
/// Keeps that tenth when the curve is squeezed into half the time.
constexpr float kBackOvershootBothEnds = kBackOvershoot * 1.525f;

Curve backIn(float overshoot) {
    return [overshoot](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

/// A fall and three rebounds, each a quarter as high as the one before.
float bounceOut(float t) {
    const float time = t * 2.75f;
    float peak = 0;
    float halfWidth = 1;
    // Finds the parabola that `time` falls in. For t = 0.5, `time` is 1.375, past the fall's end
    // at 1, so the peak moves to 1.5 with half width 0.5, and the result is 1 - 0.25 + 0.0156,
    // about 0.766.
    for (int rebound = 0; rebound < 3 && time > peak + halfWidth; ++rebound) {
        peak += halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return 1 - halfWidth * halfWidth + (time - peak) * (time - peak);
}

} // namespace

Action ease(Action action, Curve curve) {
    // An endless action has no end to measure progress against, so it keeps its own timing.
    if (std::isinf(action.getDuration())) {
        return action;
    }
    return Ease(std::move(action), std::move(curve));
}

Action easeIn(Action action, float rate) {
    return ease(std::move(action), power(rate));
}

Action easeOut(Action action, float rate) {
    // This is the inverse of the "in" curve, not its mirror: at rate 2, 0.25 gives 0.5, where the
    // mirror would give 0.4375.
    return ease(std::move(action), power(1 / rate));
}

Action easeInOut(Action action, float rate) {
    return ease(std::move(action), inAndOut(power(rate)));
}

Action easeSineIn(Action action) {
    return ease(std::move(action), sineIn);
}

Action easeSineOut(Action action) {
    return ease(std::move(action), mirrored(sineIn));
}

Action easeSineInOut(Action action) {
    return ease(std::move(action), inAndOut(sineIn));
}

Action easeBackIn(Action action) {
    return ease(std::move(action), backIn(kBackOvershoot));
}

Action easeBackOut(Action action) {
    return ease(std::move(action), mirrored(backIn(kBackOvershoot)));
}

Action easeBackInOut(Action action) {
    return ease(std::move(action), inAndOut(backIn(kBackOvershootBothEnds)));
}

Action easeBounceIn(Action action) {
    return ease(std::move(action), mirrored(bounceOut));
}

Action easeBounceOut(Action action) {
    return ease(std::move(action), bounceOut);
}

Action easeBounceInOut(Action action) {
    return ease(std::move(action), inAndOut(mirrored(bounceOut)));
}

Action easeExponentialIn(Action action) {
    return ease(std::move(action), exponentialIn);
}

Action easeExponentialOut(Action action) {
    return ease(std::move(action), mirrored(exponentialIn));
}

Action easeExponentialInOut(Action action) {
    return ease(std::move(action), inAndOut(exponentialIn));
}

} // namespace grumbleton::engine
