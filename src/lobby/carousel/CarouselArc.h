#pragma once

#include <cstdint>

#include "foundation/Engine.h"

namespace grumbleton {

/// The arc on which the mode buttons stand. It turns about a pivot below the window's lower right
/// corner. Angles are degrees, anticlockwise from the right; the offset is how far it has turned.
class CarouselArc {
public:
    static constexpr int kButtonCount = 5;
    static constexpr float kSpacing = 28;
    static constexpr float kLeastOffset = -175;
    static constexpr float kGreatestOffset = -30;
    static constexpr float kFirstApproachStep = 3;

    struct Pose {
        Point position;
        float scale = 1;
        int opacity = 255;
    };

    /// One frame's state of a turn: `pace` is the step of an approach or the velocity of a coast.
    struct Turn {
        float offset = 0;
        float pace = 0;
        bool isOver = false;
    };

    /// The arc is laid out on a 1024-wide stage kept at the window's centre, so a wider window
    /// widens both margins alike instead of pushing the front sign towards the right edge.
    explicit CarouselArc(float windowWidth);
    /// Where that stage begins: zero at 1024 points wide, half the extra width beyond.
    static float stageLeft(float windowWidth);

    Point front() const { return front_; }
    Point pivot() const { return pivot_; }

    Pose getXY(int index, float offset) const;
    /// The degrees by which a button is short of the front; negative once it has passed it.
    float angleToFront(int index, float offset) const;
    int nearestToFront(float offset) const;
    bool isAtFront(int index, float offset) const;

    /// The next frame of bringing a button to the front.
    Turn approach(int index, Turn turn) const;
    /// The next frame of running on after a drag.
    static Turn coast(Turn turn);

    /// `push` is a move's travel to the right plus its travel upwards.
    static float dragged(float offset, float push);
    /// The velocity of a coast after the release. A finger that held still before it lifted
    /// trembles its last move down to nothing; a mouse or pen that rests sends no move at all, so
    /// one that rested more than a few frames coasts as a still finger would: not at all.
    static float releaseVelocity(float lastPush, std::uint64_t framesSinceLastMove = 1);

private:
    /// From 0 to 360.
    float angleOf(Point position) const;

    Point front_;
    Point pivot_;
    float frontAngle_;
};

} // namespace grumbleton
