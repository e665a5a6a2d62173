#pragma once

#include "engine/core/geometry.h"
#include "foundation/globe.h"
#include "foundation/layout.h"

// Facings, angles, frame counts and the screen test, as everything on a battle map uses them.

enum class Direction { Down, DownRight, Right, UpRight, Up, UpLeft, Left, DownLeft };

constexpr int kDirectionCount = 8;
// A figure is drawn in five views: down, down-side, side, up-side, up. The left-hand facings mirror them.
constexpr int kViewCount = 5;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kScreenWidth = DESIGN_SIZE.width;
constexpr float kScreenHeight = DESIGN_SIZE.height;

constexpr int framesOf(int seconds) {
    return seconds * static_cast<int>(Globe::currentFrame);
}

constexpr bool isMirrored(Direction facing) {
    return facing > Direction::Up;
}

constexpr int viewOf(Direction facing) {
    return isMirrored(facing) ? kDirectionCount - static_cast<int>(facing) : static_cast<int>(facing);
}

constexpr Direction opposite(Direction facing) {
    return static_cast<Direction>((static_cast<int>(facing) + kDirectionCount / 2) % kDirectionCount);
}

// The facing nearest to an angle from -180 to 180 degrees, 0 being right and 90 up.
Direction directionOfAngle(float degrees);
// The facing nearest to the way from one point to another.
Direction directionToward(engine::Vec2 from, engine::Vec2 to);
// -1, 0 or 1 on each axis.
engine::Vec2 unitStep(Direction facing);
// The angle of a bullet fired along a facing. Like every bullet angle it points backwards, in radians.
float facingAngle(Direction facing);

// Whether something that extends `size` up and right from a screen point shows, or comes within `margin` of showing.
constexpr bool isOnScreen(engine::Vec2 point, engine::Size size, float margin = 0) {
    return point.x < kScreenWidth + margin && point.x > -size.width - margin && point.y < kScreenHeight + margin &&
           point.y > -size.height - margin;
}
