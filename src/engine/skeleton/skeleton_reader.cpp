/*
 * Turns a skeleton's JSON text into SkeletonData, refusing whatever the engine cannot pose. `load`
 * parses the file and hands the root to a Reader, which fills the data in the order bones, slots,
 * skins, animations, because each step looks up names that an earlier one stored. Names become
 * indices on the way, and lengths are scaled once here, so posing needs neither name searches for
 * bones and slots nor the scale. An unknown name or an unsupported feature stops the whole load.
 */
#include <algorithm>

#include "engine/files/json.h"
#include "engine/files/parsing.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {
namespace {

[[noreturn]] void unsupported(std::string_view kind, std::string_view name) {
    malformed("the ", kind, " \"", name, "\" is not supported");
}

Color colorOf(const Json& json) {
    // A missing color is opaque white, which leaves a product of colors unchanged.
    return parseColor(json["color"].string("ffffffff"));
}

Curve curveOf(const Json& key) {
    const Json curve = key["curve"];
    if (!curve) return {};
    // Any word other than "stepped" counts as linear.
    if (curve.isString()) return {curve.string() == "stepped" ? Curve::Kind::Stepped : Curve::Kind::Linear, {}, {}};
    // A number under "curve" is itself the first coordinate of the first control point; the other
    // three have keys of their own. The second point defaults to (1, 1), the end of the curve.
    return {Curve::Kind::Bezier, {curve.number(), key["c2"].number()}, {key["c3"].number(1), key["c4"].number(1)}};
}

// Reads the keys of one timeline, and lengthens the animation to hold them.
template <typename ValueOf>
auto keysOf(const Json& list, Animation& animation, ValueOf valueOf) {
    // The callback's return type decides the type of key; `list` serves only as a sample argument
    // and is not evaluated.
    std::vector<Key<decltype(valueOf(list))>> keys;
    for (const Json& key : list.elements()) {
        const float time = key["time"].number();
        // `keyAt` relies on this order. Times of 0, 0.5 and 0.5 pass, 0.5 followed by 0.4 does
        // not, and neither does a negative first time.
        if (time < (keys.empty() ? 0 : keys.back().time))
            malformed("the keys of \"", animation.name, "\" are out of order");
        keys.push_back({time, valueOf(key), curveOf(key)});
        // The longest timeline decides: rotations that end at 1.2 and an event at 1.5 give a
        // duration of 1.5.
        animation.duration = std::max(animation.duration, time);
    }
    return keys;
}

// Fills a SkeletonData from a document.
class Reader {
public:
    Reader(SkeletonData& data, const Atlas& atlas, float scale) : data_(data), atlas_(atlas), scale_(scale) {}

    void read(const Json& root) {
        for (const char* constraint : {"ik", "transform", "path"}) {
            // A skeleton that needs constraints would move wrongly without them, so it is refused;
            // an empty list does no harm.
            if (!root[constraint].elements().empty()) unsupported("constraint", constraint);
        }
        for (const Json& bone : root["bones"].elements()) readBone(bone);
        if (data_.bones.empty()) malformed("there are no bones");
        for (const Json& slot : root["slots"].elements()) readSlot(slot);
        for (const Json& skin : root["skins"].elements()) readSkin(skin);
        // This points into the vector, so it must wait until the last skin is in, as adding
        // another could move them all. It is null when no skin has that name.
        data_.defaultSkin = data_.findSkin("default");
        for (const auto& [name, animation] : root["animations"].members()) {
            // Taken before the push, the size is the index that the new animation will get.
            data_.animationIndex[std::string(name)] = data_.animations.size();
            data_.animations.push_back(readAnimation(name, animation, root["events"]));
        }
    }

private:
    int boneNamed(std::string_view name) const {
        const auto index = data_.findBone(name);
        if (!index) malformed("there is no bone \"", name, '"');
        return *index;
    }

    int slotNamed(std::string_view name) const {
        const auto index = data_.findSlot(name);
        if (!index) malformed("there is no slot \"", name, '"');
        return *index;
    }

    // Only lengths take the scale; angles and scale factors are used as they are.
    Vec2 positionOf(const Json& json) const { return Vec2{json["x"].number(), json["y"].number()} * scale_; }

    BonePose poseOf(const Json& json) const {
        return {positionOf(json), json["rotation"].number(), {json["scaleX"].number(1), json["scaleY"].number(1)}};
    }

    void readBone(const Json& bone) {
        if (bone["shearX"].number() != 0 || bone["shearY"].number() != 0) unsupported("bone property", "shear");
        if (bone["transform"].string("normal") != "normal") unsupported("bone transform", bone["transform"].string());
        // Only bones already read can be found, so a parent's index is smaller than its child's.
        // `Skeleton::pose` needs that to finish in one pass.
        const int parent = bone["parent"] ? boneNamed(bone["parent"].string()) : -1;
        data_.bones.push_back({std::string(bone["name"].string()), parent, poseOf(bone)});
    }

    void readSlot(const Json& slot) {
        const std::string_view blend = slot["blend"].string("normal");
        if (blend != "normal" && blend != "additive") unsupported("blend mode", blend);
        data_.slots.push_back({std::string(slot["name"].string()), boneNamed(slot["bone"].string()),
                               std::string(slot["attachment"].string("")), colorOf(slot), blend == "additive"});
    }

    void readSkin(const Json& json) {
        // One map for each slot, filled or not, so that any slot index is valid in `Skin::find`.
        // All slots must therefore have been read.
        Skin skin{std::string(json["name"].string()), std::vector<Skin::Attachments>(data_.slots.size())};
        for (const auto& [slot, attachments] : json["attachments"].members()) {
            for (const auto& [key, attachment] : attachments.members()) {
                // The key is the name that slots and animations ask for; the attachment's own name
                // may differ.
                skin.slots[slotNamed(slot)][std::string(key)] = readAttachment(key, attachment);
            }
        }
        data_.skins.push_back(std::move(skin));
    }

    Attachment readAttachment(std::string_view key, const Json& json) const {
        Attachment attachment;
        // The name falls back to the key, and a region's path in turn falls back to the name.
        attachment.name = json["name"].string(key);
        const std::string_view type = json["type"].string("region");
        if (type == "region") {
            readRegion(json, attachment);
        } else if (type == "boundingbox") {
            readBoundingBox(json, attachment);
        } else {
            unsupported("attachment type", type);
        }
        return attachment;
    }

    void readRegion(const Json& json, Attachment& attachment) const {
        const std::string path(json["path"].string(attachment.name));
        const Atlas::Region* region = atlas_.find(path);
        if (!region) malformed("the picture \"", path, "\" is not in ", atlas_.file());

        // The attachment's size is that of the untrimmed picture, whatever its resolution on the page.
        const Size original = region->original;
        BonePose pose = poseOf(json);
        // Converts page pixels to the wanted size. An untrimmed width of 100, a "width" of 200 and
        // a scale of 0.5 give a factor of 200 * 0.5 / 100 = 1. The position is already scaled by
        // `poseOf`.
        pose.scale.x *= json["width"].number(original.width) * scale_ / original.width;
        pose.scale.y *= json["height"].number(original.height) * scale_ / original.height;
        // Puts the trimmed part where it lay in the full picture, with that picture's center at
        // the origin. For an original of 100 by 80 and an offset of (10, 20) it starts at (-40,
        // -20).
        const Rect kept = region->area.movedTo(region->offset - Vec2{original.width, original.height} / 2);
        // The corners are fixed in the bone's coordinates here, so posing only has to apply the
        // bone's transform.
        const Corners corners = cornersOf(kept, Transform::from(pose.position, -pose.rotation, pose.scale));
        attachment.vertices.assign(corners.begin(), corners.end());

        Rect area = region->area;
        // The region's area has the upright size, but a rotated one lies on its side on the page:
        // 40 by 100 covers 100 by 40 there.
        if (region->rotated) std::swap(area.width, area.height);
        attachment.uvs = uvsOf(area, region->page->size());
        // Shifts the texture corners by one place, which turns the picture upright again without
        // touching its vertices.
        if (region->rotated) std::ranges::rotate(attachment.uvs, attachment.uvs.begin() + 1);
        attachment.texture = region->page;
        attachment.color = colorOf(json);
    }

    void readBoundingBox(const Json& json, Attachment& attachment) const {
        attachment.kind = Attachment::Kind::BoundingBox;
        const std::vector<Json> numbers = json["vertices"].elements();
        const int count = json["vertexCount"].integer(static_cast<int>(numbers.size() / 2));
        // A plain polygon has two numbers per point. Weighted points would need more, so they fail
        // the comparison, and so does an odd count: 7 numbers give 3 points, but 6 is not 7.
        if (count < 3 || std::ssize(numbers) != 2L * count) {
            malformed("the bounding box \"", attachment.name, "\" must be three or more unweighted points");
        }
        for (std::size_t i = 0; i < numbers.size(); i += 2) {
            attachment.vertices.push_back(Vec2{numbers[i].number(), numbers[i + 1].number()} * scale_);
        }
    }

    Animation readAnimation(std::string_view name, const Json& json, const Json& eventDefaults) const {
        Animation animation;
        animation.name = name;
        for (const auto& [kind, content] : json.members()) {
            if (kind == "bones") {
                for (const auto& [bone, timelines] : content.members())
                    readBoneKeys(boneNamed(bone), timelines, animation);
            } else if (kind == "slots") {
                for (const auto& [slot, timelines] : content.members())
                    readSlotKeys(slotNamed(slot), timelines, animation);
            } else if (kind == "drawOrder" || kind == "draworder") {
                animation.drawOrders = keysOf(content, animation, [&](const Json& key) { return drawOrderOf(key); });
            } else if (kind == "events") {
                animation.events =
                    keysOf(content, animation, [&](const Json& key) { return eventOf(key, eventDefaults); });
            } else {
                unsupported("timeline", kind);
            }
        }
        return animation;
    }

    void readBoneKeys(int bone, const Json& timelines, Animation& animation) const {
        const auto angle = [](const Json& key) { return key["angle"].number(); };
        const auto position = [this](const Json& key) { return positionOf(key); };
        // A missing factor is 1, as it multiplies the setup scale.
        const auto scale = [](const Json& key) { return Vec2{key["x"].number(1), key["y"].number(1)}; };
        for (const auto& [kind, keys] : timelines.members()) {
            if (kind == "rotate") {
                animation.rotations.push_back({bone, keysOf(keys, animation, angle)});
            } else if (kind == "translate") {
                animation.translations.push_back({bone, keysOf(keys, animation, position)});
            } else if (kind == "scale") {
                animation.scales.push_back({bone, keysOf(keys, animation, scale)});
            } else {
                unsupported("timeline", kind);
            }
        }
    }

    static void readSlotKeys(int slot, const Json& timelines, Animation& animation) {
        // A key without a name yields an empty one.
        const auto name = [](const Json& key) { return std::string(key["name"].string("")); };
        for (const auto& [kind, keys] : timelines.members()) {
            if (kind == "color") {
                animation.colors.push_back({slot, keysOf(keys, animation, colorOf)});
            } else if (kind == "attachment") {
                animation.attachments.push_back({slot, keysOf(keys, animation, name)});
            } else {
                unsupported("timeline", kind);
            }
        }
    }

    // The key moves some slots by an offset; the others fill the remaining places in their setup order.
    std::vector<int> drawOrderOf(const Json& key) const {
        constexpr int Free = -1;
        // Place by place, the slot to be drawn there. With four slots and slot 3 moved by -2, slot
        // 3 takes place 1 and the others fill 0, 2 and 3, giving {0, 3, 1, 2}.
        std::vector<int> order(data_.slots.size(), Free);
        std::vector<bool> moved(order.size());
        for (const Json& move : key["offsets"].elements()) {
            const int slot = slotNamed(move["slot"].string());
            const int place = slot + move["offset"].integer();
            // Refuses a place outside the list, a place already taken and a slot moved twice. This
            // keeps the order a permutation, with as many free places as unmoved slots.
            if (place < 0 || place >= std::ssize(order) || order[place] != Free || moved[slot]) {
                malformed("a draw order has no place for \"", data_.slots[slot].name, '"');
            }
            order[place] = slot;
            moved[slot] = true;
        }
        auto place = order.begin();
        for (int slot = 0; slot < std::ssize(order); ++slot) {
            if (moved[slot]) continue;
            // The search goes on from the last place filled, since none before it is free. It
            // cannot run off the end, because each unmoved slot has a free place left.
            place = std::find(place, order.end(), Free);
            *place = slot;
        }
        return order;
    }

    static AnimationEvent eventOf(const Json& key, const Json& eventDefaults) {
        const std::string_view name = key["name"].string();
        const Json defaults = eventDefaults[name];
        // Each value comes from the key if it has one, else from the event's definition: a key
        // with an "int" of 5 beats a default of 2.
        return {std::string(name), key["int"].integer(defaults["int"].integer()),
                key["float"].number(defaults["float"].number()),
                std::string(key["string"].string(defaults["string"].string("")))};
    }

    // Both references must outlive the reader, which `load` ensures by using it within one
    // expression.
    SkeletonData& data_;
    const Atlas& atlas_;
    float scale_;
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& jsonFile, const Atlas& atlas, float scale) {
    return parseFile(jsonFile, [&](std::string text) {
        auto data = std::make_shared<SkeletonData>();
        data->file = jsonFile;
        // The document is a temporary that lasts until `read` returns, so names are copied into
        // strings and no view of them is kept.
        Reader(*data, atlas, scale).read(JsonDocument(std::move(text)).root());
        return data;
    });
}

}  // namespace engine
