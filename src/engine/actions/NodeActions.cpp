/*
 * Builds the actions that move, scale, turn, fade, tint, show or remove a node, or call back. Most
 * hand `Change` a duration and a function that, given the node, reads its starting values and
 * returns a `Pass`; the function in the pass then sets the node for a progress t. Starting values
 * therefore belong to the pass and not to the moment the action was built, so a "by" action that
 * is run again carries on from where the node is. Passes hold the node by reference, so it must
 * outlive their use.
 */
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/Change.h"
#include "engine/scene/Node.h"

namespace grumbleton::engine {

namespace {

using Pass = Change::Pass;

/// Exact at both ends.
Point mix(Point from, Point to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

int mix(int from, int to, float t) {
    // Rounds the step and not the sum, halves away from zero: half of 0 to 255 is 128, but half of
    // 255 to 0 is 255 - 128 = 127.
    return from + static_cast<int>(std::lround(static_cast<float>(to - from) * t));
}

/// Follows a path, keeping whatever else has moved the node meanwhile.
template <class Path>
Pass follow(Node& node, Path path) {
    // `expected` is where the last step left the node, so any difference from it was made by
    // something else and is added to `drift`. On a path from (0, 0) to (10, 0), a node pushed up
    // by 3 halfway ends at (10, 3). This lets two moves run on one node at once and add up.
    return {[&node, path, expected = node.getPosition(), drift = Point{}](float t) mutable {
        drift += node.getPosition() - expected;
        node.setPosition(path(t) + drift);
        // Read back from the node, so that a position it stores differently from the one given
        // does not count as drift.
        expected = node.getPosition();
    }};
}

Pass followLine(Node& node, Point end) {
    return follow(node, [start = node.getPosition(), end](float t) { return mix(start, end, t); });
}

Pass followCurve(Node& node, Point control1, Point control2, Point end) {
    return follow(node, [=, start = node.getPosition()](float t) {
        const float u = 1 - t;
        // The weights of a cubic Bézier curve, which add up to 1: at t = 0.5 they are 1/8, 3/8,
        // 3/8 and 1/8. The curve meets the start and end but is only pulled towards the control
        // points.
        return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
               end * (t * t * t);
    });
}

Pass scaleTowards(Node& node, Point end) {
    // Sets the scale outright at each step, so unlike `follow` it overwrites what others do to the
    // scale meanwhile.
    return {[&node, start = Point{node.getScaleX(), node.getScaleY()}, end](float t) {
        const Point scale = mix(start, end, t);
        node.setScale(scale.x, scale.y);
    }};
}

Pass turn(Node& node, float from, float by) {
    return {[&node, from, by](float t) { node.setRotation(from + by * t); }};
}

Pass fade(Node& node, int from, int to) {
    return {[&node, from, to](float t) { node.setOpacity(mix(from, to, t)); }};
}

/// Takes no time, and happens once per pass however often an easing revisits it.
Action instant(std::function<void(Node&)> effect) {
    return Change(0, [effect](Node& node) -> Pass {
        return {[&node, effect, done = false](float) mutable {
            // The flag is set before the effect runs, so an effect that leads back into this pass
            // is not repeated. The progress is ignored: the first call triggers it, whatever its
            // value.
            if (!std::exchange(done, true)) {
                effect(node);
            }
        }};
    });
}

} // namespace

Action moveTo(float seconds, Point position) {
    return Change(seconds, [=](Node& node) { return followLine(node, position); });
}

Action moveBy(float seconds, Point offset) {
    return Change(seconds,
                  [=](Node& node) { return followLine(node, node.getPosition() + offset); });
}

Action bezierTo(float seconds, Point control1, Point control2, Point end) {
    return Change(seconds, [=](Node& node) { return followCurve(node, control1, control2, end); });
}

Action bezierBy(float seconds, Point control1, Point control2, Point end) {
    return Change(seconds, [=](Node& node) {
        const Point start = node.getPosition();
        // All three points are offsets from the start, not from one another.
        return followCurve(node, start + control1, start + control2, start + end);
    });
}

Action place(Point position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float x, float y) {
    return Change(seconds, [=](Node& node) { return scaleTowards(node, {x, y}); });
}

Action scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(float seconds, float x, float y) {
    return Change(seconds, [=](Node& node) {
        // The target is fixed when the pass begins: a scale of 2 with a factor of 3 goes to 6, and
        // a second run to 18.
        return scaleTowards(node, {node.getScaleX() * x, node.getScaleY() * y});
    });
}

Action rotateTo(float seconds, float degrees) {
    return Change(seconds, [=](Node& node) {
        // Drops whole turns, which do not show, so that a node at 730 degrees starts from 10
        // instead of unwinding twice.
        const float from = std::fmod(node.getRotation(), 360.0f);
        float by = degrees - from;
        // Goes the shorter way round: from 350 to 10 the difference is -340, which becomes +20,
        // and the node ends at 370, which looks the same as 10.
        if (std::abs(by) > 180) {
            by -= std::copysign(360.0f, by);
        }
        return turn(node, from, by);
    });
}

Action rotateBy(float seconds, float degrees) {
    return Change(seconds, [=](Node& node) { return turn(node, node.getRotation(), degrees); });
}

Action orbit(float seconds, float fromAngle, float byAngle, float direction) {
    return Change(seconds, [=](Node& node) -> Pass {
        return {[=, &node](float t) { node.setOrbit(fromAngle + byAngle * t, direction); }};
    });
}

Action fadeTo(float seconds, int opacity) {
    return Change(seconds, [=](Node& node) { return fade(node, node.getOpacity(), opacity); });
}

Action fadeIn(float seconds) {
    // Starts from 0 whatever the node's opacity is, unlike `fadeTo`, which starts from the current
    // one.
    return Change(seconds, [](Node& node) { return fade(node, 0, 255); });
}

Action fadeOut(float seconds) {
    return Change(seconds, [](Node& node) { return fade(node, 255, 0); });
}

Action tintTo(float seconds, Color color) {
    return Change(seconds, [=](Node& node) -> Pass {
        return {[&node, from = node.getColor(), to = color](float t) {
            node.setColor({mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t)});
        }};
    });
}

Action blink(float seconds, int times) {
    return Change(seconds, [=](Node& node) -> Pass {
        return {[&node, times](float t) {
                    // Each blink is hidden for its first half and shown for its second. With two
                    // blinks the node is hidden up to t = 0.25, then shown until 0.5. At t = 1 the
                    // remainder is 0, which hides it, so the second function is needed to put back
                    // the visibility from before.
                    node.setVisible(std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f);
                },
                [&node, wasVisible = node.isVisible()] { node.setVisible(wasVisible); }};
    });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action delay(float seconds) {
    // An empty pass changes nothing, so the action only takes up its time.
    return Change(seconds, [](Node&) { return Pass{}; });
}

Action call(NodeCallback callback) {
    // `NodeCallback` holds its target weakly, so nothing happens here if the target has gone by
    // then.
    return instant([callback](Node& node) { callback(&node); });
}

Action tween(float seconds, float from, float to, Callback<float> callback) {
    return Change(seconds, [=](Node&) -> Pass {
        return {[=](float t) { callback(std::lerp(from, to, t)); }};
    });
}

Action removeSelf(bool cleanup) {
    return instant([=](Node& node) { node.removeFromParent(cleanup); });
}

} // namespace grumbleton::engine
