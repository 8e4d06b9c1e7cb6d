#pragma once

#include <cstdint>

#include "model/Currency.h"

namespace grumbleton {

/// One reward that flies from a place on the screen to its counter.
struct GameRewardSpriteInfo {
    /// A screen position. It converts to and from the engine's point, which this layer cannot name.
    struct StartPoint {
        float x = 0;
        float y = 0;

        StartPoint() = default;
        StartPoint(float pointX, float pointY) : x(pointX), y(pointY) {}

        template <class Point>
        requires requires(Point point) { point.x + point.y; }
        StartPoint(const Point& point) : x(point.x), y(point.y) {}

        template <class Point>
        requires requires(Point point) { point.x + point.y; }
        operator Point() const { return Point{x, y}; }
    };

    GameRewardType kind{};
    std::int32_t amount = 0;
    StartPoint startPoint;
};

} // namespace grumbleton
