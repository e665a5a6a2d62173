/*
 * Turns a named piece of map scenery into an object with skeletons, a hit box and a stage, and
 * gives doors, fountains and cameras their own behaviour on each update. loadRes() picks the kind
 * from the name, loads the skeletons and starts Idle; it has to succeed before the first update(),
 * which takes the hit box from the first skeleton. Any kind can flinch, but only bins lose hit
 * points: at zero they explode, throw out their coins and become Finished when the animation
 * completes.
 */
#include "world/animation_object.h"

#include <algorithm>
#include <array>
#include <utility>

#include "characters/player.h"
#include "engine/contacts/body.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "foundation/globe.h"
#include "world/battle_state.h"
#include "world/drop.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

constexpr std::string_view kIdle = "1_idle";
constexpr std::string_view kHurt = "2_hurt";
constexpr std::string_view kExplosion = "3_explosion";
constexpr int kFountainFrames = framesOf(5);

SceneryKind kindNamed(std::string_view name) {
    struct Row {
        std::string_view name;
        SceneryKind kind;
    };
    static constexpr std::array<Row, 7> rows{{
        {"obj_common_trash_1", SceneryKind::Bin},
        {"obj_common_trash_2", SceneryKind::Bin},
        {"obj_tvstation_camera", SceneryKind::Camera},
        {"obj_tvstation_door", SceneryKind::Door},
        {"obj_market_smallshelf", SceneryKind::Shelf},
        {"obj_market_largeshelf", SceneryKind::Shelf},
        {"obj_park_spring", SceneryKind::Spring},
    }};
    // The whole name has to match. Any other name gives Unknown, on which loadRes() fails before
    // it has loaded anything.
    const auto* row = std::ranges::find(rows, name, &Row::name);
    return row == rows.end() ? SceneryKind::Unknown : row->kind;
}

}  // namespace

std::shared_ptr<AnimationObject> AnimationObject::create(const std::shared_ptr<Node>& layer) {
    auto scenery = std::make_shared<AnimationObject>(layer);
    scenery->createBody().group = BodyGroup::Targets;
    scenery->setName(std::string(ContactNodeName::Scenery));
    return scenery;
}

void AnimationObject::setContent(const MapContent& content, int coins, int hp) {
    storeStandingContent(content);
    dropCount = coins;
    hitPoints = hp;
    createDrawRect("AnimationObject", {});
}

bool AnimationObject::loadRes(const std::string& name) {
    sceneryKind = kindNamed(name);
    if (sceneryKind == SceneryKind::Unknown) {
        logWarning("There is no scenery named \"", name, "\"");
        return false;
    }
    // The camera is the one kind that update() turns toward the player with face(), so it is
    // loaded through loadViews() and not as a single skeleton.
    if (sceneryKind == SceneryKind::Camera) {
        loadViews(kElementFolder, name, 1);
    } else {
        addView(loadSkeleton(kElementFolder, name));
    }
    if (sceneryKind == SceneryKind::Spring) {
        particleTimer = kFountainFrames;
        startFountain(*currentSkeleton, 0);
    }
    // play() starts an animation on every view, so each one reports its end. Several reports of
    // one hurt animation do no more than set canReplayHurt again.
    for (const auto& skeleton : bodySkeletons) {
        skeleton->onComplete([this](int, const std::string& animation) { onAnimationComplete(animation); });
    }
    setStage(SceneryStage::Idle);
    return true;
}

void AnimationObject::updatePosition() {
    // Attachment is left alone during the explosion, because the end of that animation is what
    // brings the object to Finished.
    if (getStage() == SceneryStage::Exploding) return;
    // The position is the middle of the lower edge, hence the shift by half the width: at x 300, a
    // width of 100 covers 250 to 350.
    setAttached(isOnScreen(screenPosition() - Vec2{contentWidth / 2, 0}, {contentWidth, contentHeight}));
}

void AnimationObject::update(float /*dt*/) {
    switch (sceneryKind) {
        case SceneryKind::Door: updateDoor(); break;
        case SceneryKind::Spring: updateFountain(); break;
        case SceneryKind::Camera: face(directionToward(position(), BattleState::player->position())); break;
        default: break;
    }
    createPhysicsBody();
}

void AnimationObject::createPhysicsBody() {
    // The box is added on the first update; later calls only refresh its centre.
    if (!hasHitBox(kHurtBoxTag)) {
        addHitBox(*bodySkeletons.front(), {"beigongjikuang1", "beigongjikuang2", "beigongjikuang"}, kHurtBoxTag);
    }
    refreshHitBoxCenter();
}

void AnimationObject::setStage(SceneryStage next) {
    stage = toInt(next);
    switch (next) {
        case SceneryStage::Idle: play(kIdle, true); break;
        case SceneryStage::Hit:
            // The flag is spent here and given back when the hurt animation completes, so quick
            // hits in a row do not start it over each time.
            if (std::exchange(canReplayHurt, false)) play(kHurt, false);
            break;
        case SceneryStage::Exploding:
            Globe::playEffect(Sound::Broken);
            play(kExplosion, false);
            Drop::throwOut(*this, DropKind::Coin, dropCount);
            break;
        case SceneryStage::Finished: break;
    }
}

void AnimationObject::flinch() {
    // Without this check a late hit would overwrite the Exploding or Finished stage with Hit.
    if (!isBroken()) setStage(SceneryStage::Hit);
}

void AnimationObject::updateHp(int damage) {
    // A bin that is already broken is left out, so that further hits do not set off the explosion
    // and its coins again.
    if (sceneryKind != SceneryKind::Bin || isBroken()) return;
    // Held at 0 so that the test below also catches a hit larger than what is left: 3 points less
    // 5 damage gives 0, not -2.
    hitPoints = std::max(hitPoints - damage, 0);
    if (hitPoints == 0) setStage(SceneryStage::Exploding);
}

void AnimationObject::play(std::string_view animation, bool loop) {
    for (const auto& skeleton : bodySkeletons) replay(*skeleton, animation, loop);
}

void AnimationObject::onAnimationComplete(std::string_view animation) {
    if (animation == kExplosion) setStage(SceneryStage::Finished);
    if (animation == kHurt) canReplayHurt = true;
}

void AnimationObject::updateDoor() {
    const Player& hero = *BattleState::player;
    // Nothing has changed while both sides agree: the feet are inside and the door is open, or
    // they are outside and it is shut. The sound and the animation therefore start once per
    // change, not on every frame.
    if (logicRect.intersects(hero.collisionRects[Figure::kFeet]) == isOpen) return;
    isOpen = !isOpen;
    Globe::playEffect(Sound::Door);
    if (!isOpen) return play(kIdle, false);
    const bool fromAbove = hero.y() > y();
    // The door opens one way for a player with the larger y and the other way for the rest. The
    // animation queued behind it has to belong to the same side, or the door would jump to the
    // other pose.
    play(fromAbove ? "3_open2" : "2_open1", false);
    currentSkeleton->queue(fromAbove ? "5_idle_open2" : "4_idle_open1", false);
}

void AnimationObject::updateFountain() {
    // While the timer runs, a missing fountain is started and a present one is left alone. The
    // frame that finds the timer at 0 removes the fountain and sets the timer anew, and the
    // following frame starts the next one.
    if (particleTimer > 0) {
        --particleTimer;
        if (!particles) startFountain(*this, 10);
    } else {
        particleTimer = kFountainFrames;
        // Clearing the member is what lets the next call see that a new fountain is due.
        std::exchange(particles, nullptr)->removeFromParent();
    }
}

void AnimationObject::startFountain(Node& holder, int z) {
    auto fountain = ParticleSystem::create("gameScene/elements/obj_park_spring_lizi.plist");
    fountain->setDuration(2);
    fountain->setFollow(ParticleSystem::Follow::Parent);
    particles = holder.add(fountain, {.z = z, .at = {0, 600}});
}
