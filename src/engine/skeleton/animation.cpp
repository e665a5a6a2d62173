#include "engine/skeleton/animation.h"

namespace engine {
namespace {

// One coordinate of a cubic curve from 0 to 1.
float cubic(float control1, float control2, float t) {
    const float s = 1 - t;
    return 3 * s * s * t * control1 + 3 * s * t * t * control2 + t * t * t;
}

}  // namespace

float Curve::operator()(float time) const {
    if (kind == Kind::Linear) return time;
    if (kind == Kind::Stepped) return 0;

    // The curve's x rises with its parameter, so halving the range finds the parameter for this time.
    constexpr int Halvings = 7;
    float low = 0;
    float high = 1;
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (low + high) / 2;
        (cubic(control1.x, control2.x, middle) < time ? low : high) = middle;
    }
    const Vec2 before{cubic(control1.x, control2.x, low), cubic(control1.y, control2.y, low)};
    const Vec2 after{cubic(control1.x, control2.x, high), cubic(control1.y, control2.y, high)};
    return after.x > before.x ? mix(before.y, after.y, (time - before.x) / (after.x - before.x)) : before.y;
}

}  // namespace engine
