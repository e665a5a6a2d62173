#pragma once

#include <cmath>
#include <numbers>
#include <type_traits>

namespace engine {

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * Pi / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / Pi;
}

// A point or a direction; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Takes any numbers, so that layout code can write `{20 + 150 * i, 70}`.
    template <typename X, typename Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    // The unit vector at an angle counted anticlockwise from the x axis.
    static Vec2 fromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }

    float length() const { return std::sqrt(x * x + y * y); }
    float angle() const { return std::atan2(y, x); }
    // The zero vector stays zero.
    Vec2 normalized() const { return *this == Vec2{} ? Vec2{} : *this / length(); }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

template <typename T>
constexpr T mix(T from, T to, float share) {
    return from + (to - from) * share;
}

// Anchors: the point of a node's size that sits at its position.
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 BottomCenter{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
inline constexpr Vec2 CenterLeft{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 CenterRight{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopCenter{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
};

// Edges count as inside: rectangles that only touch do intersect.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float left() const { return x; }
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }

    constexpr Rect movedBy(Vec2 offset) const { return {x + offset.x, y + offset.y, width, height}; }
    constexpr Rect movedTo(Vec2 origin) const { return {origin.x, origin.y, width, height}; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return right() >= other.left() && other.right() >= left() && top() >= other.bottom() && other.top() >= bottom();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// A 2D affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales, then turns clockwise, then moves.
    static Transform from(Vec2 position, float clockwiseDegrees, Vec2 scale = {1, 1}) {
        const Vec2 along = clockwiseDegrees == 0 ? Vec2{1, 0} : Vec2::fromAngle(-toRadians(clockwiseDegrees));
        return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
    }

    constexpr Vec2 turn(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    constexpr Vec2 operator*(Vec2 point) const { return turn(point) + origin; }
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), *this * inner.origin};
    }

    // A map that flattens the plane has no inverse and gives the identity.
    constexpr Transform inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return {};
        Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        result.origin = -result.turn(origin);
        return result;
    }
};

}  // namespace engine
