/*
 * Creates a projectile from a `Shot`, flies it and ends it. `fire` loads the skeleton, then sets
 * size, position and angle in that order, since each step needs the one before, and enters the
 * bullet in the battle's list. After that `update` moves it by its flight type, while
 * `updateSpine` advances the skeleton, whose completed animations push the stage on. Finished is
 * final; a completed end animation or leaving the screen can lead to it.
 */
#include "world/bullet.h"

#include "characters/player.h"
#include "data/ownership.h"
#include "engine/audio/audio.h"
#include "engine/contacts/body.h"
#include "engine/particles/particle_system.h"
#include "world/battle_state.h"
#include "world/bullet_spec.h"
#include "world/mover.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

constexpr std::string_view kImpactOpening = "partner_skill_6_1impact";
constexpr float kBlastOffset = 30;
constexpr int kCriticalPercent = 10;
constexpr int kSkilledCriticalPercent = 50;

BulletOwnerType ownerTypeOf(BulletKind kind) {
    // The enum's numbers decide: below 102 is the hero's, 102 to 199 an enemy's, from 200 a
    // partner's. Arrow, 106, is an enemy's; a new kind has to keep to its range.
    if (kind >= BulletKind::Pie) return BulletOwnerType::Partner;
    return kind >= BulletKind::Spell ? BulletOwnerType::Enemy : BulletOwnerType::Hero;
}

bool isMachineGunBullet(BulletKind kind) {
    return kind <= BulletKind::Peanut;
}

float grenadeRange() {
    return WeaponOwnership::isInWeaponScene ? 200 : 400;
}

}  // namespace

bool hasWeaponSkill(BulletKind heroKind) {
    return WeaponOwnership::isExtremeUnlock.at(toInt(heroKind));
}

// `kind` is declared ahead of the members worked out from it and has to stay there, as members are
// initialised in order of declaration. Popcorn's skill raises the critical chance from 10 to 50 in
// 100, whatever kind is fired.
Bullet::Bullet(const std::shared_ptr<Node>& layer, const Shot& shot)
    : MapObject(layer),
      kind(shot.kind),
      ownerType(ownerTypeOf(kind)),
      damage(shot.damage),
      owner(shot.owner),
      target(shot.target),
      isCritical(Globe::getRandom(100) <
                 (hasWeaponSkill(BulletKind::Popcorn) ? kSkilledCriticalPercent : kCriticalPercent)),
      spec(bulletSpec(kind)),
      pierceCount(kind == BulletKind::Egg && hasWeaponSkill(kind) ? 2 : 1) {
    createBody().group = BodyGroup::Bullets;
    setName(std::string(ContactNodeName::Bullet));
}

std::shared_ptr<Bullet> Bullet::fire(const std::shared_ptr<Node>& layer, const Shot& shot) {
    auto bullet = std::make_shared<Bullet>(layer, shot);
    bullet->loadRes();
    const Size size = bullet->mainSkeleton->pictureBounds().size();
    bullet->storeContent({.x = shot.muzzle.x,
                          .y = shot.muzzle.y,
                          .width = size.width,
                          .height = size.height,
                          .type = MapObjectType::Bullet});
    bullet->updatePosition(shot.muzzle);
    bullet->aim(shot.angle ? *shot.angle : bullet->naturalAngle());
    if (bullet->flight() == BulletFlight::Laser) bullet->cutLaserAtWall(false);
    // The bullet is returned even if this fails; with a full table it comes back already retired.
    BattleState::enlist(BattleState::bulletVector, bullet);
    return bullet;
}

void Bullet::loadRes() {
    playFireSound();
    mainSkeleton = loadDrivenSkeleton(kBulletFolder, spec.skeleton);
    mainSkeleton->onComplete([this](int, const std::string& animation) { onBulletAnimationComplete(animation); });
    setStage(BulletStage::Flying);
    if (flight() == BulletFlight::Laser) {
        buildLaser();
    } else {
        add(mainSkeleton, {.z = 1});
    }
    if (kind == BulletKind::Arrow) {
        add(ParticleSystem::create("gameScene/effect/weapon/bullet/lizi_enemy_7.plist"), {.z = -1});
    }
}

void Bullet::playFireSound() {
    if (!spec.fireSound) return;
    const auto hero = owner.lock();
    if (flight() != BulletFlight::Flame || !hero) {
        Globe::playEffect(*spec.fireSound);
        return;
    }
    // The hero can silence only the newest loop.
    auto& loop = hero->fireSoundIds.at(toInt(kind) - toInt(BulletKind::Chocolate));
    audio::stopEffect(loop);
    loop = Globe::playEffect(*spec.fireSound, true);
}

float Bullet::naturalAngle() const {
    const auto hero = owner.lock();
    const auto prey = target.lock();
    const bool isBeam = flight() == BulletFlight::Laser || flight() == BulletFlight::Flame;
    if (hero && (isBeam || !prey)) return facingAngle(hero->direction);
    // With the bullet at (300, 100) and the target at (100, 100), the difference (200, 0) gives
    // angle 0. `pointAhead` subtracts, so 20 pixels on it is at (280, 100).
    return prey ? (position() - prey->hitBoxCenter).angle() : 0;
}

void Bullet::aim(float radians) {
    angle = radians;
    setRotation(180 - angle * kDegreesPerRadian);
}

BulletFlight Bullet::flight() const {
    return spec.flight;
}

int Bullet::depth() const {
    return isMachineGunBullet(kind) ? MapObject::depth() - 10 : 0;
}

void Bullet::setStage(BulletStage next) {
    // Late animation callbacks and off-screen checks may still ask for a stage; none revives a
    // finished bullet.
    if (getStage() == BulletStage::Finished) return;
    stage = toInt(next);
    switch (next) {
        case BulletStage::Opening:
            // An impact stays in Opening until this animation completes; the other flights go to
            // Flying at once.
            if (flight() == BulletFlight::Impact) return replay(*mainSkeleton, kImpactOpening, false);
            stage = toInt(BulletStage::Flying);
            break;
        case BulletStage::Flying:
            // Blasts and flames play this once; a flame then changes to its burning loop in
            // `onBulletAnimationComplete`.
            replay(*mainSkeleton, isCritical && isMachineGunBullet(kind) ? "3zidan2" : spec.flyAnimation,
                   flight() != BulletFlight::Blast && flight() != BulletFlight::Flame);
            break;
        case BulletStage::Hitting:
            if (spec.burstSound) Globe::playEffect(*spec.burstSound);
            if (flight() != BulletFlight::Blast) replay(*mainSkeleton, spec.endAnimation, false);
            break;
        default: break;
    }
}

void Bullet::onBulletAnimationComplete(std::string_view animation) {
    if (animation == spec.endAnimation) {
        if (flight() == BulletFlight::Flame) putOutFlame();
        setStage(BulletStage::Finished);
    } else if (animation == kImpactOpening) {
        setStage(BulletStage::Flying);
    } else if (flight() == BulletFlight::Flame && animation == spec.flyAnimation) {
        mainSkeleton->play("2chixu", true);
    }
}

void Bullet::update(float dt) {
    if (getStage() == BulletStage::Flying) {
        fly(dt);
    } else if (getStage() == BulletStage::Hitting) {
        // An explosion's hit box grows with its animation.
        if (flight() == BulletFlight::Grenade) clearHitBoxes();
        if (flight() == BulletFlight::Laser) followHero();
    }
    createPhysicsBody();
}

void Bullet::createPhysicsBody() {
    // Built once and kept. Clearing the boxes, as `update` does for a bursting grenade, is what
    // makes this read the skeleton again.
    if (!hasHitBox(kHurtBoxTag)) {
        addHitBox(*mainSkeleton,
                  {"gongjikuang", "zidan1gongjikuang", "zidan2gongjikuang", "1daodangongjikuang", "skill6gongjikuang",
                   "2explosiongongjikuang", "1flylinggongjikuang"},
                  kHurtBoxTag);
    }
}

void Bullet::updateSpine(float dt) {
    mainSkeleton->advance(dt);
}

void Bullet::fly(float dt) {
    switch (flight()) {
        case BulletFlight::Straight: updatePosition(pointAhead(stepLength(speed, dt))); break;
        case BulletFlight::Blast:
            updatePosition(pointAhead(kBlastOffset));
            setStage(BulletStage::Standing);
            break;
        case BulletFlight::Grenade:
            // Checked before the step: with a range of 400 and steps of 20, a grenade at 395 moves
            // to 415, and the next update starts the burst and still moves it to 435.
            if (distance(position(), {contentX, contentY}) > grenadeRange()) setStage(BulletStage::Hitting);
            updatePosition(pointAhead(stepLength(speed, dt)));
            break;
        case BulletFlight::Impact:
            // Tested before it is lowered: a count of 3 lets three updates pass and hits on the
            // fourth.
            if (lifeFrames-- == 0) setStage(BulletStage::Hitting);
            break;
        case BulletFlight::Laser: updateLaser(); break;
        case BulletFlight::Flame: updateFlame(); break;
        case BulletFlight::Missile: shootMissle(); break;
    }
}

Vec2 Bullet::pointAhead(float length) const {
    return position() - Vec2::fromAngle(angle) * length;
}

void Bullet::updatePosition(Vec2 point) {
    setPosition(point);
    if (isInView()) return attach();
    // The arrow comes first because it outlives the screen: it is detached and flies on until it
    // leaves the map. Lasers, flames, blasts and impacts don't end at the edge.
    if (kind == BulletKind::Arrow) {
        setAttached(false);
        if (isOutsideMap()) setStage(BulletStage::Finished);
    } else if (flight() == BulletFlight::Straight || flight() == BulletFlight::Grenade ||
               flight() == BulletFlight::Missile) {
        setStage(BulletStage::Finished);
    }
}

bool Bullet::isOutsideMap() const {
    return !Rect{0, 0, BattleState::mapWidth, BattleState::mapHeight}.contains(position());
}

void Bullet::discard() {
    // Keeps the bullet alive through `retire`, since the list may have been its last owner.
    const auto self = sharedAs<Bullet>();
    std::erase(BattleState::bulletVector, self);
    retire();
}

void Bullet::leaveMap() {
    if (laserSpark) laserSpark->removeFromParent();
    MapObject::leaveMap();
}
