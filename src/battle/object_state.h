#pragma once

#include <utility>

#include "world/map_object.h"

// What a map's "State" says of a trigger, a camera limit, or an object that is activated or deactivated.
// Every other value acts like `Always`.
enum class ObjectState { Never = 0, Always = 1, NotTheFirstTime = 2, OnlyTheFirstTime = 3 };

inline ObjectState stateOf(const MapObject& object) {
    return static_cast<ObjectState>(object.state);
}

// Whether the object acts on this occasion, which is then no longer its first.
inline bool answersNow(MapObject& object) {
    const bool isFirstTime = std::exchange(object.isFresh, false);
    switch (stateOf(object)) {
        case ObjectState::Never: return false;
        case ObjectState::NotTheFirstTime: return !isFirstTime;
        case ObjectState::OnlyTheFirstTime: return isFirstTime;
        default: return true;
    }
}
