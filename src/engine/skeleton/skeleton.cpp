/*
 * Plays animations on numbered tracks, tells listeners about starts, events and completions, and
 * keeps the attachment that each slot rests on. play and queue put a cue on a track through begin;
 * advance then moves its time, fires the events that are due, and at the end loops, stops or
 * begins the next waiting cue. Listeners may call back into all of this, so begin and clearTrack
 * raise the track's change count, which tells the code after a listener call whether the track is
 * still its own.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/files/asset_error.h"

namespace engine {
namespace {

// Takes a copy, since a listener may replace itself.
template <typename Listener, typename Detail>
void tell(const Listener& listener, int track, const Detail& detail) {
    if (listener) Listener(listener).operator()(track, detail);
}

}  // namespace

std::shared_ptr<Skeleton> Skeleton::create(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    return std::make_shared<Skeleton>(SkeletonData::create(jsonFile, atlasFile, scale));
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    resetAttachments();
    setAnimating(true);
}

void Skeleton::reportMissing(std::string_view kind, std::string_view name) const {
    // Data without bones stands for a file that has already been reported.
    if (!data_->bones.empty()) reportAssetError({data_->file, concat("there is no ", kind, " \"", name, '"')});
}

const Animation* Skeleton::requireAnimation(std::string_view name) const {
    const Animation* animation = data_->findAnimation(name);
    if (!animation) reportMissing("animation", name);
    return animation;
}

Skeleton::Track& Skeleton::trackAt(int track) {
    // Asking for track 2 of an empty list makes tracks 0 to 2. Growing may move the tracks, so
    // references taken earlier no longer hold.
    if (track >= std::ssize(tracks_)) tracks_.resize(track + 1);
    return tracks_[track];
}

const Skeleton::Track* Skeleton::findTrack(int track) const {
    // A cleared track counts as absent, while an ended one still gives its name and time.
    return track < std::ssize(tracks_) && tracks_[track].state != Track::State::Cleared ? &tracks_[track] : nullptr;
}

void Skeleton::play(std::string_view animation, bool loop, int track) {
    const Animation* found = requireAnimation(animation);
    if (!found) return;
    // Emptied before begin, so that whatever the start listener queues is kept.
    trackAt(track).waiting.clear();
    begin(track, {found, loop});
}

void Skeleton::queue(std::string_view animation, bool loop, int track) {
    const Animation* found = requireAnimation(animation);
    if (!found) return;
    // An ended track can still have cues waiting while its complete listener runs; a new cue then
    // goes behind them instead of jumping ahead.
    if (isPlaying(track) || !trackAt(track).waiting.empty()) {
        tracks_[track].waiting.push_back({found, loop});
    } else {
        begin(track, {found, loop});
    }
}

void Skeleton::begin(int track, Cue cue) {
    Track& started = trackAt(track);
    started.cue = cue;
    started.state = Track::State::Playing;
    started.posing = true;
    started.time = 0;
    started.nextEvent = 0;
    ++started.changes;
    posed_ = false;
    // Comes last, since the listener may add tracks and leave the reference above dangling.
    tell(startListener_, track, cue.animation->name);
}

void Skeleton::clearTrack(int track) {
    Track& cleared = trackAt(track);
    cleared.state = Track::State::Cleared;
    cleared.waiting.clear();
    ++cleared.changes;
}

void Skeleton::clearTracks() {
    for (int track = 0; track < std::ssize(tracks_); ++track) clearTrack(track);
}

const std::string& Skeleton::animationName(int track) const {
    // Static, because the caller gets a reference that has to outlive this call.
    static const std::string none;
    const Track* found = findTrack(track);
    return found ? found->cue.animation->name : none;
}

bool Skeleton::isPlaying(int track) const {
    const Track* found = findTrack(track);
    return found && found->state == Track::State::Playing;
}

float Skeleton::animationTime(int track) const {
    const Track* found = findTrack(track);
    return found ? found->time : 0;
}

void Skeleton::advance(float dt) {
    // Keeps the skeleton alive if a listener drops the last reference to it. For one that no
    // shared_ptr owns, this is null and does no harm.
    const auto keptForListeners = weak_from_this().lock();
    for (int track = 0; track < std::ssize(tracks_); ++track) {
        if (isPlaying(track)) advanceTrack(track, dt * timeScale_);
    }
}

// Listeners may add tracks and so move them; no reference to one is kept across a call.
void Skeleton::advanceTrack(int track, float dt) {
    // Copied, as listeners may replace the cue or move the track.
    const auto [animation, loop] = tracks_[track].cue;
    const unsigned changes = tracks_[track].changes;
    const float time = tracks_[track].time + dt;
    tracks_[track].time = std::min(time, animation->duration);
    posed_ = false;
    // Events get the time before it is cut to the duration, and they all come before the
    // completion.
    if (!fireEvents(track, time) || !hasReached(time, animation->duration)) return;

    // A loop gives way to a waiting cue at the end of a pass. This is settled before the listener
    // is told, so a cue that it queues on a loop waits for the next pass to end.
    const bool goesOn = loop && tracks_[track].waiting.empty();
    if (goesOn) {
        const float beyond = std::max(time - animation->duration, 0.0f);
        // With a duration of 1 and a time of 2.3, 1.3 lies beyond and the new pass starts at 0.3;
        // completion is told once for the whole step. A duration of zero must not reach fmod,
        // which would give NaN.
        tracks_[track].time = animation->duration > 0 ? std::fmod(beyond, animation->duration) : 0;
        tracks_[track].nextEvent = 0;
    } else {
        tracks_[track].time = animation->duration;
        // Set before the listener is told, so that its call to queue begins at once if nothing is
        // waiting.
        tracks_[track].state = Track::State::Ended;
    }
    tell(completeListener_, track, animation->name);

    std::vector<Cue>& waiting = tracks_[track].waiting;
    // If the listener has begun or cleared something on this track, its choice stands and no
    // waiting cue is taken.
    if (goesOn || tracks_[track].changes != changes || waiting.empty()) return;
    // Copied before the erase, which destroys the original.
    const Cue next = waiting.front();
    waiting.erase(waiting.begin());
    begin(track, next);
}

// False when a listener has taken the animation off the track.
bool Skeleton::fireEvents(int track, float until) {
    const unsigned changes = tracks_[track].changes;
    // Refers to the animation and not to the track, so it holds even when the tracks move.
    const auto& events = tracks_[track].cue.animation->events;
    while (tracks_[track].nextEvent < events.size() && hasReached(until, events[tracks_[track].nextEvent].time)) {
        // The index goes up before the listener runs, so a restart from within it can set the
        // index back to 0 undisturbed.
        tell(eventListener_, track, events[tracks_[track].nextEvent++].value);
        if (tracks_[track].changes != changes) return false;
    }
    return true;
}

void Skeleton::setFlippedX(bool flipped) {
    posed_ = posed_ && flipped == flippedX_;
    flippedX_ = flipped;
}

void Skeleton::setFlippedY(bool flipped) {
    posed_ = posed_ && flipped == flippedY_;
    flippedY_ = flipped;
}

bool Skeleton::setSkin(std::string_view name) {
    const Skin* found = data_->findSkin(name);
    // An empty name takes the skin off and leaves the default skin. An unknown one is reported and
    // changes nothing.
    if (!found && !name.empty()) {
        reportMissing("skin", name);
        return false;
    }
    skin_ = found;
    resetAttachments();
    return true;
}

void Skeleton::setToSetupPose() {
    // Tracks that have ended or been cleared lose the flag until begin sets it again. Attachments
    // set by hand also give way to those of the setup.
    for (Track& track : tracks_) track.posing = track.state == Track::State::Playing;
    resetAttachments();
}

const Attachment* Skeleton::lookUp(int slot, std::string_view name) const {
    if (name.empty()) return nullptr;
    const Attachment* found = skin_ ? skin_->find(slot, name) : nullptr;
    // The chosen skin comes first, and the default skin fills in what it lacks.
    return found || !data_->defaultSkin ? found : data_->defaultSkin->find(slot, name);
}

void Skeleton::resetAttachments() {
    restingAttachments_.resize(data_->slots.size());
    for (int slot = 0; slot < std::ssize(data_->slots); ++slot) {
        restingAttachments_[slot] = lookUp(slot, data_->slots[slot].setupAttachment);
    }
    posed_ = false;
}

bool Skeleton::setAttachment(std::string_view slot, std::string_view attachment) {
    const auto index = data_->findSlot(slot);
    const Attachment* found = index ? lookUp(*index, attachment) : nullptr;
    // An empty attachment name is no error: it finds nothing and so empties the slot.
    if (!index || (!found && !attachment.empty())) {
        reportMissing("attachment", concat(slot, '/', attachment));
        return false;
    }
    setAttachment(*index, found);
    return true;
}

void Skeleton::setAttachment(int slot, const Attachment* attachment) {
    // at() throws for a slot outside the list, where plain indexing would write past it.
    restingAttachments_.at(slot) = attachment;
    posed_ = false;
}

}  // namespace engine
