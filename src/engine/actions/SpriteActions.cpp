/*
 * Builds the actions that need a particular kind of node: progress timers that fill, and sprites
 * that play frames or have their picture bent. They all go through `changeOf`, which checks the
 * node's type when a pass begins and hands the typed node to a function returning the `Pass`. The
 * three distortions share `distort`, which turns progress into a phase and asks a `bend` function
 * where each corner of the grid goes. Passes on sprites also carry a second function that undoes
 * the effect.
 */
#include <cmath>

#include "base/Log.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Change.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/ProgressTimer.h"

namespace grumbleton::engine {

namespace {

using Pass = Change::Pass;

/// A change that on any node other than a Kind only takes its time.
template <class Kind, class Begin>
Action changeOf(float seconds, Begin begin) {
    // The type can only be checked here, as the node is not known when the action is built. An
    // empty pass keeps the timing of whatever surrounds the action.
    return Change(seconds, [begin](Node& node) -> Pass {
        if (auto* target = dynamic_cast<Kind*>(&node)) {
            return begin(*target);
        }
        logWarning("An action was run on a kind of node that it cannot change");
        return {};
    });
}

Pass fill(ProgressTimer& timer, float from, float to) {
    return {[&timer, from, to](float t) { timer.setPercentage(std::lerp(from, to, t)); }};
}

/// `bend` gets the sprite's size, a corner of the grid and the phase, which makes `count` turns.
Action distort(float seconds, Size grid, int count, std::function<Point(Size, Point, float)> bend) {
    return changeOf<Sprite>(seconds, [=](Sprite& sprite) -> Pass {
        return {[=, &sprite](float t) {
                    // With a `count` of 3, t = 0.5 gives 3π and t = 1 gives 6π. A whole `count`
                    // ends on a full turn, so a repeated action joins up without a jump.
                    const float phase = t * 2 * kPi * static_cast<float>(count);
                    // The size is read again at every step, so the bend follows a sprite whose
                    // content size changes meanwhile.
                    sprite.setDistortion(grid, [=, size = sprite.getContentSize()](Point corner) {
                        return bend(size, corner, phase);
                    });
                },
                [&sprite] { sprite.setDistortion({}, {}); }};
    });
}

} // namespace

Action progressTo(float seconds, float percentage) {
    return changeOf<ProgressTimer>(seconds, [=](ProgressTimer& timer) {
        // A full timer starts over from 0, so running this to 100 repeatedly fills it each time; a
        // timer at 40 carries on from 40.
        return fill(timer, timer.getPercentage() == 100 ? 0 : timer.getPercentage(), percentage);
    });
}

Action progressFromTo(float seconds, float from, float to) {
    return changeOf<ProgressTimer>(seconds,
                                   [=](ProgressTimer& timer) { return fill(timer, from, to); });
}

Action animate(Animation* animation) {
    if (animation == nullptr || animation->getFrameCount() == 0) {
        return {};
    }
    // The reference keeps the animation alive for as long as the action or one of its passes
    // exists.
    const Ref<Animation> frames = animation;
    return changeOf<Sprite>(frames->getDuration(), [frames](Sprite& sprite) -> Pass {
        return {[&sprite, frames](float t) {
                    // Several steps usually fall within one frame, and the sprite is only touched
                    // when the frame differs.
                    if (SpriteFrame* frame = frames->frameAt(t);
                        frame != sprite.getDisplayFrame()) {
                        sprite.setDisplayFrame(frame);
                    }
                },
                [&sprite, frames, original = Ref<SpriteFrame>(sprite.getDisplayFrame())] {
                    if (frames->getRestoreOriginalFrame()) {
                        sprite.setDisplayFrame(original);
                    }
                }};
    });
}

Action waves(float seconds, Size grid, int count, float amplitude, bool horizontal, bool vertical) {
    // One full wave spans 2π / 0.01, about 628 points.
    constexpr float kRadiansPerPoint = 0.01f;
    return distort(seconds, grid, count, [=](Size, Point corner, float phase) {
        if (vertical) {
            corner.x += amplitude * std::sin(phase + corner.y * kRadiansPerPoint);
        }
        // When both are on, this uses the x already shifted above, so swapping the two steps would
        // change the shape.
        if (horizontal) {
            corner.y += amplitude * std::sin(phase + corner.x * kRadiansPerPoint);
        }
        return corner;
    });
}

Action twirl(float seconds, Size grid, Point center, int count, float amplitude) {
    constexpr float kRadiansPerCell = 0.1f;
    return distort(seconds, grid, count, [=](Size size, Point corner, float phase) {
        const Point arm = corner - center;
        // The arm measured in grid cells: on a sprite 100 points wide with 10 columns, 50 points
        // are 5 cells.
        const Point cells{arm.x / size.width * grid.width, arm.y / size.height * grid.height};
        // The angle grows with the distance from the centre and swings back and forth with the
        // phase. With amplitude 1, a corner 5 cells away turns by at most 0.5 radians.
        const float angle = -std::sin(phase) * amplitude * kRadiansPerCell * cells.length();
        return center + Transform::rotation(toDegrees(angle)).apply(arm);
    });
}

Action ripple(float seconds, Size grid, Point center, float radius, int count, float amplitude) {
    constexpr float kRadiansPerPoint = 0.1f;
    // The surface rises towards an eye this far above it, and so seems to spread from the centre.
    constexpr float kEyeHeight = 665;
    return distort(seconds, grid, count, [=](Size, Point corner, float phase) {
        const float inside = radius - corner.distanceTo(center);
        // Corners on or beyond the rim stay put. This also keeps a radius of 0 from reaching the
        // division below.
        if (inside <= 0) {
            return corner;
        }
        // Falls from 1 at the centre to 0 at the rim, so the ripple meets the still part without a
        // step. With radius 100, a corner 50 points from the centre gets 0.25; at amplitude 40 it
        // rises by at most 10 and moves outwards by 50 * 10 / 665, about 0.75 points.
        const float strength = inside * inside / (radius * radius);
        const float height = amplitude * strength * std::sin(phase + inside * kRadiansPerPoint);
        return corner + (corner - center) * (height / kEyeHeight);
    });
}

} // namespace grumbleton::engine
