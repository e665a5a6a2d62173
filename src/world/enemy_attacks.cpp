/*
 * Carries an attack from the approach to its end. `updateAttack` lets the enemy walk closer or
 * strike, depending on its kind; `strike` renews the charge, starts the animation and enters
 * `Strike`. Events in that animation release shots and sounds, and its completion picks the next
 * stage. Hits arrive separately through the `attack...` methods, and those on the hero and
 * partners are limited by `attackCharges` and the target's own allowance.
 */
#include <cmath>
#include <utility>

#include "characters/partner.h"
#include "characters/player.h"
#include "engine/particles/particle_system.h"
#include "world/battle_state.h"
#include "world/bullet.h"
#include "world/enemy.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

constexpr int kAttackCooldownFrames = 30;
constexpr int kDoubleShotPercent = 30;
constexpr float kTauntedDamageFactor = 0.05f;

// By kind. The melon bomb makes its sound when its strike starts.
constexpr std::array<std::optional<Sound>, kEnemyKindCount> kAttackSounds{
    Sound::Enemy1Attack, Sound::Enemy2Attack,  Sound::Enemy3Attack, Sound::Enemy4Attack,  std::nullopt,
    Sound::Enemy6Attack, Sound::Enemy7Attack1, Sound::Enemy8Attack, Sound::Enemy9Attack1, Sound::Enemy9Attack1,
};

// A hit needs the strike's charge or the target's own allowance, and uses up one of each.
bool spendHit(int& charges, int& allowance) {
    if (charges <= 0 && allowance <= 0) return false;
    // Both go down together, so a target that holds an allowance while the charge is still there
    // is not hit twice by one blow.
    if (charges > 0) --charges;
    if (allowance > 0) --allowance;
    return true;
}

}  // namespace

void Enemy::updateAttack(float dt) {
    if (isFrozen || isItemHeld) return;
    if (attackCooldown > 0 && kind != EnemyKind::Launcher) return setStage(EnemyStage::AttackWait);
    if (isAmmunition()) return attackAsAmmunition(dt);
    if (isBoss()) return attackAsBoss(dt);
    if (kind == EnemyKind::Archer) return attackAsArcher();
    if (kind == EnemyKind::Summoner || kind == EnemyKind::Launcher) return strike(EnemyAction::Attack);
    walkIn(dt);
}

void Enemy::walkIn(float dt) {
    // Aimed anew in each frame of the approach; once the strike starts, `updateAttacking` keeps
    // the enemy turned to the last point.
    attackPoint = targetCentre();
    faceToward(attackPoint);
    if (distance(position(), attackPoint) > stats().strikeReach) return approachTarget(dt);
    const bool isSecondAttack = kind == EnemyKind::Brawler && Globe::getRandom(2) == 1;
    strike(isSecondAttack ? EnemyAction::Attack2 : EnemyAction::Attack);
}

void Enemy::attackAsArcher() {
    attackPoint = targetCentre();
    if (distance(position(), attackPoint) < stats().strikeReach) return strike(EnemyAction::Attack);
    attack2Repeats = Globe::getRandom(100) < kDoubleShotPercent ? 1 : 0;
    strike(EnemyAction::Attack2);
}

void Enemy::attackAsBoss(float dt) {
    if (startsWhirl()) return;
    // Goes on from the count of `chaseAsBoss`: a boss that arrives with 480 walks in for at most
    // 19 frames and makes the special attack in the 20th.
    if (++chaseFrames < kBossPatienceFrames) return walkIn(dt);
    chaseFrames = 0;
    strike(EnemyAction::Attack2);
}

// Every strike may hit once: a charge spent by the blow before would leave a boss's special or the archer's swing
// harmless.
void Enemy::strike(EnemyAction action) {
    attackCharges = 1;
    play(action, false);
    setStage(EnemyStage::Strike);
}

void Enemy::startStrike() {
    attackSoundPlayed = false;
    if (!isBomber()) return;
    if (kind == EnemyKind::MelonBomb) Globe::playEffect(Sound::Enemy4Attack);
    openAreaStrike();
}

void Enemy::openAreaStrike() {
    if (attackCharges <= 0) return;
    // The one charge becomes an allowance for each target: with the hero and two partners, three
    // hits are open and the charge is 0. A target that cannot be hurt at this moment gets none
    // from this strike.
    --attackCharges;
    if (!BattleState::player->isInvincible) BattleState::player->hitWindow = 1;
    for (const auto& partner : BattleState::partnerVector) {
        if (!partner->isInvulnerable) partner->hitAllowance = 1;
    }
}

void Enemy::updateAttacking() {
    ++whirlCounter;
    // Set again in each frame of the strike, so the 30 frames begin to run only after it ends.
    // While they run, `updateAttack` diverts to `AttackWait`.
    attackCooldown = kAttackCooldownFrames;
    faceToward(attackPoint);
    // A boss's attack box follows its animation.
    if (isBoss()) removeHitBox(kAttackBoxTag);
}

void Enemy::onStrikeComplete(std::string_view animation) {
    const bool isSecondAttack = isAnimation(animation, EnemyAction::Attack2);
    if (!isSecondAttack && !isAnimation(animation, EnemyAction::Attack)) return;
    switch (kind) {
        case EnemyKind::Gummy:
        case EnemyKind::Summoner: return setStage(EnemyStage::Chase);
        case EnemyKind::CherryBomb:
        case EnemyKind::MelonBomb: return setStage(EnemyStage::Gone);
        case EnemyKind::Launcher: return setStage(EnemyStage::Idle);
        case EnemyKind::Archer:
            if (!isSecondAttack) return setStage(EnemyStage::Chase);
            if (attack2Repeats == 0) return setStage(EnemyStage::Patrol);
            --attack2Repeats;
            // Strikes directly, since going through `Attack` would meet the cooldown. With one
            // repeat the archer shoots twice: the first end lowers the count to 0, the second
            // leads to patrol.
            return strike(EnemyAction::Attack2);
        default: return setStage(EnemyStage::Patrol);
    }
}

void Enemy::onBodyEvent(std::string_view event) {
    if (event == "attack") {
        if (kind == EnemyKind::Summoner || kind == EnemyKind::Archer) attackShoot();
        if (kind == EnemyKind::Launcher) launchRiders();
    }
    if (event != "damage") playAttackSound();
    if (event == "blast" && isBomber()) {
        add(ParticleSystem::create("gameScene/elements/enemy_" + std::to_string(enemyNumber(kind)) + "_lizi.plist"),
            {.z = 1});
    }
}

void Enemy::playAttackSound() {
    // The exchange sets the flag and returns its old value, so only the first call gets through
    // until `startStrike` clears the flag.
    if (std::exchange(attackSoundPlayed, true)) return;
    if (const auto sound = kAttackSounds.at(toInt(kind))) Globe::playEffect(*sound);
}

void Enemy::attackShoot() {
    const auto muzzle = muzzleOf(*currentSkeleton);
    if (!muzzle) return;
    showMuzzleFlash(*muzzle);
    attackCharges = 1;
    Bullet::fire(ownerLayer.lock(), {.kind = kind == EnemyKind::Archer ? BulletKind::Arrow : BulletKind::Spell,
                                     .damage = damage,
                                     .muzzle = position() + muzzle->position,
                                     .target = target});
}

void Enemy::attackPlayer(Player& hero, int hitDamage) {
    if (enemyStage != EnemyStage::Dead) hitPlayer(hero, hitDamage);
}

void Enemy::hitPlayer(Player& hero, int hitDamage) {
    // Invincibility is tested first, so a hit that it stops spends neither the charge nor the
    // window.
    if (hero.isInvincible || !spendHit(attackCharges, hero.hitWindow)) return;
    hero.isHurt = true;
    hero.updateHp(hitDamage);
    if (isBomber()) BattleState::isShake = true;
}

void Enemy::attackPartner(Partner& partner, int hitDamage) {
    if (enemyStage != EnemyStage::Dead) hitPartner(partner, hitDamage);
}

void Enemy::hitPartner(Partner& partner, int hitDamage) {
    if (partner.isInvulnerable || !spendHit(attackCharges, partner.hitAllowance)) return;
    partner.isHurt = true;
    partner.updateHp(hitDamage);
}

// Needs the charge but leaves it unspent, so a blow on another enemy does not use up the hit on
// the hero or a partner.
void Enemy::attackEnemy(Enemy& other, int hitDamage) {
    if (enemyStage != EnemyStage::Dead && attackCharges > 0) other.updateHp(hitDamage);
}

int Enemy::damageToPartners() const {
    // Rounding up keeps a taunted strike from falling to nothing: 30 gives 1.5 and so 2, and a
    // damage of 1 still gives 1.
    return isTaunted ? static_cast<int>(std::ceil(static_cast<float>(damage) * kTauntedDamageFactor)) : damage;
}
