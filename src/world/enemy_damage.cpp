#include <utility>

#include "characters/player.h"
#include "engine/actions/actions.h"
#include "world/battle_state.h"
#include "world/drop.h"
#include "world/enemy.h"
#include "world/enemy_hurt_effect.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

constexpr int kKnockBackFrames = 10;
constexpr float kHeldTimeScale = 0.1f;
constexpr std::string_view kIceBreaks = "ice_3suilie";

}  // namespace

// A blow that would kill a waking enemy is not taken: its death cannot begin before it has woken, and the hero would be
// paid for a kill that fights on.
void Enemy::updateHp(int hitDamage) {
    if (isOnLauncher || !isAlive()) return;
    if (hitDamage < hp) {
        hp -= hitDamage;
        showHit();
    } else if (enemyStage != EnemyStage::Waking) {
        die();
    }
}

void Enemy::showHit() {
    EnemyHurtEffect::scatter(ownerLayer.lock(), position());
    const bool isLauncher = kind == EnemyKind::Launcher;
    const Mark flash = isLauncher ? Mark::LauncherHurtFlash : Mark::HurtFlash;
    if (!showsMark(flash)) showMark(flash, isLauncher ? "1_hurt" : "direnbeijizhong_1", false);
    if (isFrozen) addEffect(EnemyEffect::Ice, "ice_2hurt", true, false);
}

void Enemy::vaporize() {
    if (!isAlive()) return;
    // A rescue item takes a waking enemy too; left waking, it would ignore its death and fight on unseen.
    if (enemyStage == EnemyStage::Waking) enemyStage = EnemyStage::Idle;
    setVisible(false);
    hideMark(Mark::Landing);
    addEffect(EnemyEffect::Dust, "common_dust_small", false, false);
    die();
}

void Enemy::die() {
    if (BattleState::player) BattleState::player->addExp(static_cast<float>(exp));
    setStage(EnemyStage::Dead);
}

void Enemy::startDying() {
    hideMark(Mark::Slow);
    bodyTimeScale = 1;
    playFacingDown(EnemyAction::Dead, false);
    Globe::playEffect("music/sfx_bat_enemy" + std::to_string(enemyNumber(kind)) + "_dead");
    if (std::exchange(isFrozen, false)) {
        addEffect(EnemyEffect::Ice, kIceBreaks, true, false);
        currentSkeleton->setVisible(false);
    }
}

void Enemy::finishDying() {
    Drop::throwOut(*this, DropKind::Coin, stats().coins);
    // A bear that has landed goes when its landing marker does.
    if (!hasLanded) setStage(EnemyStage::Gone);
}

// A launcher stands fast. The catapult places a bear that rides it and its throw carries one in flight, so a push
// would shift the bear off its seat or its course.
void Enemy::knockBack() {
    if (kind != EnemyKind::Launcher && !isOnLauncher) knockBackFrames = kKnockBackFrames;
}

void Enemy::slowDown() {
    if (!isAlive()) return;
    slowFrames = kSlowFrames;
    bodyTimeScale = slowedSpeedFactor();
    showMark(Mark::Slow, "1_idle", true);
}

// A stun would end a bear's ride or flight: it would stand dazed in mid-air and then wander off, still beyond harm,
// instead of landing.
void Enemy::stun() {
    if (!isOnLauncher) setStage(EnemyStage::Stunned);
}

void Enemy::freeze() {
    if (std::exchange(isFrozen, true)) return;
    showsIce = true;
    addEffect(EnemyEffect::Ice, "ice_1jiebing", true, true);
}

void Enemy::itemControlSpeed() {
    // Off the screen an enemy is not held, but one that was held or frozen is still let go.
    if (!parent() && !isItemHeld && !showsIce) return;
    isItemHeld = BattleState::player->isUsingItem;
    if (isItemHeld) {
        speedFactor = kHeldTimeScale;
    } else if (!isFrozen) {
        if (std::exchange(showsIce, false)) thaw();
        speedFactor = 1;
    }
    bodyTimeScale = speedFactor;
}

void Enemy::thaw() {
    for (const auto effect : {EnemyEffect::Dust, EnemyEffect::Ufo, EnemyEffect::Anger, EnemyEffect::Attention}) {
        removeEffect(effect);
    }
    addEffect(EnemyEffect::Ice, kIceBreaks, true, false);
}

void Enemy::addHurtSplitEffect() {
    const auto crumb = ownerLayer.lock()->add(EnemyHurtEffect::createCrumb(), {.z = 0, .at = position()});
    const Vec2 landing = position() + Vec2{Globe::getRandom(200) - 100, 0};
    const float seconds = static_cast<float>(Globe::getRandom(5000)) / 1000;
    const auto height = static_cast<float>(30 + Globe::getRandom(70));
    crumb->run(sequence(jumpTo(seconds, landing, height, 20 + Globe::getRandom(5)), removeSelf()));
}
