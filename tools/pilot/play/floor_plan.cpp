/*
 * Turns the map into a grid of cells and searches it breadth first from the goal outwards, so that
 * one search tells the steps left from many places and the hero just walks towards smaller
 * numbers. refresh has to come first: until it has built the grids, no cell is on the map and
 * route fails. One grid holds what blocks his feet, the other what stops his shots. route searches
 * again when the goal changes or he nears the edge of the searched part, and wayLeft reads the
 * result.
 */
#include "pilot/play/floor_plan.h"

#include <algorithm>
#include <array>
#include <limits>

#include "battle/map_objects.h"
#include "characters/player.h"
#include "world/animation_object.h"
#include "world/battle_state.h"
#include "world/battle_zone.h"

using namespace engine;

namespace {

constexpr float CELL = 16;
constexpr int UNREACHED = std::numeric_limits<int>::max();
// A hero who leans on a wall stands in a blocked cell, but no farther than this from a free one.
constexpr int LEAN = 2;
// The flood goes on for so many cells beyond the hero, so that it also covers where he may dodge to.
constexpr int FLOOD_MARGIN = 24;

// The scenery and the fences that are now in the hero's way.
std::vector<Rect> movableObstacles() {
    std::vector<Rect> found;
    for (const auto& scenery : BattleState::animationObjectVector) {
        const bool isPassable = scenery->type == kDoorType || scenery->type == kPassableType;
        if (scenery->isActive && !isPassable) found.push_back(scenery->getRect());
    }
    for (const auto& zone : BattleState::battleZoneVector) {
        if (!zone->isActive) continue;
        for (const auto& tile : zone->fenceSprites) found.push_back(tile->bounds());
    }
    return found;
}

// The places from which the hero's feet touch an obstacle.
Rect grownByFeet(const Rect& obstacle) {
    const Player& hero = *BattleState::player;
    const Size feet = hero.collisionRects[Figure::kFeet].size();
    // With feet 40 wide, an obstacle from 100 to 200 grows to 80 to 220, as his position is in the
    // middle of his feet. Its height grows by that of the feet, and footOffset shifts it to suit
    // where his position lies on them.
    return {obstacle.x - feet.width / 2, obstacle.y - feet.height + hero.footOffset, obstacle.width + feet.width,
            obstacle.height + feet.height};
}

}  // namespace

FloorPlan::Cell FloorPlan::cellAt(Vec2 place) {
    // A plain cast would round -5 / 16 up to cell 0; floor gives -1, which isOnMap turns down.
    return {static_cast<int>(std::floor(place.x / CELL)), static_cast<int>(std::floor(place.y / CELL))};
}

void FloorPlan::refresh() {
    std::vector<Rect> found = movableObstacles();
    // The count starts out empty, which is unequal even to zero, so the first call builds the
    // grids on a map without movable obstacles too.
    if (movableCount == found.size()) return;
    movableCount = found.size();

    const Rect map{0, 0, BattleState::mapWidth, BattleState::mapHeight};
    // A part of a cell at the far edge is cut off: a map 1000 wide has 62 columns, and its last 8
    // pixels belong to no cell.
    columns = static_cast<int>(map.width / CELL);
    rows = static_cast<int>(map.height / CELL);
    blocked.assign(static_cast<std::size_t>(columns) * rows, false);
    walled = blocked;
    // Walls are marked here at their true size, then join the list to be grown and marked for the
    // feet below. Scenery and fences do not enter this grid, so they do not spoil a line of fire.
    for (const Collision* wall : BattleState::m_pInstanceGameScene->getCollisions(map, false)) {
        mark(walled, found.emplace_back(wall->getRect()));
    }
    obstacles.clear();
    for (const Rect& obstacle : found) mark(blocked, obstacles.emplace_back(grownByFeet(obstacle)));
    // The old step counts belong to the old grid. Without a goal, wayLeft gives nothing until
    // route has run again.
    routedGoal.reset();
}

void FloorPlan::mark(std::vector<char>& cells, const Rect& area) const {
    // Every cell that the area touches is marked whole: one from 10 to 40 takes columns 0 to 2,
    // which is 0 to 48. The limits in the loops keep areas that stick out of the map from writing
    // outside the grid.
    const Cell first = cellAt(area.origin());
    const Cell last = cellAt({area.right(), area.top()});
    for (int row = std::max(first.row, 0); row <= std::min(last.row, rows - 1); ++row) {
        for (int column = std::max(first.column, 0); column <= std::min(last.column, columns - 1); ++column) {
            cells[indexOf({column, row})] = true;
        }
    }
}

bool FloorPlan::hasRoomAt(Vec2 place) const {
    constexpr float FLUSH = 0.1f;
    const Cell cell = cellAt(place);
    // No obstacle touches a free cell, so that settles it quickly. A blocked cell may be covered
    // only in part, and then the obstacles themselves decide; standing flush against one still
    // counts as room.
    if (isFree(cell)) return true;
    return isOnMap(cell) && std::ranges::none_of(obstacles, [place](const Rect& area) {
               return place.x > area.left() + FLUSH && place.x < area.right() - FLUSH &&
                      place.y > area.bottom() + FLUSH && place.y < area.top() - FLUSH;
           });
}

bool FloorPlan::hasLineOfFire(Vec2 place, Vec2 target) const {
    // A shot starts at the muzzle and hits before it reaches the target's middle.
    constexpr Vec2 GUN_HEIGHT{0, 30};
    constexpr int STRIDES_SPARED = 2;
    const Vec2 gun = place + GUN_HEIGHT;
    const int strides = static_cast<int>(distance(gun, target) / CELL);
    // At 160 pixels there are 10 strides, of which 2 to 8 are tested. Below 4 strides the loop
    // does not run at all, so a close target has a free line, and strides is not zero in the
    // division.
    for (int stride = STRIDES_SPARED; stride <= strides - STRIDES_SPARED; ++stride) {
        const Cell cell = cellAt(mix(gun, target, static_cast<float>(stride) / static_cast<float>(strides)));
        if (isOnMap(cell) && walled[indexOf(cell)]) return false;
    }
    return true;
}

bool FloorPlan::route(Vec2 start, const Goal& goal) {
    if (routedGoal == goal) {
        const auto way = wayLeft(start);
        // Here the last flood ran out of cells without meeting the hero, so it covers all that is
        // connected to the goal, and another would find nothing new.
        if (floodedSteps == UNREACHED) return way.has_value();
        // If the flood met him at 50 steps, it went on to 74. It serves until he is 62 steps away,
        // and is then renewed before he can walk off its edge.
        if (way && static_cast<int>(*way / CELL) + FLOOD_MARGIN / 2 < floodedSteps) return true;
    }
    routedGoal = goal;
    flood(cellAt(start), goal);
    return wayLeft(start).has_value();
}

std::vector<FloorPlan::Cell> FloorPlan::cellsOf(const Goal& goal) const {
    const Cell first = cellAt(goal.point - Vec2{goal.reach, goal.reach});
    const Cell last = cellAt(goal.point + Vec2{goal.reach, goal.reach});
    std::vector<Cell> cells;
    for (int row = first.row; row <= last.row; ++row) {
        for (int column = first.column; column <= last.column; ++column) {
            const Vec2 middle = (Vec2{column, row} + Center) * CELL;
            if (!isFree({column, row}) || distance(middle, goal.point) > goal.reach) continue;
            // The line of fire is tested last, as it walks over many cells. If no cell passes, the
            // flood has nowhere to begin and route fails.
            if (!goal.isTarget || hasLineOfFire(middle, goal.point)) cells.push_back({column, row});
        }
    }
    return cells;
}

void FloorPlan::flood(Cell start, const Goal& goal) {
    steps.assign(blocked.size(), UNREACHED);
    floodedSteps = UNREACHED;
    std::vector<Cell> queue;
    const auto visit = [&](Cell cell, int count) {
        // Cells are visited in order of distance, so the first count a cell gets is its smallest
        // and may stand.
        if (!isFree(cell) || steps[indexOf(cell)] != UNREACHED) return;
        steps[indexOf(cell)] = count;
        queue.push_back(cell);
    };
    for (const Cell cell : cellsOf(goal)) visit(cell, 0);
    // The queue grows while it is walked.
    for (std::size_t next = 0; next < queue.size();) {
        const Cell cell = queue[next++];
        const int count = steps[indexOf(cell)];
        // Counts in the queue do not fall, so all the cells still waiting are at least as far away
        // as this one.
        if (count >= floodedSteps) return;
        const bool isAtStart = std::abs(cell.column - start.column) <= LEAN && std::abs(cell.row - start.row) <= LEAN;
        // The hero may be leaning on a wall in a blocked cell that the flood cannot enter, so
        // reaching a cell close by counts as reaching him.
        if (isAtStart) floodedSteps = std::min(floodedSteps, count + FLOOD_MARGIN);
        for (const auto& [across, up] : std::array<Cell, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}) {
            visit({cell.column + across, cell.row + up}, count + 1);
        }
    }
}

std::optional<float> FloorPlan::wayLeft(Vec2 place) const {
    if (!routedGoal) return std::nullopt;
    const Cell cell = cellAt(place);
    // Leaving the wall counts double, so that every step away from it is a gain.
    const int spread = isFree(cell) ? 0 : LEAN;
    int fewest = UNREACHED;
    for (int up = -spread; up <= spread; ++up) {
        for (int across = -spread; across <= spread; ++across) {
            const Cell near{cell.column + across, cell.row + up};
            if (!isOnMap(near) || steps[indexOf(near)] == UNREACHED) continue;
            // From a blocked cell, a free neighbour with 10 steps left gives 10 + 2 = 12, or 192
            // pixels. In a free cell the spread is zero and its own count is used.
            fewest = std::min(fewest, steps[indexOf(near)] + 2 * (std::abs(up) + std::abs(across)));
        }
    }
    if (fewest == UNREACHED) return std::nullopt;
    return static_cast<float>(fewest) * CELL;
}
