/*
 * Picks the hero's target, fires and reloads his weapon and shows the muzzle flash. updateFiring()
 * asks getLockTarget() for a target and passes it to updateAttack(), which turns him, fires when
 * fireCounter has reached the weapon's interval, or reloads an empty weapon. Shots drive
 * gunfireStage, which setGunfireStage() turns into flash animations, and onFlashComplete() carries
 * it on when one has played out. flashTimer holds a laser's remaining frames or marks a flame as
 * lit, and canTurn stays false from a laser's shot until its flash has stopped or gone.
 */
#include <algorithm>
#include <utility>

#include "characters/player.h"
#include "data/data_manager.h"
#include "foundation/globe.h"
#include "world/animation_object.h"
#include "world/battle_state.h"
#include "world/bullet.h"
#include "world/enemy.h"
#include "world/skeletons.h"

using engine::Vec2;

namespace {

constexpr int kShotgunHoldFrames = 20;
// A flash on the left-hand side is tipped up by this many degrees.
constexpr float kMirroredFlashTilt = 10;
// What stands this near the map's origin has not been placed yet.
constexpr float kUnplacedRadius = 10;

// The ring fills in eight steps, and a ninth animation ends it.
constexpr int kRingSteps = 8;
constexpr Vec2 kRingOffset{0, 150};

// Some weapons share a flash.
WeaponId flashOwner(WeaponId id) {
    switch (id) {
        case WeaponId::EggShooter:
        case WeaponId::MeatStriker: return WeaponId::PopcornGun;
        case WeaponId::ButterBomb:
        case WeaponId::BurstImpact: return WeaponId::CornConeGun;
        default: return id;
    }
}

// Steps count from 0 and the animations from 1, so step 0 plays zidan_reload_1 and kRingSteps
// gives the closing zidan_reload_9.
std::string ringAnimation(int step) {
    return "zidan_reload_" + std::to_string(step + 1);
}

// Whatever is not an Enemy is cast unchecked to AnimationObject, so a third kind of target would
// need a branch of its own.
bool isDying(const MapObject& target) {
    if (const auto* enemy = dynamic_cast<const Enemy*>(&target)) return !enemy->isAlive();
    return static_cast<const AnimationObject&>(target).isBroken();
}

bool isPresent(const MapObject& object) {
    return object.isActive && object.parent();
}

}  // namespace

// Two names a family, to fire and to stop, in the order of WeaponFamily: the laser's row gives
// 1fashe1 for the shot and 2tingzhi2 for its end.
const std::array<const char*, 2 * WEAPON_FAMILY_COUNT> Player::gunFireAnimationName = {
    "1qianghuo1", "2qianghuo2",  // machine gun
    "1qianghuo1", "2qianghuo2",  // shotgun
    "1fashe1",    "2tingzhi2",   // laser
    "1qianghuo",  "2tingzhi2",   // flamethrower
    "1qianghuo1", "2tingzhi2",   // grenade launcher
};

const char* Player::firingAnimation(WeaponFamily family) {
    return gunFireAnimationName.at(2 * toInt(family));
}

const char* Player::stoppingAnimation(WeaponFamily family) {
    return gunFireAnimationName.at(2 * toInt(family) + 1);
}

std::shared_ptr<SpineUtils> Player::createMuzzleFlash(WeaponId weaponId) {
    return loadSkeleton(kMuzzleFlashFolder, "qianghuo_" + std::to_string(toInt(flashOwner(weaponId))));
}

void Player::createWeapon() {
    if (!BattleState::m_bInOneChapter) {
        std::ranges::transform(DataManager::weaponInfo, DataManager::weaponBulletNum.begin(),
                               [](const WeaponInfo& info) { return static_cast<int>(info.bulletNum); });
    }
    BattleState::weaponSlotIndex = 0;

    // The hero is never unarmed, whatever a saved game says of his first slot.
    const WeaponId carried = Weapon::getWeaponIdInGame(0);
    weapon = Weapon::create(DataManager::getWeaponIndex(carried) < 0 ? WeaponId::PopcornGun : carried);
    weapon->updateWeaponInfo(weapon->id);
    fireCounter = weapon->intervalFrames;
}

void Player::exchangeWeapon(int slot) {
    const WeaponId carried = Weapon::getWeaponIdInGame(slot);
    if (DataManager::getWeaponIndex(carried) < 0) return;
    weaponSlot = slot;
    // Goes before the lines below, because intervalFrames must be the new gun's when fireCounter
    // is set to it.
    weapon->updateWeaponInfo(carried);
    exchangeGunFire(carried);
    fireCounter = weapon->intervalFrames;
    changeSuit();
}

void Player::existExchange() {
    // The slots are 0 and 1. An empty weapon cannot be swapped away, for reloadCounter is the
    // hero's own and a count begun for one gun would run on for the other.
    const int other = 1 - weaponSlot;
    if (weapon->isEmpty() || Weapon::getWeaponIdInGame(other) == WeaponId::None) return;
    BattleState::weaponSlotIndex = other;
    exchangeWeapon(other);
}

void Player::updateFiring() {
    // Stops at the interval, so waiting saves up no extra shots. With an interval of 12, fire()
    // sets 0 and the twelfth call after it fires again.
    if (fireCounter < weapon->intervalFrames) ++fireCounter;
    if (const auto target = getLockTarget()) {
        isShooting = true;
        updateAttack(*target);
    } else {
        releaseTrigger();
        reloadBullet();
    }
}

std::shared_ptr<MapObject> Player::getLockTarget() {
    // A lock is kept from call to call; a hero without one looks for a bin first and for an enemy
    // second.
    auto target = inPlay(lockTarget);
    // No shot reaches an enemy that has left the screen.
    if (dynamic_cast<Enemy*>(target.get()) && !target->parent()) target = nullptr;
    if (!target) {
        target = findBin();
        if (!target) target = findEnemy();
    } else if (dynamic_cast<AnimationObject*>(target.get()) && !isPresent(*target)) {
        if (auto enemy = findEnemy()) target = std::move(enemy);
    }
    if (target && !canReach(*target)) target = nullptr;
    // Or he would go on shooting into a wall while others beat him.
    if (target && isBehindWall(*target)) {
        if (auto enemy = findEnemy(Cover::Counts)) target = std::move(enemy);
    }
    lockTarget = target;
    return target;
}

std::shared_ptr<MapObject> Player::findEnemy(Cover cover) const {
    // Takes the first match in the vector's order, which need not be the nearest.
    for (const auto& enemy : BattleState::enemyVector) {
        const bool isExposed = !enemy->isOnLauncher && enemy->getStage() != EnemyStage::Waking;
        if (!enemy->isFighting() || !isExposed || !canReach(*enemy)) continue;
        if (cover == Cover::Ignored || !isBehindWall(*enemy)) return enemy;
    }
    return nullptr;
}

std::shared_ptr<MapObject> Player::findBin() const {
    for (const auto& scenery : BattleState::animationObjectVector) {
        if (scenery->sceneryKind == SceneryKind::Bin && isPresent(*scenery) && canReach(*scenery)) return scenery;
    }
    return nullptr;
}

bool Player::canReach(const MapObject& object) const {
    // The map position (6, 8) lies exactly 10 from the origin and still counts as unplaced; a
    // distance equal to the range is within reach.
    return object.position().length() > kUnplacedRadius &&
           distance(position(), object.position()) <= static_cast<float>(weapon->range);
}

bool Player::isBehindWall(const MapObject& object) const {
    constexpr float kShotStep = 20;
    const Vec2 way = object.hitBoxCenter - hitBoxCenter;
    // Samples the line every 20 units and leaves out both ends: for a target 110 away, steps is 5
    // and the points lie at 20, 40, 60 and 80. Under 40 nothing is sampled, so a target that close
    // does not count as behind a wall.
    const int steps = static_cast<int>(way.length() / kShotStep);
    for (int step = 1; step < steps; ++step) {
        const Vec2 point = hitBoxCenter + way.normalized() * (kShotStep * static_cast<float>(step));
        if (touchesWall({point.x, point.y, 0, 0})) return true;
    }
    return false;
}

void Player::updateAttack(const MapObject& target) {
    // A dying target keeps the lock but draws neither a turn nor a shot.
    if (isDying(target)) return;
    const Direction toTarget =
        opposite(directionOfAngle((hitBoxCenter - target.hitBoxCenter).angle() * kDegreesPerRadian));
    // He turns before the stage test, so he faces the target even while the battle stage forbids
    // shooting.
    changeDirection(toTarget);
    if (BattleState::stage != BattleStage::Playing) return;

    showFlashes(true);
    if (fireCounter < weapon->intervalFrames) return;
    // Reached when the interval after the last shot has run out, so reloading begins that much
    // later.
    if (weapon->isEmpty()) {
        if (weapon->fireKind == WeaponFamily::Flamethrower) releaseTrigger();
        reloadBullet();
    } else if (canTurn || direction == toTarget) {
        // A laser that points away is left to burn out, for each new shot would hold the facing anew.
        fire();
    }
}

void Player::fire() {
    fireCounter = 0;
    // A lit flame is one long bullet: while flashTimer is set, further shots make no new one but
    // still cost ammunition.
    const bool isFlameOn = weapon->fireKind == WeaponFamily::Flamethrower && flashTimer != 0;
    if (!isFlameOn) {
        createBullet();
        setGunfireStage(GunfireStage::Firing);
    }
    if (weapon->fireKind == WeaponFamily::Shotgun) facingHold = kShotgunHoldFrames;
    weapon->setBulletsLeft(weapon->bulletsLeft - 1);
}

void Player::createBullet() {
    shotDirection = direction;
    // The weapon's index is cast straight to BulletKind, so the two orders must agree.
    lastBullet = Bullet::fire(ownerLayer.lock(), {.kind = static_cast<BulletKind>(weapon->index()),
                                                  .damage = weapon->damage,
                                                  .muzzle = muzzlePoint(),
                                                  .target = lockTarget,
                                                  .owner = sharedAs<Player>()});
}

void Player::releaseTrigger() {
    if (weapon->fireKind != WeaponFamily::Laser && weapon->fireKind != WeaponFamily::Flamethrower) return;
    // Asked for once, while Firing: updateFiring() calls this on each frame without a target, and
    // a repeated request would start the laser's stopping animation over.
    if (gunfireStage == GunfireStage::Firing) setGunfireStage(GunfireStage::StopRequested);
    flashTimer = 0;
    pauseFireSounds();
}

// A flame keeps the facing it was lit with, so a turn puts it out and the next shot lights another.
void Player::cutTurnedFlame() {
    if (direction == shotDirection || lockTarget.expired()) return;
    const auto flame = inPlay(lastBullet);
    if (!flame || flame->flight() != BulletFlight::Flame) return;
    flame->cutFlame();
    // Clears flashTimer, without which fire() would take the flame as still lit and make no
    // bullet.
    releaseTrigger();
}

void Player::ceaseFire() {
    // The loop walks a copy, so bullets may leave bulletVector during it.
    const auto bullets = BattleState::bulletVector;
    for (const auto& bullet : bullets) {
        const bool isHeld = bullet->flight() == BulletFlight::Laser || bullet->flight() == BulletFlight::Flame;
        if (isHeld && bullet->owner.lock().get() == this) bullet->discard();
    }
    setGunfireStage(GunfireStage::Stopped);
    flashTimer = 0;
    canTurn = true;
    pauseFireSounds();
}

void Player::pauseFireSounds() {
    for (std::uint32_t& sound : fireSoundIds) {
        if (sound != 0) Globe::pauseSoundEffect(std::exchange(sound, 0));
    }
}

void Player::reloadBullet() {
    if (!weapon->isEmpty()) return;
    // One step a call: with 40 reload frames the fortieth call raises the counter to 40 and fills
    // the clip in the same call.
    if (reloadCounter < weapon->reloadFrames) {
        if (reloadCounter == 0) Globe::playEffect(Sound::Reload);
        if (weapon->fireKind == WeaponFamily::Flamethrower) setGunfireStage(GunfireStage::Stopped);
        bulletReloadAnimation(reloadCounter++);
    }
    if (reloadCounter < weapon->reloadFrames) return;

    reloadTip->play(ringAnimation(kRingSteps), false);
    reloadCounter = 0;
    isShooting = false;
    weapon->setBulletsLeft(weapon->clipSize);
    fireCounter = weapon->intervalFrames;
}

void Player::bulletReloadTip() {
    reloadTip = add(SpineUtils::create("gameScene/effect/weapon/reload/zidan_reload"), {.z = 20});
    reloadTip->setVisible(false);
}

void Player::updateBulletReloadPosition() {
    reloadTip->setPosition(currentSkeleton->position() + kRingOffset);
}

void Player::bulletReloadAnimation(int frame) {
    // With 40 reload frames a step lasts 5, and frames 0, 5 and so on to 35 start steps 0 to 7.
    // Under 8 frames the quotient is 0, and max() keeps the division below from failing.
    const int framesPerStep = std::max(1, weapon->reloadFrames / kRingSteps);
    const int step = frame / framesPerStep;
    if (frame % framesPerStep != 0 || step >= kRingSteps) return;
    reloadTip->setVisible(true);
    reloadTip->play(ringAnimation(step), true);
}

void Player::exchangeGunFire(WeaponId weaponId) {
    for (const auto& flash : muzzleFlashes) flash->removeFromParent();
    muzzleFlashes.clear();
    addGunFire(weaponId);
    // A laser's flash that was still stopping has gone, and cannot free the facing itself.
    gunfireStage = GunfireStage::Hidden;
    canTurn = true;
}

void Player::addGunFire(WeaponId weaponId) {
    for (const auto& view : bodySkeletons) {
        // Seen from the back, the muzzle is behind his head.
        const auto flash = view->add(createMuzzleFlash(weaponId), {.z = view == bodySkeletons.back() ? -1 : 0});
        flash->setVisible(false);
        flash->onComplete([this](int, const std::string& animation) { onFlashComplete(animation); });
        // The flashes stand in the order of bodySkeletons, so skeletonIndex picks the flash of the
        // shown view.
        muzzleFlashes.push_back(flash);
    }
}

void Player::showFlashes(bool visible) {
    for (const auto& flash : muzzleFlashes) flash->setVisible(visible);
}

void Player::setGunfireStage(GunfireStage next) {
    gunfireStage = next;
    switch (next) {
        case GunfireStage::Hidden:
        case GunfireStage::Stopped: showFlashes(false); break;
        case GunfireStage::Firing: startFlashes(); break;
        case GunfireStage::Stopping: break;
        // StopRequested is passed through at once: the flame goes to Stopped, while the laser
        // plays its ending and stays in Stopping until onFlashComplete().
        case GunfireStage::StopRequested:
            if (weapon->fireKind == WeaponFamily::Flamethrower) setGunfireStage(GunfireStage::Stopped);
            if (weapon->fireKind != WeaponFamily::Laser) break;
            for (const auto& flash : muzzleFlashes) flash->play(stoppingAnimation(WeaponFamily::Laser), false);
            gunfireStage = GunfireStage::Stopping;
            break;
    }
}

void Player::startFlashes() {
    const bool isLaser = weapon->fireKind == WeaponFamily::Laser;
    const bool isFlame = weapon->fireKind == WeaponFamily::Flamethrower;
    showFlashes(true);
    for (const auto& flash : muzzleFlashes) flash->play(firingAnimation(weapon->fireKind), isLaser || isFlame);
    // Just a mark that the flame is lit; updateGunFire() counts down the laser's timer alone.
    if (isFlame) flashTimer = 1;
    if (isLaser) {
        flashTimer = flashDuration;
        canTurn = false;
    }
}

// Only the visible view needs posing for this.
void Player::updateGunFirePos() {
    SpineUtils& flash = *muzzleFlashes[skeletonIndex];
    if (!flash.isVisible()) return;
    const Muzzle muzzle = muzzleOf(*currentSkeleton).value_or(Muzzle{});
    flash.setPosition(muzzle.position);
    flash.setRotation(muzzle.rotation + (isMirrored(direction) ? kMirroredFlashTilt : 0));
}

void Player::updateGunFire() {
    if (gunfireStage != GunfireStage::Firing) return;
    // At 0 the laser stops by itself, even with the target still in reach.
    if (weapon->fireKind == WeaponFamily::Laser && flashTimer > 0) --flashTimer;
    if (flashTimer == 0) releaseTrigger();
}

void Player::onFlashComplete(const std::string& animation) {
    const WeaponFamily family = weapon->fireKind;
    if (family != WeaponFamily::Laser) {
        if (animation == firingAnimation(family)) setGunfireStage(GunfireStage::Stopped);
    } else if (gunfireStage == GunfireStage::Stopping && animation == stoppingAnimation(family)) {
        setGunfireStage(GunfireStage::Stopped);
        canTurn = true;
    }
}
