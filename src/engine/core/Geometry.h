#pragma once

#include <type_traits>

namespace grumbleton::engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A position or displacement in design points. Takes any mix of number types.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto xValue, Number auto yValue)
        : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    float length() const;
    float distanceTo(Point other) const { return (other - *this).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto widthValue, Number auto heightValue)
        : width(static_cast<float>(widthValue)), height(static_cast<float>(heightValue)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Point center() const { return {width / 2, height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point originValue, Size sizeValue) : origin(originValue), size(sizeValue) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }

    /// The edges belong to the rectangle.
    constexpr bool contains(Point point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    /// Whether the two share some area, not only an edge.
    constexpr bool overlaps(const Rect& other) const {
        return minX() < other.maxX() && other.minX() < maxX() && minY() < other.maxY() &&
               other.minY() < maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
               other.minY() <= maxY();
    }
    /// Has no area when the two do not overlap.
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    constexpr bool operator==(const Transform&) const = default;

    static constexpr Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Transform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise.
    static Transform rotation(float degrees);

    constexpr Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    /// Whether upright lines stay upright or turn by a quarter: the map scales, flips and turns by
    /// quarters only.
    constexpr bool keepsAxes() const { return (b == 0 && c == 0) || (a == 0 && d == 0); }
    /// `outer * inner` applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// A map that collapses the plane (scale 0) sends every point back to far away, so that
    /// nothing ever counts as inside a collapsed node.
    Transform inverse() const;
};

inline constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * kPi / 180;
}
constexpr float toDegrees(float radians) {
    return radians * 180 / kPi;
}

inline constexpr Point kAnchorCenter{0.5f, 0.5f};
inline constexpr Point kAnchorLeft{0, 0.5f};
inline constexpr Point kAnchorRight{1, 0.5f};
inline constexpr Point kAnchorTop{0.5f, 1};
inline constexpr Point kAnchorBottom{0.5f, 0};
inline constexpr Point kAnchorTopLeft{0, 1};
inline constexpr Point kAnchorTopRight{1, 1};
inline constexpr Point kAnchorBottomLeft{0, 0};
inline constexpr Point kAnchorBottomRight{1, 0};

} // namespace grumbleton::engine
