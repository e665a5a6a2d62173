/*
 * Keeps one map of skeleton data by name for the whole program, which addFile fills and from which
 * create makes skeletons that share the data.
 */
#include "engine/skeleton/armatures.h"

#include <filesystem>

#include "engine/files/asset_error.h"

namespace engine::armatures {
namespace {

std::map<std::string, std::shared_ptr<const SkeletonData>> registered;

}  // namespace

void addFile(const std::string& file) {
    std::filesystem::path path(file);
    const std::string name = path.stem();
    // "a/hero.json" gives the name "hero" and the atlas "a/hero.atlas". A later file with the same
    // base name replaces the earlier entry, even from another folder.
    registered[name] = SkeletonData::create(file, path.replace_extension(".atlas"), 1);
}

std::shared_ptr<Skeleton> create(const std::string& name) {
    const auto found = registered.find(name);
    if (found != registered.end()) return std::make_shared<Skeleton>(found->second);
    reportAssetError({name, "no armature of this name has been registered"});
    return std::make_shared<Skeleton>(std::make_shared<SkeletonData>());
}

void clear() {
    registered.clear();
}

}  // namespace engine::armatures
