#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Texture;

// The top bits of a tile's number say how it is mirrored.
inline constexpr std::uint32_t TileFlippedX = 1U << 31;
inline constexpr std::uint32_t TileFlippedY = 1U << 30;
inline constexpr std::uint32_t TileFlippedDiagonally = 1U << 29;
inline constexpr std::uint32_t TileNumberBits = (1U << 28) - 1;

// One picture cut into tiles.
struct Tileset {
    std::uint32_t firstTile = 1;
    std::shared_ptr<Texture> texture;
    Size tileSize;
    Vec2 offset;  // added to where a tile is drawn
    float margin = 0;
    float spacing = 0;
    std::uint32_t columns = 1;
    std::uint32_t tileCount = 0;

    bool holds(std::uint32_t tile) const { return tile >= firstTile && tile - firstTile < tileCount; }
    Rect areaOf(std::uint32_t tile) const;
};

// What all layers of a map share.
struct TileGrid {
    int columns = 0;
    int rows = 0;
    Size cell;
    std::vector<Tileset> tilesets;

    Size pixelSize() const {
        return {cell.width * static_cast<float>(columns), cell.height * static_cast<float>(rows)};
    }
    // Null when none holds the tile.
    const Tileset* tilesetOf(std::uint32_t tile) const;
    // How far a large or shifted tile can reach out of its cell.
    float overhang() const;
};

}  // namespace engine
