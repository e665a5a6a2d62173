#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr int Opaque = 255;

// Red, green, blue and alpha from 0 to 255; the alpha is not multiplied in.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = Opaque;

    constexpr bool operator==(const Color&) const = default;
};

// Filters one colour through another, channel by channel.
constexpr Color operator*(Color first, Color second) {
    constexpr auto scaled = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {scaled(first.r, second.r), scaled(first.g, second.g), scaled(first.b, second.b), scaled(first.a, second.a)};
}

// A share outside 0 to 1, which a curve that overshoots gives, stops at black, white or clear.
inline Color mix(Color from, Color to, float share) {
    const auto between = [share](float a, float b) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(a + (b - a) * share, 0.0f, 255.0f)));
    };
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

constexpr Color premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a, Opaque};
}

namespace colors {
inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Grey{166, 166, 166};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Green{0, 255, 0};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Yellow{255, 255, 0};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace engine
