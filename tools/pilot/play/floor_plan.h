#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

// Any place within `reach` of a point; for a target, only one from which it can be shot.
struct Goal {
    engine::Vec2 point;
    float reach = 0;
    bool isTarget = false;

    bool operator==(const Goal&) const = default;
};

// Where the hero can stand on the present map, as a grid of small cells, and how far it is from each to a goal.
class FloorPlan {
public:
    // Takes in scenery that has broken and fences that have risen or fallen.
    void refresh();

    // Exact, not by cells.
    bool hasRoomAt(engine::Vec2 place) const;
    // No wall stops a shot that the hero fires from a place.
    bool hasLineOfFire(engine::Vec2 place, engine::Vec2 target) const;

    // Finds the ways from around `start` to a goal. False when there is none.
    bool route(engine::Vec2 start, const Goal& goal);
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
    void mark(std::vector<char>& cells, const engine::Rect& area) const;
    std::vector<Cell> cellsOf(const Goal& goal) const;
    void flood(Cell start, const Goal& goal);

    // Grown by the hero's feet, so that he counts as a point.
    std::vector<engine::Rect> obstacles;
    std::optional<std::size_t> movableCount;
    int columns = 0;
    int rows = 0;
    std::vector<char> blocked;  // to the hero
    std::vector<char> walled;   // to his shots

    std::optional<Goal> routedGoal;
    int floodedSteps = 0;  // the route is known for places up to so far from its goal
    std::vector<int> steps;
};
