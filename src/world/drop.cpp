/*
 * Throws pick-ups out of a source and runs them until they are taken or vanish. throwOut makes
 * each drop, loads it, sets it popping and enlists it in the battle; update then drives it frame
 * by frame. Arcs are stepped through stepClearOfWalls, so walls stop a drop or let it land. Coins
 * are caught by distance and fly to the hero, while other drops get a body and a hit box to be
 * touched. setContent must precede loadRes, which picks the skeleton by kind.
 */
#include "world/drop.h"

#include <array>

#include "characters/player.h"
#include "data/data_manager.h"
#include "engine/actions/actions.h"
#include "engine/contacts/body.h"
#include "foundation/globe.h"
#include "world/battle_state.h"
#include "world/mover.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

constexpr std::string_view kVanish = "2_xiaoshi";
constexpr float kMagnetRadius = 150;
constexpr float kMagnetSpeed = 22;  // pixels a frame
constexpr float kCatchRadius = 13;
constexpr float kSteadySeconds = 10;
constexpr float kBlinkSeconds = 5;
constexpr int kBlinks = 50;
constexpr Vec2 kAboveSource{0, 50};
// Not a point, which would slip through the seam between two walls.
constexpr Rect kFootprint{-1, -1, 2, 2};

// In the order of DropKind from Feather on, since loadRes indexes it by the distance from Feather.
constexpr std::array<std::string_view, 6> kMaterialSkeletons{"090_ani_101yumao", "090_ani_102zhubao",
                                                             "090_ani_103pige",  "090_ani_104suiyin",
                                                             "090_ani_105tiesi", "090_ani_106tongsi"};

// A drop inside a wall, or out on the water, would be beyond the hero's reach.
Mover stepClearOfWalls(Vec2 from, Vec2 step) {
    // Walls shorten the step before it is taken. The whole mover is returned because callers also
    // read the shortened velocity to learn what was blocked.
    Mover mover{from, step, kFootprint.movedBy(from)};
    mover.stopBeforeWalls();
    mover.position += mover.velocity;
    return mover;
}

}  // namespace

std::shared_ptr<Drop> Drop::create(const std::shared_ptr<Node>& layer) {
    auto drop = std::make_shared<Drop>(layer);
    drop->setName(std::string(ContactNodeName::Drop));
    return drop;
}

void Drop::throwOut(const MapObject& source, DropKind kind, int count) {
    for (int i = 0; i < count; ++i) {
        const auto drop = create(source.ownerLayer.lock());
        drop->setContent(stepClearOfWalls(source.position(), kAboveSource).position, kind);
        drop->loadRes();
        // Comes after loadRes, which sets Idle and so starts the life timer; the timer keeps
        // running while the drop pops and rests.
        drop->setStage(DropStage::Popping);
        BattleState::enlist(BattleState::dropVector, drop);
    }
}

void Drop::setContent(Vec2 at, DropKind dropKind) {
    storeContent({.x = at.x, .y = at.y, .type = MapObjectType::Drop});
    kind = dropKind;
    value = isCoin() ? 1 : 0;
    createDrawRect("Drop", {});
}

void Drop::loadRes() {
    // Silver is 103, so 103 - 100 picks entry 3.
    const auto name = isMaterial() ? kMaterialSkeletons.at(toInt(kind) - toInt(DropKind::Feather)) : "item_binggan1";
    mainSkeleton = add(loadSkeleton(kElementFolder, name), {.z = 1});
    mainSkeleton->onComplete([this](int, const std::string& animation) {
        if (animation == kVanish) setStage(DropStage::Finished);
    });
    setStage(DropStage::Idle);
    if (!isCoin()) createBody();
}

ItemId Drop::material() const {
    // Feather, 100, becomes item 101.
    return static_cast<ItemId>(toInt(kind) + 1);
}

Rect Drop::getRect() const {
    return rectStandingHere();
}

bool Drop::updatePosition() {
    // A collected drop is left alone so that its vanishing animation can play out.
    if (getStage() == DropStage::Collected) return false;
    if (isInView()) {
        attach();
        return false;
    }
    // Already off the scene, so its leaving is not reported twice.
    if (!parent()) return false;
    removeFromParent();
    return true;
}

void Drop::setStage(DropStage next) {
    stage = toInt(next);
    switch (next) {
        case DropStage::Idle:
            replay(*mainSkeleton, "1_chixu", true);
            startLifeTimer();
            break;
        case DropStage::Popping: popOut(); break;
        case DropStage::Resting:
            // A material can be touched only once it has landed.
            if (!isCoin()) addHitBox(*mainSkeleton, {"beigongjikuang"}, kHurtBoxTag);
            break;
        case DropStage::Collected:
            Globe::playEffect(Sound::GetBiscuit);
            // The end of this animation sets Finished through the callback from loadRes.
            replay(*mainSkeleton, kVanish, false);
            break;
        default: break;
    }
}

void Drop::startLifeTimer() {
    // Ten steady seconds, then five of blinking.
    run(sequence(delay(kSteadySeconds), blink(kBlinkSeconds, kBlinks),
                 call([this] { setStage(DropStage::Finished); })));
}

void Drop::popOut() {
    // Sideways speed may go either way; the upward speed is at least 10.
    velocity.x = static_cast<float>(Globe::getRandom(10) - 5);
    bounceSpeed = static_cast<float>(Globe::getRandom(10) + 10);
    velocity.y = bounceSpeed;
    bouncesLeft = Globe::getRandom(3);
}

void Drop::update(float /*dt*/) {
    // Checked ahead of the branches below, so a coin starts flying in the same frame in which the
    // hero comes near.
    if (getStage() == DropStage::Resting && isCoin() &&
        distance(position(), BattleState::player->position()) < kMagnetRadius) {
        setStage(DropStage::Flying);
    }
    if (getStage() == DropStage::Popping) {
        followArc();
        // The signs count: a coin thrown to the left rests at the top of its first arc.
        if (isCoin() && velocity.x < 1 && velocity.y < 1) setStage(DropStage::Resting);
    } else if (getStage() == DropStage::Flying) {
        flyToHero();
    }
}

void Drop::followArc() {
    // The first arc runs with isRising false, so it goes up and down in one go: from a bounceSpeed
    // of 12 the speed falls to -12 in 24 frames. A bounce then starts at 6, rises until the speed
    // is 0, spends one frame turning, and falls until -6. With no bounces left the drop rests.
    if (velocity.y > (isRising ? 0 : -bounceSpeed)) {
        velocity.y -= 1;
        advance();
    } else if (isRising) {
        isRising = false;
    } else if (bouncesLeft > 0) {
        --bouncesLeft;
        isRising = true;
        bounceSpeed /= 2;
        velocity.y = bounceSpeed;
    } else {
        setStage(DropStage::Resting);
    }
}

// It falls back from a wall above it, and lands on one below.
void Drop::advance() {
    const Mover moved = stepClearOfWalls(position(), velocity);
    // Landing means it was falling and a wall took away its whole vertical step. This compares the
    // old velocity with the new, so it must come before the assignment below.
    const bool hasLanded = velocity.y < 0 && moved.velocity.y == 0;
    setPosition(moved.position);
    velocity = moved.velocity;
    if (hasLanded) setStage(DropStage::Resting);
}

void Drop::flyToHero() {
    const Vec2 heart = BattleState::player->hitBoxCenter;
    // The angle runs from the hero to the coin, so subtracting moves the coin closer.
    setPosition(position() - Vec2::fromAngle((position() - heart).angle()) * kMagnetSpeed);
    // The catch radius is more than half a step, so a coin cannot swing back and forth past a
    // standing hero: from 30 away, one step of 22 leaves it 8 away and caught.
    if (distance(position(), heart) >= kCatchRadius) return;
    setPosition(heart);
    BattleState::m_pInstanceGameScene->onGetCoin(*this);
}
