#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

// How a value travels from one key to the next.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier };

    Kind kind = Kind::Linear;
    Vec2 control1;
    Vec2 control2;

    // The share of the way that is covered after that share of the time.
    float operator()(float time) const;
};

template <typename T>
struct Key {
    float time = 0;
    T value{};
    Curve curve;
};

// The keys of one property of one bone or slot, in order of time.
template <typename T>
struct Timeline {
    int target = 0;
    std::vector<Key<T>> keys;
};

// A named moment of an animation, such as the frame on which a shot leaves.
struct AnimationEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// Bone values are relative to the setup pose.
struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Vec2>> translations;
    std::vector<Timeline<Vec2>> scales;
    std::vector<Timeline<Color>> colors;
    std::vector<Timeline<std::string>> attachments;  // an empty name empties the slot
    std::vector<Key<std::vector<int>>> drawOrders;   // slot indices, back to front
    std::vector<Key<AnimationEvent>> events;
};

}  // namespace engine
