#pragma once

#include <span>

#include "world/geometry.h"

// One frame's step of something that must not walk through things. Fill it, let it meet its obstacles, then take
// `position` and `velocity` back. A stopped axis loses its velocity and ends flush with the obstacle.
struct Mover {
    struct Stopped {
        bool x = false;
        bool y = false;
    };

    engine::Vec2 position{};
    engine::Vec2 velocity{};
    // Stays as given while the position is corrected.
    engine::Rect feet{};
    // From the position down to the bottom of the feet.
    float footOffset = 0;

    // Stops at an obstacle that the last step entered. Feet that were inside it before are not pushed out.
    Stopped stopAt(const engine::Rect& obstacle);
    // `stopAt` for every wall that the feet meet.
    void stopAtWalls();
    // Cuts the step before it enters any of the obstacles, first along x and then along y, so that no change of speed
    // or direction slips through. Feet that are deeper in one than a step pass on through it.
    Stopped stopBefore(std::span<const engine::Rect> obstacles);
    // `stopBefore` every wall within reach.
    void stopBeforeWalls();
    // Everything that the feet can touch in this step.
    engine::Rect reach() const;
    // Stops at the border of an area that the step would leave.
    Stopped keepInside(const engine::Rect& area);
};

// False outside a battle.
bool touchesWall(const engine::Rect& area);
// What a speed given in pixels a frame covers in `dt` seconds.
float stepLength(float pixelsPerFrame, float dt);
