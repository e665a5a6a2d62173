#pragma once

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

// An animated figure. Its pose is the setup pose with the animation of each track laid over it, so nothing of an
// earlier animation lingers. It is posed only when it is drawn or asked, which makes hidden skeletons nearly free.
//
// An animation, skin or attachment name that the data lacks is reported as an asset error and changes nothing.
class Skeleton : public Node {
public:
    // A listener may start other animations, replace listeners or remove the skeleton.
    using AnimationListener = std::function<void(int track, const std::string& animation)>;
    using EventListener = std::function<void(int track, const AnimationEvent& event)>;

    static std::shared_ptr<Skeleton> create(const std::string& jsonFile, const std::string& atlasFile, float scale = 1);

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    // Starts the animation from its beginning and drops what was queued. A one-shot animation holds its last frame.
    void play(std::string_view animation, bool loop, int track = 0);
    // Starts it when the one before it has reached its end, or the end of its loop; at once on an idle track.
    void queue(std::string_view animation, bool loop, int track = 0);
    // The track plays nothing any more; its last frame stays until `setToSetupPose` or the next animation.
    void clearTrack(int track = 0);
    void clearTracks();

    // Of the track's current animation, which a finished one-shot animation still is; empty when there is none.
    const std::string& animationName(int track = 0) const;
    // False on an idle track and after a one-shot animation has ended.
    bool isPlaying(int track = 0) const;
    // Seconds since the animation, or its current loop, began.
    float animationTime(int track = 0) const;

    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }
    // On at first. Switch it off to call `advance` yourself.
    void setSelfAdvancing(bool on) { setAnimating(on); }
    void advance(float dt);

    void onStart(AnimationListener listener) { startListener_ = std::move(listener); }
    // At the end of a one-shot animation and of every loop, while that animation is still the current one.
    void onComplete(AnimationListener listener) { completeListener_ = std::move(listener); }
    void onEvent(EventListener listener) { eventListener_ = std::move(listener); }

    // Mirrors the bones about the origin; children are not affected.
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);

    // Attachments are looked up in the skin and then in the default skin; an empty name leaves only the default one.
    // Every slot takes its setup attachment again.
    bool setSkin(std::string_view name);
    // Null while there is only the default skin.
    const Skin* skin() const { return skin_; }
    // Undoes `setAttachment` and forgets the last frames of animations that have ended.
    void setToSetupPose();

    // What the slot holds while no animation says otherwise; an empty name or null empties it.
    bool setAttachment(std::string_view slot, std::string_view attachment);
    void setAttachment(int slot, const Attachment* attachment);

    // These answer for the current frame, in the skeleton node's coordinates, flips included. An unknown name gives
    // nothing and is no error, so that callers can try several.
    const Attachment* attachment(std::string_view slot);
    std::optional<Vec2> bonePosition(std::string_view bone);
    // Of the slot's bone.
    std::optional<Vec2> slotPosition(std::string_view slot);
    std::optional<Transform> slotTransform(std::string_view slot);
    // Empty unless the slot holds a bounding box.
    std::vector<Vec2> boundingBox(std::string_view slot);
    // Around every picture that is shown.
    Rect pictureBounds();

protected:
    void animate(float dt) override { advance(dt); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Cue {
        const Animation* animation = nullptr;
        bool loop = false;
    };
    struct Track {
        enum class State { Playing, Ended, Cleared };

        Cue cue;
        State state = State::Cleared;
        bool posing = false;
        float time = 0;
        std::size_t nextEvent = 0;
        unsigned changes = 0;  // tells whether a listener has put something else on the track
        std::vector<Cue> waiting;
    };
    struct SlotPose {
        const Attachment* attachment = nullptr;
        Color color;
    };

    const Animation* requireAnimation(std::string_view name) const;
    void reportMissing(std::string_view kind, std::string_view name) const;
    Track& trackAt(int track);
    const Track* findTrack(int track) const;
    void begin(int track, Cue cue);
    void advanceTrack(int track, float dt);
    bool fireEvents(int track, float until);
    const Attachment* lookUp(int slot, std::string_view name) const;
    void resetAttachments();
    void pose();
    void applyToBones(const Animation& animation, float time);
    void applyToSlots(const Animation& animation, float time);

    std::shared_ptr<const SkeletonData> data_;
    const Skin* skin_ = nullptr;
    std::vector<Track> tracks_;
    std::vector<const Attachment*> restingAttachments_;
    AnimationListener startListener_;
    AnimationListener completeListener_;
    EventListener eventListener_;
    float timeScale_ = 1;
    bool flippedX_ = false;
    bool flippedY_ = false;

    bool posed_ = false;
    std::vector<BonePose> bonePoses_;
    std::vector<Transform> boneTransforms_;
    std::vector<SlotPose> slotPoses_;
    const std::vector<int>* drawOrder_ = nullptr;  // null is the setup order
};

}  // namespace engine
