/*
 * Draws the part of a tile map that is in view and answers questions about its tiles, layers and
 * objects. The map and its layers share one TileGrid, which gives the dimensions and finds the
 * tileset for a number. A layer holds only numbers, row by row from the top, while its drawing
 * coordinates grow upwards, so rows are turned over when it draws.
 */
#include "engine/tilemap/tile_map.h"

#include <algorithm>

#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/tilemap/tile_grid.h"

namespace engine {
namespace {

// The diagonal flip swaps two opposite corners and must come first. Diagonal and X together take
// corners a, b, c, d to c, b, a, d and then b, c, d, a, a quarter turn; in the other order it
// would turn the other way.
Corners mirrored(Corners uvs, std::uint32_t tile) {
    if (tile & TileFlippedDiagonally) std::swap(uvs[0], uvs[2]);
    if (tile & TileFlippedX) uvs = {uvs[1], uvs[0], uvs[3], uvs[2]};
    if (tile & TileFlippedY) uvs = {uvs[3], uvs[2], uvs[1], uvs[0]};
    return uvs;
}

// The cells, out of `count`, from the first that a span reaches to one past the last.
std::pair<int, int> cellsIn(float from, float to, float cell, int count) {
    // Limits the index while it is still a float, since converting one too large for an int is
    // undefined. A span outside the map gives an empty range.
    const auto within = [count](float index) {
        return index > 0 ? static_cast<int>(std::min(index, static_cast<float>(count))) : 0;
    };
    // From 70 to 130 with cells of 32 this is 2 to 5, so cells 2, 3 and 4.
    return {within(std::floor(from / cell)), within(std::ceil(to / cell))};
}

}  // namespace

Rect Tileset::areaOf(std::uint32_t tile) const {
    // Only for a tile that the set holds. With firstTile 1 and 8 columns, tile 11 is in column 2
    // of row 1; tiles of 16, a margin of 1 and a spacing of 2 put it at 37, 19.
    const std::uint32_t column = (tile - firstTile) % columns;
    const std::uint32_t row = (tile - firstTile) / columns;
    return {margin + static_cast<float>(column) * (tileSize.width + spacing),
            margin + static_cast<float>(row) * (tileSize.height + spacing), tileSize.width, tileSize.height};
}

const Tileset* TileGrid::tilesetOf(std::uint32_t tile) const {
    // A set's picture may have room for more tiles than the map gives it numbers, so the later set wins.
    const auto found =
        std::find_if(tilesets.rbegin(), tilesets.rend(), [tile](const Tileset& set) { return set.holds(tile); });
    // Points into the vector, so it lasts only while tilesets stays unchanged.
    return found == tilesets.rend() ? nullptr : &*found;
}

float TileGrid::overhang() const {
    float reach = 0;
    for (const Tileset& set : tilesets) {
        // Compares the longest side with the cell's shortest, because a diagonal flip swaps width
        // and height. A 64 by 96 tile in cells of 32 reaches 64 beyond, plus the length of its
        // offset.
        const float beyond = std::max(set.tileSize.width, set.tileSize.height) - std::min(cell.width, cell.height);
        reach = std::max(reach, std::max(beyond, 0.0f) + set.offset.length());
    }
    return reach;
}

TileLayer::TileLayer(std::shared_ptr<const TileGrid> grid, std::vector<std::uint32_t> tiles)
    : grid_(std::move(grid)), tiles_(std::move(tiles)) {}

std::uint32_t TileLayer::tileAt(int column, int row) const {
    if (column < 0 || column >= grid_->columns || row < 0 || row >= grid_->rows) return 0;
    // Counts on tiles_ having columns times rows entries, as the drawing loop does.
    return tiles_[row * grid_->columns + column] & TileNumberBits;
}

void TileLayer::draw(Renderer& renderer, const DrawState& state) {
    const TileGrid& grid = *grid_;
    const Transform transform = snapped(state.transform);
    // Takes the view back into the layer's own coordinates, so a moved, scaled or turned parent is
    // accounted for.
    const Rect seen = boundsOf(cornersOf(renderer.view(), transform.inverse()));
    const float reach = grid.overhang();
    const float top = grid.pixelSize().height;
    const auto [firstColumn, endColumn] =
        cellsIn(seen.left() - reach, seen.right() + reach, grid.cell.width, grid.columns);
    // Distances from the top edge, as rows count downwards: the view's top gives the first row,
    // its bottom the last.
    const auto [firstRow, endRow] =
        cellsIn(top - seen.top() - reach, top - seen.bottom() + reach, grid.cell.height, grid.rows);

    for (int row = firstRow; row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column) {
            const std::uint32_t tile = tiles_[row * grid.columns + column];
            const Tileset* set = grid.tilesetOf(tile & TileNumberBits);
            // Number 0, an empty cell, ends here too.
            if (!set) continue;
            const Rect area = set->areaOf(tile & TileNumberBits);
            // The cell's lower left corner. Larger tiles start there and reach up and to the
            // right.
            const Vec2 corner{static_cast<float>(column) * grid.cell.width,
                              top - static_cast<float>(row + 1) * grid.cell.height};
            Rect place = area.movedTo(corner + set->offset);
            if (tile & TileFlippedDiagonally) std::swap(place.width, place.height);
            renderer.drawQuad(cornersOf(place, transform), mirrored(uvsOf(area, set->texture->size()), tile),
                              {set->texture.get(), state.tint, shader().get()});
        }
    }
}

TileMap::TileMap(std::shared_ptr<const TileGrid> grid, std::vector<std::shared_ptr<TileLayer>> layers,
                 std::vector<ObjectGroup> groups)
    : grid_(std::move(grid)), layers_(std::move(layers)), groups_(std::move(groups)) {
    // Reads the member, because the parameter has been moved from.
    setSize(grid_->pixelSize());
    for (const auto& layer : layers_) add(layer);
}

int TileMap::columns() const {
    return grid_->columns;
}

int TileMap::rows() const {
    return grid_->rows;
}

Size TileMap::tileSize() const {
    return grid_->cell;
}

std::shared_ptr<TileLayer> TileMap::layer(std::string_view name) const {
    const auto found = std::ranges::find(layers_, name, &TileLayer::name);
    return found == layers_.end() ? nullptr : *found;
}

const std::vector<Value>& TileMap::objects(std::string_view group) const {
    // Static, since the caller gets a reference that must outlive the call.
    static const std::vector<Value> none;
    const auto found = std::ranges::find(groups_, group, &ObjectGroup::name);
    return found == groups_.end() ? none : found->objects;
}

}  // namespace engine
