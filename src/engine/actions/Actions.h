#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

// The stock actions. Times are in seconds, and 0 is fine. Where a member or a local hides one of
// these names, write `engine::delay(...)`.
//
//     node->runAction(sequence(easeSineIn(scaleTo(0.15f, 0)), delay(0.05f), call(this, &X::done)));

namespace grumbleton::engine {

class Animation;

// Movement. Concurrent moves and curves of one node add up.

Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point offset);
/// A cubic curve from the node's position.
Action bezierTo(float seconds, Point control1, Point control2, Point end);
/// The same with points relative to the node's position.
Action bezierBy(float seconds, Point control1, Point control2, Point end);
Action place(Point position);

// Shape

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float x, float y);
/// Takes the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// The card flip: turns the view of the node from an angle by an angle (see Node::setOrbit).
Action orbit(float seconds, float fromAngle, float byAngle, float direction = 0);

// Colour and visibility

Action fadeTo(float seconds, int opacity);
/// From 0 to 255, whatever the opacity was.
Action fadeIn(float seconds);
/// From 255 to 0, whatever the opacity was.
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Hidden, then shown, `times` times; the visibility is restored afterwards.
Action blink(float seconds, int times);
Action show();
Action hide();

// For a ProgressTimer, in percent.

/// Starts from the current percentage, or from 0 when that is 100.
Action progressTo(float seconds, float percentage);
Action progressFromTo(float seconds, float from, float to);

// For a Sprite

/// Plays the frames; null does nothing.
Action animate(Animation* animation);
/// These three bend the picture, cut into `grid` cells, while they run. Lengths and centres are
/// in the sprite's own space.
Action waves(float seconds, Size grid, int count, float amplitude, bool horizontal = true,
             bool vertical = true);
Action twirl(float seconds, Size grid, Point center, int count, float amplitude);
Action ripple(float seconds, Size grid, Point center, float radius, int count, float amplitude);

// Time and calls

Action delay(float seconds);
/// Calls back with the node that runs the action; the operation may also take nothing.
Action call(NodeCallback callback);
template <class Target, class Operation>
Action call(Target* target, Operation operation) {
    return call(NodeCallback(target, std::move(operation)));
}
/// Reports a value running from `from` to `to`, every frame.
Action tween(float seconds, float from, float to, Callback<float> callback);
/// With clean-up this cancels the rest of the sequence, so it comes last.
Action removeSelf(bool cleanup = true);

// Composites

/// One after another. The last one may be endless.
Action sequence(std::vector<Action> actions);
/// All at once, as long as the longest. A call fires at the start.
Action spawn(std::vector<Action> actions);
Action repeat(Action action, int times);
Action repeatForever(Action action);
/// Runs `factor` times as fast.
Action speed(Action action, float factor);

template <class... Actions>
std::vector<Action> actionList(Actions&&... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.emplace_back(std::forward<Actions>(actions)), ...);
    return list;
}
template <class... Rest>
Action sequence(Action first, Rest&&... rest) {
    return sequence(actionList(std::move(first), std::forward<Rest>(rest)...));
}
template <class... Rest>
Action spawn(Action first, Rest&&... rest) {
    return spawn(actionList(std::move(first), std::forward<Rest>(rest)...));
}

// Easing

/// Runs the action with its progress mapped through `curve`.
Action ease(Action action, std::function<float(float)> curve);
/// Progress to the power `rate`.
Action easeIn(Action action, float rate);
/// Progress to the power 1 / `rate`.
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);
Action easeSineIn(Action action);
Action easeSineOut(Action action);
Action easeSineInOut(Action action);
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeBackInOut(Action action);
Action easeBounceIn(Action action);
Action easeBounceOut(Action action);
Action easeBounceInOut(Action action);
Action easeExponentialIn(Action action);
Action easeExponentialOut(Action action);
Action easeExponentialInOut(Action action);

/// Stops every action of every node.
void stopAllActionsEverywhere();

} // namespace grumbleton::engine
