/*
 * Decides whether a bullet's contact with an enemy, scenery, the hero or a partner counts as a
 * hit, and applies the damage and side effects. The shoot methods ask lands, which picks the rule
 * for the bullet's flight: an ordinary bullet is used up by its first hit, while blasts, grenades
 * and lasers spend a pierce count kept on the target. That count is filled by touch, so touch must
 * come before spendPierce.
 */
#include <algorithm>

#include "characters/partner.h"
#include "characters/player.h"
#include "data/ownership.h"
#include "world/animation_object.h"
#include "world/bullet.h"
#include "world/enemy.h"

namespace {

// The side effects of the special weapons, in a hundred.
constexpr int kSlowChance = 26;
constexpr int kSkilledSlowChance = 61;
constexpr int kStunChance = 6;
constexpr int kSkilledStunChance = 11;
constexpr int kSecondBurnChance = 6;

// The firing demo shows no side effects.
bool rollsSideEffect(int chance) {
    // With a chance of 26, a roll of 25 succeeds and a roll of 26 fails.
    return !WeaponOwnership::isInWeaponScene && Globe::getRandom(100) < chance;
}

bool spendPierce(MapObject& object) {
    if (object.pierceLeft < 1) return false;
    --object.pierceLeft;
    return true;
}

}  // namespace

void Bullet::touch(MapObject& object) {
    // Refilling on a repeated contact would make the pierce limit useless. With a pierceCount of
    // 3, one target takes three hits from this bullet, however long they overlap.
    if (std::ranges::any_of(hitList, [&](const auto& touched) { return touched.lock().get() == &object; })) return;
    hitList.push_back(object.weak_from_this());
    object.pierceLeft = pierceCount;
}

bool Bullet::burst() {
    // A bullet that has already burst reports false, so an ordinary one hurts a single target.
    if (!isFlying()) return false;
    setStage(BulletStage::Hitting);
    return true;
}

bool Bullet::lands(MapObject& object) {
    touch(object);
    switch (flight()) {
        case BulletFlight::Blast: return spendPierce(object);
        // The result of burst is ignored on purpose: the explosion goes on hitting others after
        // the first contact has ended the flight.
        case BulletFlight::Grenade: burst(); return spendPierce(object);
        case BulletFlight::Laser:
            // A target at or beyond the cut length is shielded by the wall: with a length of 300,
            // one at 299 is hit and one at 300 is not.
            return spendPierce(object) && distance(position(), object.position()) < static_cast<float>(laserLength);
        case BulletFlight::Flame: return true;
        default: return burst();
    }
}

void Bullet::shootEnemy(Enemy& enemy, int hitDamage) {
    if (!landsOnEnemy(enemy)) return;
    // Doubled before anything else, so a skilled Chili's second burn repeats the critical damage:
    // 30 becomes 60, and 120 with the burn.
    if (isCritical) hitDamage *= 2;
    if (kind == BulletKind::Butter && rollsSideEffect(hasWeaponSkill(kind) ? kSkilledSlowChance : kSlowChance)) {
        enemy.slowDown();
    }
    if (flight() == BulletFlight::Blast || flight() == BulletFlight::Grenade) enemy.knockBack();
    // The mark is numbered from Soda, which gives 0.
    if (flight() == BulletFlight::Laser) enemy.showLaserMark(toInt(kind) - toInt(BulletKind::Soda));

    enemy.updateHp(hitDamage);

    if (kind == BulletKind::Chocolate && rollsSideEffect(hasWeaponSkill(kind) ? kSkilledStunChance : kStunChance)) {
        enemy.stun();
    }
    if (kind == BulletKind::Chili && hasWeaponSkill(kind) && rollsSideEffect(kSecondBurnChance)) {
        enemy.updateHp(hitDamage);
    }
}

// An impact, and the splash of a skilled egg, go on hurting enemies where scenery would stop them.
bool Bullet::landsOnEnemy(Enemy& enemy) {
    // A burst egg would get false from lands, so its splash spends pierce directly.
    const bool isSplash = kind == BulletKind::Egg && getStage() == BulletStage::Hitting && hasWeaponSkill(kind);
    if (!isSplash && flight() != BulletFlight::Impact) return lands(enemy);
    touch(enemy);
    return spendPierce(enemy);
}

void Bullet::shootAnimationObject(AnimationObject& scenery, int hitDamage) {
    // Scenery flinches at any contact, even one that does no damage.
    scenery.flinch();
    if (lands(scenery)) scenery.updateHp(isCritical ? 2 * hitDamage : hitDamage);
}

void Bullet::shootPlayer(Player& hero, int hitDamage) {
    // lands comes first so that an invincible hero still stops the bullet.
    if (!lands(hero) || hero.isInvincible) return;
    hero.isHurt = true;
    hero.updateHp(hitDamage);
}

void Bullet::shootPartner(Partner& partner, int hitDamage) {
    if (!lands(partner) || partner.isInvulnerable) return;
    partner.updateHp(hitDamage);
    partner.isHurt = true;
    // Must follow updateHp, since the flash depends on whether the partner survived the hit.
    partner.showHurtFlash(partner.isAlive());
}
