/*
 * Shortens one frame's step so that feet stop at walls, other obstacles or the border of an area.
 * A Mover holds the position, the step and the feet rectangle; a blocked axis gets its final
 * position at once and a step of 0, while a free axis keeps its step for the caller to apply. Both
 * axes are handled separately, so a figure blocked on one can slide along the other. The feet
 * rectangle itself is not moved.
 */
#include "world/mover.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/globe.h"
#include "world/battle_state.h"
#include "world/map_fixtures.h"

using engine::Rect;

namespace {

// Feet that end flush with an obstacle may overlap it by a rounding error.
constexpr float kFlush = 0.01f;

// Swaps the axes, so that freeStepAlongX() can measure vertical steps as well.
Rect transposed(const Rect& rect) {
    return {rect.y, rect.x, rect.height, rect.width};
}

// As much of a sideways step as the obstacle leaves.
float freeStepAlongX(const Rect& feet, float step, const Rect& obstacle) {
    // Not in the same row, so no hindrance. The tolerance lets feet that stand flush against an
    // edge slide along it.
    if (feet.bottom() > obstacle.top() - kFlush || feet.top() < obstacle.bottom() + kFlush) return step;
    const float gap = step > 0 ? obstacle.left() - feet.right() : feet.left() - obstacle.right();
    const float length = std::abs(step);
    // With the right side of the feet at 98, an obstacle starting at 100 and a step of 5, the gap
    // of 2 is what remains. A gap more than a step below zero means the obstacle lies behind or
    // the feet are deep inside it; then the full step is allowed.
    return gap < -length - kFlush ? step : std::copysign(std::clamp(gap, 0.0f, length), step);
}

}  // namespace

Mover::Stopped Mover::stopAt(const Rect& obstacle) {
    Stopped stopped;
    const float halfWidth = feet.width / 2;
    if (feet.bottom() < obstacle.top() && feet.top() > obstacle.bottom()) {
        const float leftOfIt = obstacle.left() - halfWidth;
        const float rightOfIt = obstacle.right() + halfWidth;
        // One step back the feet were clear of the obstacle, and one step ahead they would be past
        // its edge. With an edge at 100, feet 20 wide, position 88 and step 5, 93 lies beyond 90,
        // so the position becomes 90.
        const bool fromLeft = feet.right() - velocity.x < obstacle.left() && position.x + velocity.x > leftOfIt;
        const bool fromRight = feet.left() - velocity.x > obstacle.right() && position.x + velocity.x < rightOfIt;
        stopped.x = fromLeft || fromRight;
        if (stopped.x) {
            position.x = fromLeft ? leftOfIt : rightOfIt;
            velocity.x = 0;
        }
    }
    if (feet.left() < obstacle.right() && feet.right() > obstacle.left()) {
        const bool fromBelow =
            feet.top() - velocity.y < obstacle.bottom() && feet.top() + velocity.y > obstacle.bottom();
        const bool fromAbove =
            feet.bottom() - velocity.y > obstacle.top() && feet.bottom() + velocity.y < obstacle.top();
        stopped.y = fromBelow || fromAbove;
        if (stopped.y) {
            // The position lies footOffset above the bottom of the feet, so this puts their top or
            // bottom edge on the obstacle's edge.
            position.y = fromBelow ? obstacle.bottom() + footOffset - feet.height : obstacle.top() + footOffset;
            velocity.y = 0;
        }
    }
    return stopped;
}

void Mover::stopAtWalls() {
    const Battle* battle = BattleState::m_pInstanceGameScene;
    if (!battle || velocity == engine::Vec2{}) return;
    for (const Collision* wall : battle->getCollisions(feet, false)) stopAt(wall->getRect());
}

Mover::Stopped Mover::stopBefore(std::span<const Rect> obstacles) {
    const auto advance = [](float& coordinate, float& step, float free) {
        // An unshortened step is left for the caller to apply.
        if (std::abs(free) >= std::abs(step)) return false;
        coordinate += free;
        step = 0;
        return true;
    };
    float freeX = velocity.x;
    // Each obstacle gets what the previous ones left, so the step can only shrink.
    for (const Rect& obstacle : obstacles) freeX = freeStepAlongX(feet, freeX, obstacle);
    // The vertical test starts from where the sideways step ends; otherwise a diagonal step could
    // cut into a corner.
    const Rect turnedFeet = transposed(feet.movedBy({freeX, 0}));
    float freeY = velocity.y;
    for (const Rect& obstacle : obstacles) freeY = freeStepAlongX(turnedFeet, freeY, transposed(obstacle));
    return {advance(position.x, velocity.x, freeX), advance(position.y, velocity.y, freeY)};
}

void Mover::stopBeforeWalls() {
    const Battle* battle = BattleState::m_pInstanceGameScene;
    if (!battle || velocity == engine::Vec2{}) return;
    std::vector<Rect> walls;
    // Searches the whole swept area, so walls that the feet do not touch yet are found too.
    for (const Collision* wall : battle->getCollisions(reach(), false)) walls.push_back(wall->getRect());
    stopBefore(walls);
}

Rect Mover::reach() const {
    // Covers the feet before and after the step: feet at (10, 20) sized 30 by 10 with step (-5, 3)
    // give (5, 20) sized 35 by 13.
    return {feet.x + std::min(velocity.x, 0.0f), feet.y + std::min(velocity.y, 0.0f), feet.width + std::abs(velocity.x),
            feet.height + std::abs(velocity.y)};
}

Mover::Stopped Mover::keepInside(const Rect& area) {
    const auto limit = [](float& coordinate, float& step, float lowest, float highest) {
        // Only a step leading outwards is limited; a figure already outside can stand still or
        // walk back in without being moved to the border.
        const bool beyondHighest = step > 0 && coordinate + step > highest;
        const bool beyondLowest = step < 0 && coordinate + step < lowest;
        if (!beyondHighest && !beyondLowest) return false;
        coordinate = beyondHighest ? highest : lowest;
        step = 0;
        return true;
    };
    const float halfWidth = feet.width / 2;
    return {limit(position.x, velocity.x, area.left() + halfWidth, area.right() - halfWidth),
            limit(position.y, velocity.y, area.bottom() + footOffset, area.top() - feet.height + footOffset)};
}

bool touchesWall(const Rect& area) {
    const Battle* battle = BattleState::m_pInstanceGameScene;
    // Outside a battle there are no walls, so the answer is false.
    return battle && !battle->getCollisions(area, true).empty();
}

float stepLength(float pixelsPerFrame, float dt) {
    // A frame of the nominal length, dt = 1 / currentFrame, gives exactly pixelsPerFrame; one
    // twice as long gives double.
    return pixelsPerFrame * Globe::currentFrame * dt;
}
