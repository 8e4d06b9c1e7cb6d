/*
 * Holds the out-of-line arithmetic for points, rectangles and affine maps. Bounds are built by
 * mapping corners and uniting them as rectangles of no size, so united() must count an empty
 * rectangle as a point.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace grumbleton::engine {

float Point::length() const {
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    // Clamping keeps sizes from going negative: spans 0..10 and 20..30 give left 20 and 10 - 20 =
    // -10, stored as width 0.
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Rect::united(const Rect& other) const {
    const float left = std::min(minX(), other.minX());
    const float bottom = std::min(minY(), other.minY());
    return {left, bottom, std::max(maxX(), other.maxX()) - left,
            std::max(maxY(), other.maxY()) - bottom};
}

Transform Transform::rotation(float degrees) {
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees));
    return {cosine, -sine, sine, cosine, 0, 0};
}

Rect Transform::bounds(const Rect& rect) const {
    Rect box{apply(rect.origin), Size{}};
    // After a turn any corner can be outermost, so all four are mapped.
    for (const Point corner : {Point{rect.maxX(), rect.minY()}, Point{rect.minX(), rect.maxY()},
                               Point{rect.maxX(), rect.maxY()}}) {
        box = box.united({apply(corner), Size{}});
    }
    return box;
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float determinant = a * d - b * c;
    // Dividing by a determinant near zero would give infinities or NaN. Scale 0 stops here; scale
    // 2 with tx 10 goes on and yields scale 0.5 with tx -5.
    if (std::abs(determinant) < 1e-12f) {
        return {0, 0, 0, 0, kFarAway, kFarAway};
    }
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace grumbleton::engine
