/*
 * Works out the current frame of a skeleton when it is needed, then draws it or answers questions
 * about it. `pose` starts from the setup values, lets each posing track overwrite what its
 * animation has keys for, and finally turns the bones' local poses into transforms. The results
 * stay in member vectors until the `posed_` flag is cleared, so every query and `draw` must call
 * `pose` before reading them.
 */
#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/graphics/renderer.h"
#include "engine/skeleton/skeleton.h"

namespace engine {
namespace {

// The last key that the time has reached; null before the first.
template <typename T>
const Key<T>* keyAt(const std::vector<Key<T>>& keys, float time) {
    // The search halves the range, so the keys must be sorted by time; the reader rejects others.
    // With keys at 0, 1 and 2 and a time of 1.5, `next` is the key at 2 and the result the one at
    // 1. Of keys at the same time the last wins.
    const auto next =
        std::ranges::partition_point(keys, [time](const Key<T>& key) { return hasReached(time, key.time); });
    return next == keys.begin() ? nullptr : &*(next - 1);
}

Vec2 between(Vec2 from, Vec2 to, float share) {
    return mix(from, to, share);
}

Color between(Color from, Color to, float share) {
    // The clamp keeps a share outside 0 to 1 from pushing a channel beyond the two key colors.
    return mix(from, to, std::clamp(share, 0.0f, 1.0f));
}

// Angles turn the shorter way round.
float between(float from, float to, float share) {
    // From 170 to -170 the plain turn is -340, which becomes 20, so the angle runs on to 190
    // instead of swinging back. A turn of exactly 180 keeps its direction.
    const float turn = to - from;
    return from + (std::abs(turn) <= 180 ? turn : std::remainder(turn, 360.0f)) * share;
}

template <typename T>
std::optional<T> valueAt(const Timeline<T>& timeline, float time) {
    const Key<T>* key = keyAt(timeline.keys, time);
    if (!key) return std::nullopt;
    // The last key holds its value, having no successor. Past this line the next key is strictly
    // later than this one, so the division is sound: keys at 1 and 3 with a time of 1.5 give the
    // curve 0.25.
    if (key == &timeline.keys.back() || time <= key->time) return key->value;
    const Key<T>* next = key + 1;
    return between(key->value, next->value, key->curve((time - key->time) / (next->time - key->time)));
}

Corners placed(const Attachment& region, const Transform& transform) {
    const std::vector<Vec2>& corners = region.vertices;
    return {transform * corners[0], transform * corners[1], transform * corners[2], transform * corners[3]};
}

bool isPicture(const Attachment* attachment) {
    return attachment && attachment->kind == Attachment::Kind::Region;
}

}  // namespace

void Skeleton::pose() {
    // The flag is set before the work, and a frame that is already posed costs only this test.
    if (std::exchange(posed_, true)) return;
    const auto& bones = data_->bones;
    bonePoses_.resize(bones.size());
    boneTransforms_.resize(bones.size());
    slotPoses_.resize(data_->slots.size());

    std::ranges::transform(bones, bonePoses_.begin(), &BoneData::setup);
    for (std::size_t slot = 0; slot < slotPoses_.size(); ++slot) {
        // Every slot is reset, so a track that stopped posing leaves no trace.
        slotPoses_[slot] = {restingAttachments_[slot], data_->slots[slot].color};
    }
    drawOrder_ = nullptr;
    for (const Track& track : tracks_) {
        // Tracks are laid on in index order. Where two have a value for the same property, the
        // higher track replaces the lower one's; they are not blended.
        if (!track.posing) continue;
        applyToBones(*track.cue.animation, track.time);
        applyToSlots(*track.cue.animation, track.time);
    }

    // The mirror acts as the parent of all root bones. Flipped in x, a root at (30, 10) ends up at
    // (-30, 10).
    const Transform mirror = Transform::from({}, 0, {flippedX_ ? -1 : 1, flippedY_ ? -1 : 1});
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        const BonePose& local = bonePoses_[bone];
        // A parent has a smaller index than its child, so its transform is already that of this
        // frame.
        const Transform& above = bones[bone].parent < 0 ? mirror : boneTransforms_[bones[bone].parent];
        // The sign changes because bones turn anticlockwise and `Transform::from` takes a node's
        // clockwise angle.
        boneTransforms_[bone] = above * Transform::from(local.position, -local.rotation, local.scale);
    }
}

void Skeleton::applyToBones(const Animation& animation, float time) {
    for (const auto& timeline : animation.rotations) {
        if (const auto angle = valueAt(timeline, time)) {
            // Keys are relative to the setup pose: a setup angle of 30 and a key of 15 give 45.
            // Adding to the current pose instead would pile up the tracks.
            bonePoses_[timeline.target].rotation = data_->bones[timeline.target].setup.rotation + *angle;
        }
    }
    for (const auto& timeline : animation.translations) {
        if (const auto offset = valueAt(timeline, time)) {
            bonePoses_[timeline.target].position = data_->bones[timeline.target].setup.position + *offset;
        }
    }
    for (const auto& timeline : animation.scales) {
        if (const auto factor = valueAt(timeline, time)) {
            const Vec2 setup = data_->bones[timeline.target].setup.scale;
            // Scale keys are factors: a setup scale of 2 and a key of 0.5 give 1.
            bonePoses_[timeline.target].scale = {setup.x * factor->x, setup.y * factor->y};
        }
    }
}

void Skeleton::applyToSlots(const Animation& animation, float time) {
    for (const auto& timeline : animation.colors) {
        // Unlike the bone values, a color key replaces the setup color outright.
        if (const auto color = valueAt(timeline, time)) slotPoses_[timeline.target].color = *color;
    }
    for (const auto& timeline : animation.attachments) {
        if (const auto* key = keyAt(timeline.keys, time)) {
            // Names are resolved here and not at load time, so one animation shows the pictures of
            // whichever skin is in use.
            slotPoses_[timeline.target].attachment = lookUp(timeline.target, key->value);
        }
    }
    // Points into the animation's own key, which `data_` keeps alive.
    if (const auto* key = keyAt(animation.drawOrders, time)) drawOrder_ = &key->value;
}

const Attachment* Skeleton::attachment(std::string_view slot) {
    const auto index = data_->findSlot(slot);
    if (!index) return nullptr;
    pose();
    return slotPoses_[*index].attachment;
}

std::optional<Vec2> Skeleton::bonePosition(std::string_view bone) {
    const auto index = data_->findBone(bone);
    if (!index) return std::nullopt;
    pose();
    return boneTransforms_[*index].origin;
}

std::optional<Transform> Skeleton::slotTransform(std::string_view slot) {
    const auto index = data_->findSlot(slot);
    if (!index) return std::nullopt;
    pose();
    return boneTransforms_[data_->slots[*index].bone];
}

std::optional<Vec2> Skeleton::slotPosition(std::string_view slot) {
    const auto transform = slotTransform(slot);
    return transform ? std::optional(transform->origin) : std::nullopt;
}

std::vector<Vec2> Skeleton::boundingBox(std::string_view slot) {
    const Attachment* box = attachment(slot);
    const auto bone = slotTransform(slot);
    // An unknown slot also ends here, as its attachment is null.
    if (!box || box->kind != Attachment::Kind::BoundingBox || !bone) return {};
    std::vector<Vec2> points = box->vertices;
    for (Vec2& point : points) point = *bone * point;
    return points;
}

Rect Skeleton::pictureBounds() {
    pose();
    std::vector<Vec2> points;
    for (std::size_t slot = 0; slot < slotPoses_.size(); ++slot) {
        // A slot faded to zero alpha counts as not shown.
        if (!isPicture(slotPoses_[slot].attachment) || slotPoses_[slot].color.a == 0) continue;
        const Corners corners = placed(*slotPoses_[slot].attachment, boneTransforms_[data_->slots[slot].bone]);
        points.insert(points.end(), corners.begin(), corners.end());
    }
    return boundsOf(points);
}

void Skeleton::draw(Renderer& renderer, const DrawState& state) {
    pose();
    for (std::size_t place = 0; place < slotPoses_.size(); ++place) {
        // The order maps places to slots: {2, 0, 1} draws slot 2 first. It must hold one entry per
        // slot.
        const std::size_t index = drawOrder_ ? (*drawOrder_)[place] : place;
        const auto& [picture, color] = slotPoses_[index];
        if (!isPicture(picture)) continue;
        const SlotData& slot = data_->slots[index];
        renderer.drawQuad(placed(*picture, state.transform * boneTransforms_[slot.bone]), picture->uvs,
                          {picture->texture.get(), picture->color * color * state.tint, shader().get(),
                           slot.additive ? Blend::Additive : Blend::Normal});
    }
}

}  // namespace engine
