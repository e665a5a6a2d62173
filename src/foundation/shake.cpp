/*
 * Moves a node to a random offset from its resting place at each step of the action.
 */
#include "foundation/shake.h"

#include <cstdlib>

#include "engine/scene/node.h"

namespace {

// From `low` up to, but not including, `high`.
float fgRangeRand(float low, float high) {
    // lrand48 stays below 2^31, so the quotient is below 1; 0.5 between -4 and 4 gives 0.
    constexpr double RANDOM_RANGE = 0x1p31;
    return static_cast<float>(static_cast<double>(lrand48()) / RANDOM_RANGE * (high - low) + low);
}

}  // namespace

void Shake::start(engine::Node& target) {
    restingPlace = target.position();
}

void Shake::apply(engine::Node& target, float progress) {
    engine::Vec2 offset;
    if (progress < 1) offset = {fgRangeRand(-strength.x, strength.x), fgRangeRand(-strength.y, strength.y)};
    target.setPosition(restingPlace + offset);
}
