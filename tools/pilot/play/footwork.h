#pragma once

#include <optional>
#include <vector>

#include "engine/input/keys.h"
#include "pilot/play/floor_plan.h"

// An arrow key, or none. A remote gives one at a time, so the pilot never walks diagonally.
using Arrow = std::optional<engine::KeyCode>;

// Something on the screen that will hurt the hero if it comes near.
struct Threat {
    engine::Vec2 place;
    float radius = 0;
    float chaseSpeed = 0;     // pixels a frame towards the hero
    engine::Vec2 velocity{};  // of a shot
};

std::vector<Threat> threatsInSight();

// The arrow that follows the floor's route, keeping to `present` while that does as well as any.
Arrow arrowAlongRoute(const FloorPlan& floor, Arrow present);

// The arrow that looks best over the next two moves: clear of the threats, out of corners and, by `urge` for each
// pixel, along the floor's route.
Arrow arrowAmongThreats(const FloorPlan& floor, const std::vector<Threat>& threats, float urge, int framesPerMove);
