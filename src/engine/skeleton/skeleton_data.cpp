/*
 * Finds the parts of a loaded skeleton by name, and loads the data with or without exceptions.
 * Bones, slots and skins are searched front to back, animations through an index. An absent name
 * gives nullopt or null, so the caller decides whether that is an error.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

#include "engine/files/asset_error.h"
#include "engine/skeleton/atlas.h"

namespace engine {
namespace {

template <typename Named>
std::optional<int> indexOf(const std::vector<Named>& list, std::string_view name) {
    // Of several equal names the first wins.
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) return std::nullopt;
    return static_cast<int>(found - list.begin());
}

}  // namespace

const Attachment* Skin::find(int slot, std::string_view attachment) const {
    // `slot` must be a valid index; the reader gives each skin one map per slot, even an empty
    // one.
    const auto found = slots[slot].find(attachment);
    return found == slots[slot].end() ? nullptr : &found->second;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& jsonFile, const std::string& atlasFile,
                                                       float scale) {
    return load(jsonFile, Atlas::load(atlasFile), scale);
}

std::shared_ptr<const SkeletonData> SkeletonData::create(const std::string& jsonFile, const std::string& atlasFile,
                                                         float scale) {
    const auto data = loadOrReport([&] { return load(jsonFile, atlasFile, scale); });
    // After a failed load the empty data stands in, so callers get no null pointer.
    return data ? data : std::make_shared<SkeletonData>();
}

std::optional<int> SkeletonData::findBone(std::string_view name) const {
    return indexOf(bones, name);
}

std::optional<int> SkeletonData::findSlot(std::string_view name) const {
    return indexOf(slots, name);
}

const Skin* SkeletonData::findSkin(std::string_view name) const {
    const auto index = indexOf(skins, name);
    return index ? &skins[*index] : nullptr;
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = animationIndex.find(name);
    return found == animationIndex.end() ? nullptr : &animations[found->second];
}

}  // namespace engine
