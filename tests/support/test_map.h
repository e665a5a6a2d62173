#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "pilot/temp_folder.h"
#include "world/enemy_kind.h"
#include "world/trigger_command.h"

// One object of a generated map. Its place counts from the hero's start point, with y up.
struct MapItem {
    std::string group;
    engine::Rect area;
    std::map<std::string, std::string> properties{};

    // A copy with that property of the map format set, such as "State", "id" or "Cinema".
    MapItem with(const std::string& name, const std::string& value) const;
    MapItem with(const std::string& name, int value) const { return with(name, std::to_string(value)); }
};

// An open field without tiles, three screens each way, with the hero in the middle.
namespace test_map {

constexpr engine::Size kSize{3840, 2240};
constexpr engine::Vec2 kStart{kSize.width / 2, kSize.height / 2};
// A little larger than the screen, around the start point.
constexpr engine::Rect kArena{-700, -400, 1400, 800};

MapItem wall(const engine::Rect& area);
MapItem cameraLimit(const engine::Rect& area);
MapItem exit(const engine::Rect& area, const std::string& nextMap);
MapItem trigger(const engine::Rect& area, TriggerCommand command, int p1 = 0, int p2 = 0, int p3 = 0);
// It waits for the activate command.
MapItem battleZone(int id, const engine::Rect& area = kArena, int spawnZoneId = -1);
MapItem spawnZone(int id, const engine::Rect& area, EnemyKind kind, int amount);

// These stand on the point.
MapItem enemy(int id, EnemyKind kind, engine::Vec2 at, bool active = true);
MapItem scenery(const std::string& name, int type, engine::Vec2 at, engine::Size size);
MapItem bin(engine::Vec2 at, int hp, int coins);
// Kind 0 throws out `count` drops: coins for `drop` 1, or the material with that item id.
MapItem chest(engine::Vec2 at, int kind, int drop = 1, int count = 0);
// The model is "partner_2", "enemy_7" or the name of an element.
MapItem actor(int id, const std::string& model, const std::string& animation, engine::Vec2 at);

// The TMX text of the field with these objects on it.
std::string tmx(const std::vector<MapItem>& objects);

}  // namespace test_map

// An asset folder made of links to the real one, in which single files can be replaced.
class AssetOverlay {
public:
    AssetOverlay();

    void write(const std::filesystem::path& name, const std::string& content) const;
    std::filesystem::path path() const { return folder / "assets"; }

private:
    TempFolder folder;
};
