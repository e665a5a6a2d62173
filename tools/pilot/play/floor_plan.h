#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

// Where the hero can stand on the present map, as a grid of small cells, and how far it is from each to a goal.
class FloorPlan {
public:
    // Takes in scenery that has broken and fences that have risen or fallen.
    void refresh();

    // Exact, not by cells.
    bool hasRoomAt(engine::Vec2 place) const;
    // No wall stands between two points.
    static bool hasLineOfFire(engine::Vec2 from, engine::Vec2 to);

    // Finds the ways from around `start` to within `reach` of a goal. False when there is none.
    bool route(engine::Vec2 start, engine::Vec2 goal, float reach);
    // In pixels, on the last route; nothing for a place that it does not come near.
    std::optional<float> wayLeft(engine::Vec2 place) const;

private:
    struct Cell {
        int column = 0;
        int row = 0;
        bool operator==(const Cell&) const = default;
    };

    static Cell cellAt(engine::Vec2 place);
    bool isOnMap(Cell cell) const {
        return cell.column >= 0 && cell.column < columns && cell.row >= 0 && cell.row < rows;
    }
    int indexOf(Cell cell) const { return cell.row * columns + cell.column; }
    bool isFree(Cell cell) const { return isOnMap(cell) && !blocked[indexOf(cell)]; }
    void block(const engine::Rect& area);
    void flood(Cell start, Cell goal, int reach);

    // Grown by the hero's feet, so that he counts as a point.
    std::vector<engine::Rect> obstacles;
    std::optional<std::size_t> movableCount;
    int columns = 0;
    int rows = 0;
    std::vector<char> blocked;

    std::optional<Cell> routedGoal;
    int routedReach = 0;
    int floodedSteps = 0;  // the route is known for places up to so far from its goal
    std::vector<int> steps;
};
