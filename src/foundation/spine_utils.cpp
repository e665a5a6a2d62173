/*
 * Builds skeleton nodes from files, swaps their parts between skins and turns their bounding boxes
 * into physics shapes or debug outlines. Skeleton data is shared through spineMap when it is
 * created by key, and loaded anew by createWithFile. Armatures are registered once per path.
 */
#include "foundation/spine_utils.h"

#include <algorithm>
#include <filesystem>

#include "engine/files/asset_error.h"
#include "engine/scene/draw_node.h"
#include "engine/skeleton/armatures.h"
#include "foundation/globe.h"

using namespace engine;

// Only the key is looked up: a second call with the same key gets the first data, even if its
// files or scale differ.
std::shared_ptr<SpineUtils> SpineUtils::create(const std::string& key, const std::string& jsonFile,
                                               const std::string& atlasFile, float scale) {
    auto& data = spineMap[key];
    if (!data) data = SkeletonData::create(jsonFile, atlasFile, scale);
    return createWithData(data);
}

std::shared_ptr<SpineUtils> SpineUtils::createWithFile(const std::string& jsonFile, const std::string& atlasFile,
                                                       float scale) {
    return createWithData(SkeletonData::create(jsonFile, atlasFile, scale));
}

std::shared_ptr<SpineUtils> SpineUtils::createWithFile(const std::string& jsonFile, const Atlas& atlas, float scale) {
    const auto data = loadOrReport([&] { return SkeletonData::load(jsonFile, atlas, scale); });
    // A failed load gives a skeleton with empty data instead of a null pointer.
    return createWithData(data ? data : std::make_shared<const SkeletonData>());
}

// Puts the donor skin's part into the slot. True means that the names were found and the worn skin
// has something in that slot; the slot itself changes only if the donor has a part of that name.
bool SpineUtils::replacementParts(const std::string& skinName, const std::string& slotName) {
    const Skin* donor = skinName.empty() ? nullptr : data()->findSkin(skinName);
    const std::optional<int> slot = data()->findSlot(slotName);
    if (!donor || !slot) return false;

    std::string partName = data()->slots[*slot].setupAttachment;
    if (skin()) {
        const Skin::Attachments& worn = skin()->slots[*slot];
        if (worn.empty()) return false;
        // The worn skin may lack the setup name, and then its first entry for the slot decides
        // which part to look for.
        if (!worn.contains(partName)) partName = worn.begin()->first;
    }
    if (const Attachment* part = donor->find(*slot, partName)) setAttachment(*slot, part);
    return true;
}

std::shared_ptr<Shape> SpineUtils::getPhysicsShapeBySlotName(const std::string& slotName, const ShapeFilter& filter) {
    std::vector<Vec2> points = boundingBox(slotName);
    // Also true for an empty list, so a slot without a box gives no shape.
    if (std::ranges::all_of(points, [](Vec2 point) { return point.x == 0; })) return nullptr;
    points = Globe::clockwiseSortPoints(std::move(points));
    // Reverses the winding that the sort leaves. The points are unscaled here, unlike those of
    // getBoundingBoxPoints.
    std::ranges::reverse(points);
    return Shape::polygon(std::move(points), filter);
}

std::vector<Vec2> SpineUtils::getBoundingBoxPoints(const std::string& slotName) {
    std::vector<Vec2> points = boundingBox(slotName);
    // A node mirrored by a negative scaleX keeps its points unmirrored: x 10 at scale -2 becomes
    // 20.
    for (Vec2& point : points) point = {point.x * std::abs(scaleX()), point.y * scaleY()};
    return points;
}

void SpineUtils::drawBoundingBox(DrawNode& canvas, const Transform& transform) {
    constexpr std::size_t BOX_CORNERS = 4;
    for (const SlotData& slot : data()->slots) {
        std::vector<Vec2> points = getBoundingBoxPoints(slot.name);
        // minmax needs at least one point.
        if (points.empty()) continue;
        points.resize(std::min(points.size(), BOX_CORNERS));
        const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
        const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
        canvas.addPolygon({transform * Vec2{left.x, bottom.y}, transform * Vec2{right.x, bottom.y},
                           transform * Vec2{right.x, top.y}, transform * Vec2{left.x, top.y}},
                          colors::Clear, 1, colors::White);
    }
}

std::shared_ptr<Skeleton> ArmatureUtils::create(const std::string& path) {
    // insert reports true only for a new path, so each file is added once. The armature is then
    // asked for by the bare file name: "a/boss.json" gives "boss".
    if (armatureMap.insert(path).second) armatures::addFile(path);
    return armatures::create(std::filesystem::path(path).stem());
}
