#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/skeleton/animation.h"

namespace engine {

class Atlas;
class Texture;

// A bone's place within its parent. Unlike a node's, its rotation is anticlockwise.
struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct BoneData {
    std::string name;
    int parent = -1;  // always an earlier bone
    BonePose setup;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string setupAttachment;
    Color color;
    bool additive = false;
};

// What a slot can hold: a picture, or an unseen polygon for the game to use.
struct Attachment {
    enum class Kind { Region, BoundingBox };

    Kind kind = Kind::Region;
    std::string name;
    std::vector<Vec2> vertices;  // in the bone's coordinates; a region's run anticlockwise from its lower left
    std::array<Vec2, 4> uvs;
    std::shared_ptr<Texture> texture;
    Color color;
};

struct Skin {
    using Attachments = std::map<std::string, Attachment, std::less<>>;

    std::string name;
    std::vector<Attachments> slots;  // by slot index, then by the name that the slot asks for

    const Attachment* find(int slot, std::string_view attachment) const;
};

// Everything that a skeleton's two files say. It never changes, and any number of nodes share it.
struct SkeletonData {
    // Reads JSON in the Spine 3.8 layout, multiplying every length by `scale`. Throws AssetError.
    static std::shared_ptr<const SkeletonData> load(const std::string& jsonFile, const Atlas& atlas, float scale);
    static std::shared_ptr<const SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile,
                                                    float scale);
    // As `load`, but a faulty file is reported and gives data without bones.
    static std::shared_ptr<const SkeletonData> create(const std::string& jsonFile, const std::string& atlasFile,
                                                      float scale);

    std::optional<int> findBone(std::string_view name) const;
    std::optional<int> findSlot(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;

    std::string file;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    const Skin* defaultSkin = nullptr;
    std::vector<Animation> animations;  // in the file's order
    std::map<std::string, std::size_t, std::less<>> animationIndex;
};

}  // namespace engine
