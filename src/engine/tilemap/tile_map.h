#pragma once

#include "engine/files/value.h"
#include "engine/scene/node.h"

namespace engine {

struct TileGrid;

// One layer of a tile map, named as in the file. It draws only the tiles in view, and works under any parent.
class TileLayer : public Node {
public:
    TileLayer(std::shared_ptr<const TileGrid> grid, std::vector<std::uint32_t> tiles);

    // The tile's number in the file, 0 for none and outside the map. Rows count from the top.
    std::uint32_t tileAt(int column, int row) const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::shared_ptr<const TileGrid> grid_;
    std::vector<std::uint32_t> tiles_;  // with their flip bits
};

// The objects of one object layer. Each is a map of its attributes and custom properties, the latter winning.
// "y" is the map's height minus the file's y minus the object's height: a rectangle's lower edge.
struct ObjectGroup {
    std::string name;
    std::vector<Value> objects;
};

// An orthogonal TMX map. Its tile layers start out as its children.
class TileMap : public Node {
public:
    // Throws AssetError.
    static std::shared_ptr<TileMap> load(const std::string& file);

    TileMap(std::shared_ptr<const TileGrid> grid, std::vector<std::shared_ptr<TileLayer>> layers,
            std::vector<ObjectGroup> groups);

    int columns() const;
    int rows() const;
    Size tileSize() const;

    const std::vector<std::shared_ptr<TileLayer>>& layers() const { return layers_; }
    // Null when there is none.
    std::shared_ptr<TileLayer> layer(std::string_view name) const;

    const std::vector<ObjectGroup>& objectGroups() const { return groups_; }
    // Empty when there is no such group.
    const std::vector<Value>& objects(std::string_view group) const;

private:
    std::shared_ptr<const TileGrid> grid_;
    std::vector<std::shared_ptr<TileLayer>> layers_;
    std::vector<ObjectGroup> groups_;
};

}  // namespace engine
