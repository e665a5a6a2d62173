/*
 * Runs one frame of an enemy: timers and target first, then the handler of its present stage, then
 * movement and hit boxes. A handler leaves a step in `speed`, changes the stage, or both;
 * `updatePosition` afterwards applies that step within walls and fences. The chase handlers
 * compare the gap to the target with the kind's distances and lead on to an attack, a flight or
 * back to patrol. `countFrame` must come before the handler, since it clears `speed`, lowers the
 * cooldowns and picks the target.
 */
#include <algorithm>

#include "characters/partner.h"
#include "characters/player.h"
#include "world/battle_state.h"
#include "world/enemy.h"

using namespace engine;

namespace {

constexpr int kStageFrameWrap = 10240;
constexpr float kWakeSeconds = 0.7f;
constexpr float kPatrolRadius = 100;
constexpr int kDazePercent = 20;
constexpr int kArcherDazePercent = 40;
// An archer keeps, and shoots from, within so many times its reach.
constexpr float kArcherRangeFactor = 8;
// A boss that has lost its patience attacks from within so many times its reach.
constexpr float kSpecialAttackRangeFactor = 4;
// A summoner flees this far beyond its shooting distance.
constexpr float kSummonerSafetyMargin = 100;
constexpr float kFleeSpeedFactor = 1.5f;
constexpr float kArcherFleeSpeedFactor = 2;

void countDown(int& frames) {
    if (frames > 0) --frames;
}

// Grows in steps of five with the frames for which an archer has been closing in.
int archerShotPercent(int frames) {
    // Both divisions drop the remainder, so the chance is 0 up to 14 frames, 5 at 15 (2 hundreds,
    // and 5.8 / 5 gives 1), 25 at 50 and 100 at 104.
    const int hundreds = frames * frames / 100;
    return 5 * static_cast<int>((0.9 * hundreds + 4) / 5);
}

}  // namespace

void Enemy::update(float dt) {
    if (!isAlive()) return;
    countFrame();
    updateStage(dt);
    if (!isAlive()) return;

    // `holder` expires when the summoner is destroyed or when its `leaveMap` clears it; the minion
    // then flees. A launcher's bears are left out.
    const bool hasLostSummoner = isLinked && kind != EnemyKind::Gummy && holder.expired();
    if (hasLostSummoner && enemyStage != EnemyStage::Flee) setStage(EnemyStage::Flee);
    if (knockBackFrames > 0) {
        --knockBackFrames;
        // Replaces the handler's step by one away from the hero. The pace is the count that
        // remains, so 10 frames push with 9, 8 and so on down to 0.
        moveAlong(position() - BattleState::player->position(), static_cast<float>(knockBackFrames), dt);
    }
    updatePosition(position());
    createPhysicsBody();
    itemControlSpeed();
}

void Enemy::countFrame() {
    stageFrames = (stageFrames + 1) % kStageFrameWrap;
    speed = {};
    countDown(summonCooldown);
    countDown(attackCooldown);
    changeAttackObject();
    refreshHitBoxCenter();
    if (kind == EnemyKind::Launcher) updateProduce();
    countDown(slowFrames);
}

void Enemy::updateStage(float dt) {
    switch (enemyStage) {
        case EnemyStage::Waking: updateWaking(dt); break;
        case EnemyStage::Idle: updateIdle(); break;
        case EnemyStage::Patrol: updatePatrol(dt); break;
        case EnemyStage::Chase: updateTrace(dt); break;
        case EnemyStage::Attack: updateAttack(dt); break;
        case EnemyStage::AttackWait: updateAttackWait(); break;
        case EnemyStage::Strike: updateAttacking(); break;
        case EnemyStage::Daze: updateDaze(); break;
        case EnemyStage::Stunned: updateStunned(); break;
        case EnemyStage::Flee: updateFlee(dt); break;
        case EnemyStage::Summon: updateSummon(); break;
        case EnemyStage::RunOut: updateEncourage(); break;
        case EnemyStage::MoveToPoint: updateMoveTo(); break;
        case EnemyStage::Wait: updateWait(); break;
        case EnemyStage::JumpOn: updateJumpTo(); break;
        case EnemyStage::Launched: updateShootTo(); break;
        case EnemyStage::LauncherReady: updateReadyLaunch(); break;
        case EnemyStage::Whirl: updateRotate(dt); break;
        default: break;
    }
}

void Enemy::changeAttackObject() {
    if (isTaunted) {
        const auto& partners = BattleState::partnerVector;
        const auto taunter = std::ranges::find(partners, PartnerId::Pim, &Partner::partnerId);
        if (taunter != partners.end()) {
            target = *taunter;
            return;
        }
    }
    target = BattleState::player;
}

Vec2 Enemy::targetPosition() const {
    const auto prey = target.lock();
    return prey ? prey->position() : position();
}

Vec2 Enemy::targetCentre() const {
    const auto prey = target.lock();
    return prey ? prey->hitBoxCenter : position();
}

void Enemy::moveAlong(Vec2 way, float pixelsPerFrame, float dt) {
    // A zero vector has no direction to normalise, so an enemy exactly on the point is sent along
    // the x axis.
    speed = (way == Vec2{} ? Vec2{1, 0} : way.normalized()) * stepLength(pixelsPerFrame, dt);
}

void Enemy::approachTarget(float dt) {
    moveAlong(targetCentre() - position(), stats().speed, dt);
}

bool Enemy::isNewSecond() const {
    // Compared with 1 because `countFrame` has already added a frame: a count that starts from 0
    // gives true in its first frame and then once a second.
    return stageFrames % framesOf(1) == 1;
}

// True means that the stage has changed, so the caller must return before it sets a step or
// another animation.
bool Enemy::fallsDazed() {
    if (kind != EnemyKind::Brawler || Globe::getRandom(100) >= kDazePercent) return false;
    setStage(EnemyStage::Daze);
    return true;
}

void Enemy::updateWaking(float dt) {
    wakeTime += dt;
    if (wakeTime <= kWakeSeconds) return;
    // Written directly, as `setStage` is ignored while the enemy wakes; `setActive` can then move
    // it on to patrol.
    enemyStage = EnemyStage::Idle;
    setActive(true);
}

void Enemy::updatePatrol(float dt) {
    if (kind == EnemyKind::Launcher) return setStage(EnemyStage::Idle);
    // A launcher's bear never strolls: only one that waits at its point can be launched.
    if (isAmmunition()) return setStage(EnemyStage::MoveToPoint);
    if (distance(position(), targetPosition()) < stats().sightRadius) setStage(EnemyStage::Chase);
    if (isNewSecond()) {
        if (fallsDazed()) return;
        drawPatrolDirection(dt);
    }
    if (staysInPatrolArea()) {
        speed = patrolStep * stepLength(stats().speed, dt);
    } else {
        // The next `countFrame` makes this 1, which counts as a new second, so another direction
        // is drawn in the next frame rather than up to a second later.
        stageFrames = 0;
    }
}

// Tests the place that `speed` would lead to, so a draw sets it first. In patrol frames without a
// draw it is still zero, and the present place is tested.
bool Enemy::staysInPatrolArea() const {
    return distance(position() + speed, patrolPoint) <= kPatrolRadius;
}

void Enemy::drawPatrolDirection(float dt) {
    constexpr int kTries = 8;
    Direction drawn{};
    for (int tried = 0; tried < kTries; ++tried) {
        drawn = static_cast<Direction>(Globe::getRandom(kDirectionCount));
        patrolStep = unitStep(drawn);
        speed = patrolStep * stepLength(stats().speed, dt);
        if (staysInPatrolArea()) break;
    }
    changeDirection(drawn);
    if (kind == EnemyKind::Jelly) play(EnemyAction::Run, true);
    if (kind == EnemyKind::Brawler) play(EnemyAction::Walk, true);
    // The new facing may show another skeleton; `createPhysicsBody` adds the missing boxes from
    // that one later in the same update.
    clearHitBoxes();
}

void Enemy::updateTrace(float dt) {
    if (kind == EnemyKind::Launcher) return;
    if (isNewSecond()) {
        if (fallsDazed()) return;
        play(EnemyAction::Run, true);
        clearHitBoxes();
    }
    faceToward(targetCentre());
    const float gap = distance(position(), targetCentre());
    if (isAmmunition()) return chaseAsAmmunition();
    if (isBoss()) return chaseAsBoss(gap, dt);
    if (kind == EnemyKind::Summoner) return chaseAsSummoner(gap, dt);
    if (kind == EnemyKind::Archer) return chaseAsArcher(gap, dt);
    chaseAsWalker(gap, dt);
}

void Enemy::chaseAsWalker(float gap, float dt) {
    // `attackDistance` only starts the attack; `walkIn` closes the rest of the gap down to
    // `strikeReach`.
    if (gap < stats().attackDistance) {
        startAttack();
    } else if (gap > stats().chaseLimit) {
        setStage(EnemyStage::Patrol);
    } else if (gap > stats().attackDistance && gap < stats().chaseLimit) {
        approachTarget(dt);
    }
}

// Here `attackDistance` is the gap at which the target is too near, and `strikeReach` is the
// shooting range. Summoning comes before a shot, but needs the cooldown at 0 and no minion left.
void Enemy::chaseAsSummoner(float gap, float dt) {
    if (gap >= stats().chaseLimit) return setStage(EnemyStage::Patrol);
    if (gap < stats().attackDistance) return setStage(EnemyStage::Scare);
    if (summonCooldown == 0 && children.empty()) return setStage(EnemyStage::Summon);
    if (gap < stats().strikeReach) return startAttack();
    approachTarget(dt);
}

void Enemy::chaseAsArcher(float gap, float dt) {
    if (gap >= stats().chaseLimit) return setStage(EnemyStage::Patrol);
    // The close attack aims where the target is now, as every other does; a point left from an earlier shot would
    // turn the archer away from whom it strikes.
    if (gap < stats().strikeReach) return startAttack();
    if (gap <= stats().attackDistance) {
        return setStage(Globe::getRandom(100) < kArcherDazePercent ? EnemyStage::Daze : EnemyStage::Flee);
    }
    approachTarget(dt);
    if (gap < kArcherRangeFactor * stats().strikeReach && Globe::getRandom(100) < archerShotPercent(++chargeCounter)) {
        chargeCounter = 0;
        setStage(EnemyStage::Attack);
    }
}

// `chaseFrames` is shared with `attackAsBoss`, which goes on counting. Once it stands at 500, an
// attack started here leads to the special one, from up to four times the reach.
void Enemy::chaseAsBoss(float gap, float dt) {
    if (startsWhirl()) return;
    if (chaseFrames < kBossPatienceFrames) {
        chaseAsWalker(gap, dt);
        ++chaseFrames;
    } else if (gap < kSpecialAttackRangeFactor * stats().strikeReach) {
        startAttack();
    }
}

void Enemy::startAttack() {
    attackPoint = targetCentre();
    setStage(EnemyStage::Attack);
}

void Enemy::updateAttackWait() {
    if (attackCooldown == 0) setStage(EnemyStage::Chase);
}

void Enemy::updateDaze() {
    // The frame has been counted once already, so a daze lasts half as long as this says.
    if (stageFrames >= framesOf(5)) return setStage(EnemyStage::Patrol);
    ++stageFrames;
}

void Enemy::updateStunned() {
    if (stunFrames == 0) return setStage(EnemyStage::Patrol);
    --stunFrames;
}

void Enemy::updateEncourage() {
    if (!hasActions()) setStage(EnemyStage::Encourage);
}

void Enemy::updateFlee(float dt) {
    const bool isArcher = kind == EnemyKind::Archer;
    changeDirection(directionToward(fleePoint, position()));
    if (isArcher || kind == EnemyKind::Summoner) {
        const float safeGap =
            isArcher ? kArcherRangeFactor * stats().strikeReach : stats().strikeReach + kSummonerSafetyMargin;
        // The larger distance decides, so being far enough from either the flee point or the hero
        // ends the flight. With a reach of 50 an archer's safe gap is 400: distances of 380 and
        // 410 send it back to the chase.
        const float gap =
            std::max(distance(position(), fleePoint), distance(position(), BattleState::player->position()));
        if (gap >= safeGap) return setStage(EnemyStage::Chase);
    }
    // A fence that stops the flight makes `keepInsideZone` put `fleePoint` 50 ahead of the enemy,
    // so this same step then leads back the other way.
    moveAlong(position() - fleePoint, (isArcher ? kArcherFleeSpeedFactor : kFleeSpeedFactor) * stats().speed, dt);
}
