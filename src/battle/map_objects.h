#pragma once

namespace engine {
class TileMap;
}

class MyMap;

// The "type" of scenery that the hero walks through. A door also counts as twice as wide as the map draws it.
constexpr int kDoorType = 201;
constexpr int kPassableType = 205;

// Makes the world objects that a map's object groups describe, enters them into the battle and puts the hero on his
// start point, in the middle of the screen.
void createMapObjects(const engine::TileMap& map, MyMap& grid);
