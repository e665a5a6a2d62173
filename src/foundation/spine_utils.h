#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/contacts/body.h"
#include "engine/skeleton/skeleton.h"

namespace engine {
class DrawNode;
}

// The skeleton node of every animated thing. It loads each skeleton's files once, swaps single parts for those of
// another skin, and turns bounding boxes into contact shapes.
class SpineUtils : public engine::Skeleton {
public:
    using Skeleton::Skeleton;

    // Nodes of one key share their data, so the scale of the first one holds for all.
    static std::shared_ptr<SpineUtils> create(const std::string& key, const std::string& jsonFile,
                                              const std::string& atlasFile, float scale);
    // From path.json and path.atlas, with the path as the key.
    static std::shared_ptr<SpineUtils> create(const std::string& path, float scale = 1) {
        return create(path, path + ".json", path + ".atlas", scale);
    }

    // These three leave the cache alone.
    static std::shared_ptr<SpineUtils> createWithFile(const std::string& jsonFile, const std::string& atlasFile,
                                                      float scale);
    static std::shared_ptr<SpineUtils> createWithFile(const std::string& jsonFile, const engine::Atlas& atlas,
                                                      float scale);
    static std::shared_ptr<SpineUtils> createWithData(std::shared_ptr<const engine::SkeletonData> data) {
        return std::make_shared<SpineUtils>(std::move(data));
    }

    // Nodes that exist keep their data.
    static void clear() { spineMap.clear(); }
    static void clearWithName(const std::string& key) { spineMap.erase(key); }

    // Puts on the slot what the named skin has for it, if it has anything. False for an unknown skin or slot, and for
    // a slot that the current skin does not fill.
    bool replacementParts(const std::string& skinName, const std::string& slotName);

    // The polygon of the bounding box that the slot holds in this frame; null when it holds none.
    std::shared_ptr<engine::Shape> getPhysicsShapeBySlotName(const std::string& slotName,
                                                             const engine::ShapeFilter& filter = {});
    // The same box's corners, with the node's scale applied.
    std::vector<engine::Vec2> getBoundingBoxPoints(const std::string& slotName);
    // Outlines the rectangle around each bounding box.
    void drawBoundingBox(engine::DrawNode& canvas, const engine::Transform& transform);

    std::string getCurrentAnimationName(int track = 0) const { return animationName(track); }

private:
    static inline std::map<std::string, std::shared_ptr<const engine::SkeletonData>> spineMap;
};

// Loads skeletons as armatures, registering each file on its first use.
class ArmatureUtils {
public:
    static std::shared_ptr<engine::Skeleton> create(const std::string& path);

private:
    static inline std::set<std::string> armatureMap;
};
