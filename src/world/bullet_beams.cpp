/*
 * Keeps the two continuous beams, laser and flame, at the muzzle of the hero who fires them and
 * ends them when the trigger is let go. A laser shows through a clipping stencil: buildLaser makes
 * it and cutLaserAtWall resizes it on each update, so buildLaser must run before updateLaser. A
 * flame has no length to cut; cutFlame takes it off the battle's bullet list, and putOutFlame
 * hides it after a short linger. Both beams read the hero's flashTimer as the trigger.
 */
#include "characters/player.h"
#include "engine/actions/actions.h"
#include "engine/scene/clipping_node.h"
#include "world/battle_state.h"
#include "world/bullet.h"
#include "world/mover.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

constexpr float kLaserWidth = 100;
// A laser feels for walls with a row of small squares.
constexpr int kProbeCount = 200;
constexpr int kProbeSpacing = 10;
constexpr float kProbeSize = 16;
constexpr float kFlameLingerSeconds = 0.5f;

// How far along a direction the first wall is.
std::optional<int> distanceToWall(Vec2 from, Vec2 along) {
    // Probes 0, 10, 20 and so on up to 1990; no wall in that range gives nullopt. Squares of 16
    // set 10 apart overlap, so a thin wall cannot slip between two of them.
    for (int reach = 0; reach < kProbeCount * kProbeSpacing; reach += kProbeSpacing) {
        const Vec2 probe = from + along * static_cast<float>(reach);
        if (touchesWall({probe.x, probe.y, kProbeSize, kProbeSize})) return reach;
    }
    return std::nullopt;
}

}  // namespace

void Bullet::buildLaser() {
    laserStencil = Sprite::create();
    const auto clip = add(ClippingNode::create(laserStencil), {.z = 100});
    clip->setName("useItemBgClip");
    clip->add(mainSkeleton, {.z = 1});
}

bool Bullet::isTriggerHeld() const {
    // A hero who no longer exists counts as a released trigger.
    const auto hero = owner.lock();
    return hero && hero->flashTimer != 0;
}

void Bullet::followHero() {
    const auto hero = owner.lock();
    if (!hero) return;
    if (flight() == BulletFlight::Laser) aim(facingAngle(hero->direction));
    updatePosition(hero->muzzlePoint());
}

void Bullet::updateLaser() {
    followHero();
    if (!isTriggerHeld()) setStage(BulletStage::Hitting);
    cutLaserAtWall(hasWeaponSkill(kind));
}

void Bullet::cutLaserAtWall(bool passesWalls) {
    // The angle points backwards along the flight, hence the minus. The hero must be followed
    // first, since the probing starts at the current position.
    const auto wall = distanceToWall(position(), -Vec2::fromAngle(angle));
    // A wall at 350 gives a length of 350 and a stencil 700 wide. A skilled laser keeps its full
    // length but still shows its spark at the wall.
    laserLength = wall && !passesWalls ? *wall : kFullLaserLength;
    laserStencil->setTextureRect({0, 0, 2 * static_cast<float>(laserLength), kLaserWidth});

    if (wall && !laserSpark) {
        laserSpark = ownerLayer.lock()->add(loadSkeleton(kBulletFolder, "baozha_30"), {.z = 1});
        laserSpark->play("1baozha1", true);
    }
    if (!laserSpark) return;
    laserSpark->setVisible(wall.has_value());
    laserSpark->setPosition(pointAhead(static_cast<float>(wall.value_or(0))));
    laserSpark->setRotation(rotation());
}

void Bullet::updateFlame() {
    if (!isTriggerHeld()) setStage(BulletStage::Hitting);
    followHero();
}

void Bullet::cutFlame() {
    // Holds a reference of its own, as the erase below may drop the last other one.
    const auto self = sharedAs<Bullet>();
    // Nothing erased means the flame was cut before, so a second call does nothing.
    if (std::erase(BattleState::bulletVector, self) == 0) return;
    setStage(BulletStage::Hitting);
    mainSkeleton->setSelfAdvancing(true);
    const auto goOut = [this] {
        putOutFlame();
        retire();
    };
    // Off the scene the delayed action would not run, so the flame goes out at once.
    if (!parent()) return goOut();
    run(sequence(delay(kFlameLingerSeconds), call(goOut)));
}

void Bullet::putOutFlame() {
    // Visibility doubles as the "still burning" flag, which lets the trigger be released just once
    // per flame.
    if (!isVisible()) return;
    setVisible(false);
    clearHitBoxes();
    const auto hero = owner.lock();
    if (!hero) return;
    // The end of an older flame must not let go of the trigger under a newer one.
    const auto newest = hero->lastBullet.lock();
    if (!newest || newest.get() == this) hero->flashTimer = 0;
}
