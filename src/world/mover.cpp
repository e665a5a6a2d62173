#include "world/mover.h"

#include "foundation/globe.h"
#include "world/battle_state.h"
#include "world/map_fixtures.h"

using engine::Rect;

Mover::Stopped Mover::stopAt(const Rect& obstacle) {
    Stopped stopped;
    const float halfWidth = feet.width / 2;
    if (feet.bottom() < obstacle.top() && feet.top() > obstacle.bottom()) {
        const float leftOfIt = obstacle.left() - halfWidth;
        const float rightOfIt = obstacle.right() + halfWidth;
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

Mover::Stopped Mover::keepInside(const Rect& area) {
    const auto limit = [](float& coordinate, float& step, float lowest, float highest) {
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
    return battle && !battle->getCollisions(area, true).empty();
}

float stepLength(float pixelsPerFrame, float dt) {
    return pixelsPerFrame * Globe::currentFrame * dt;
}
