/*
 * Turns rectangles and points counted from the hero's start into map objects, prints them as TMX
 * text, and lays replacement files over a linked asset folder. The builders go through `item`,
 * directly or by way of `standing`, and then chain `with` for further properties. `tmx` sorts the
 * finished objects into groups, and `writeObject` makes the change to map coordinates, so
 * everything before it stays relative to the hero. `AssetOverlay::write` can then put such a text
 * in the place of a map without touching the real assets.
 */
#include "support/test_map.h"

#include <fstream>
#include <sstream>

#include "foundation/enum_util.h"

using namespace engine;
namespace fs = std::filesystem;

MapItem MapItem::with(const std::string& name, const std::string& value) const {
    MapItem copy = *this;
    copy.properties[name] = value;
    return copy;
}

namespace {

constexpr int kTile = 64;
// Far from the hero's ids and from those that tests choose.
constexpr int kFirstUnnamedId = 9000;

MapItem item(const std::string& group, const Rect& area) {
    return MapItem{group, area}.with("State", 1);
}

// The map format holds a picture by its foot, which puts its rectangle one height lower.
MapItem standing(const std::string& group, Vec2 at, Size size) {
    // An enemy of 60 by 90 at (390, 0) gets the rectangle from (360, -90), whose top edge lies on
    // the point.
    return item(group, {at.x - size.width / 2, at.y - size.height, size.width, size.height});
}

void writeObject(std::ostream& out, const MapItem& object, int id) {
    const Rect area = object.area.movedBy(test_map::kStart);
    // The file counts y downwards from the top. The enemy at (390, 0) moves to (2280, 1030), its
    // top is at 1120, and its y becomes 2240 - 1120 = 1120.
    out << "<object id='" << id << "' x='" << area.x << "' y='" << test_map::kSize.height - area.top() << "' width='"
        << area.width << "' height='" << area.height << "'><properties>";
    for (const auto& [name, value] : object.properties)
        out << "<property name='" << name << "' value='" << value << "'/>";
    out << "</properties></object>\n";
}

// Turns a link to a folder into a folder of links.
void unfold(const fs::path& link) {
    // A folder that an earlier write has unfolded stays as it is, and a missing one is made.
    if (!fs::is_symlink(link)) {
        fs::create_directory(link);
        return;
    }
    // The target has to be read before the link goes; removing a link leaves its target alone. The
    // new links carry the target's path, which must therefore be absolute.
    const fs::path target = fs::read_symlink(link);
    fs::remove(link);
    fs::create_directory(link);
    for (const auto& entry : fs::directory_iterator(target)) fs::create_symlink(entry, link / entry.path().filename());
}

}  // namespace

namespace test_map {

MapItem wall(const Rect& area) {
    return item("Collision", area);
}

MapItem cameraLimit(const Rect& area) {
    return item("Camera Collision", area);
}

MapItem exit(const Rect& area, const std::string& nextMap) {
    return item("MapPoint", area).with("NextMap", nextMap);
}

MapItem trigger(const Rect& area, TriggerCommand command, int p1, int p2, int p3) {
    return item("Trigger", area)
        .with("Command", toInt(command))
        .with("Param1", p1)
        .with("Param2", p2)
        .with("Param3", p3);
}

MapItem battleZone(int id, const Rect& area, int spawnZoneId) {
    return item("Battle Zone", area).with("id", id).with("Born Point", spawnZoneId);
}

MapItem spawnZone(int id, const Rect& area, EnemyKind kind, int amount) {
    return item("Born Point", area)
        .with("id", id)
        .with("Enemy", enemyNumber(kind))
        .with("Rate", 1)
        .with("Amount", amount);
}

MapItem enemy(int id, EnemyKind kind, Vec2 at, bool active) {
    const MapItem placed = standing("Enemies", at, {60, 90}).with("id", id).with("Type", enemyNumber(kind));
    return placed.with("Active", active ? 1 : 0).with("Visible", 1);
}

MapItem scenery(const std::string& name, int type, Vec2 at, Size size) {
    return standing("Animation Object", at, size).with("Animation", name).with("type", type);
}

MapItem bin(Vec2 at, int hp, int coins) {
    return scenery("obj_common_trash_1", 200, at, {60, 80}).with("HP", hp).with("Drop", coins);
}

MapItem chest(Vec2 at, int kind, int drop, int count) {
    return standing("Treasurebox", at, {80, 90}).with("Command", kind).with("Param1", drop).with("Param2", count);
}

MapItem actor(int id, const std::string& model, const std::string& animation, Vec2 at) {
    const MapItem placed = standing("Special Object", at, {60, 90}).with("id", id).with("Animation", model);
    return placed.with("Frame", animation).with("Direction", 1).with("Visible", 1);
}

std::string tmx(const std::vector<MapItem>& objects) {
    // The hero's empty rectangle puts him on the start point, and his group is there even when the
    // list is empty.
    std::map<std::string, std::vector<MapItem>> groups{{"Hero", {item("Hero", {})}}};
    for (const MapItem& object : objects) groups[object.group].push_back(object);

    std::ostringstream out;
    out << "<map orientation='orthogonal' width='" << kSize.width / kTile << "' height='" << kSize.height / kTile
        << "' tilewidth='" << kTile << "' tileheight='" << kTile << "'>\n";
    int id = kFirstUnnamedId;
    for (const auto& [name, members] : groups) {
        out << "<objectgroup name='" << name << "'>\n";
        // The count runs on from group to group, so no two objects share this attribute. An id
        // that a test chose is written as a property beside it.
        for (const MapItem& object : members) writeObject(out, object, id++);
        out << "</objectgroup>\n";
    }
    out << "</map>\n";
    return out.str();
}

}  // namespace test_map

AssetOverlay::AssetOverlay() {
    fs::create_directory_symlink(TAMO_ASSETS, path());
}

void AssetOverlay::write(const fs::path& name, const std::string& content) const {
    fs::path file = path();
    for (const fs::path& part : name) {
        unfold(file);
        file /= part;
    }
    // Without this the stream would follow the link and overwrite the real asset.
    fs::remove(file);
    std::ofstream(file) << content;
}
