/*
 * Moves an enemy from one stage to the next. `setStage` refuses forbidden changes, puts away what
 * the old stage showed, records the new stage and starts what belongs to it. From there a stage
 * ends in one of two ways: `onBodyComplete` answers the end of an animation, or code elsewhere
 * calls `setStage`, as the launcher's updates do. Fields such as `patrolPoint`, `fleePoint` and
 * `stunFrames` are set on entry, so they belong to the current spell of that stage.
 */
#include "engine/actions/actions.h"
#include "world/enemy.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

constexpr int kStunFrames = 90;

// Entering these drops the hit boxes, so that they are made again from the new pose.
bool clearsShapes(EnemyStage stage) {
    switch (stage) {
        case EnemyStage::Idle:
        case EnemyStage::Attack:
        case EnemyStage::Patrol:
        case EnemyStage::Chase:
        case EnemyStage::Daze:
        case EnemyStage::Strike:
        case EnemyStage::Waking:
        case EnemyStage::Flee:
        case EnemyStage::WhirlStart:
        case EnemyStage::Whirl:
        case EnemyStage::WhirlEnd:
        case EnemyStage::AttackWait: return true;
        // The other stages, `Stunned` among them, keep the boxes they find.
        default: return false;
    }
}

}  // namespace

void Enemy::setActive(bool active) {
    // Kept even when the change of stage below is refused, as it is for a waking or dead enemy.
    isActive = active;
    setStage(active ? EnemyStage::Patrol : EnemyStage::Idle);
}

void Enemy::setStage(EnemyStage next) {
    // A waking enemy cannot leave by this way at all, which is why `vaporize` writes `enemyStage`
    // itself before it kills. A dead one can only go to `Gone`, so no late animation or timer
    // brings it back. Asking for the current stage is not refused: it is left and entered again.
    if (enemyStage == EnemyStage::Waking || (!isAlive() && next != EnemyStage::Gone)) return;
    // Must come before the assignment, because it goes by the stage being left, while `enterStage`
    // goes by the new one.
    leaveStage(next);
    enemyStage = next;
    stageFrames = 0;
    if (clearsShapes(next)) clearHitBoxes();
    enterStage();
}

// A stun or a death can end any state, so whatever a state shows or sounds is put away here.
void Enemy::leaveStage(EnemyStage next) {
    switch (enemyStage) {
        case EnemyStage::Stunned: hideMark(Mark::Stun); break;
        case EnemyStage::Whirl: stopWhirlSound(); break;
        case EnemyStage::Summon:
        case EnemyStage::SummonEnd:
            // The portal stays open from `Summon` into `SummonEnd` and is hidden on any other way
            // out, such as a stun in the middle of summoning.
            if (next != EnemyStage::SummonEnd) hideMark(Mark::Portal);
            break;
        default: break;
    }
}

void Enemy::enterStage() {
    switch (enemyStage) {
        case EnemyStage::Idle:
            playFacingDown(EnemyAction::Idle, true);
            // A launcher switched off and on again starts ready, rather than wait for the end of a throw it left.
            isLauncherReady = true;
            break;
        case EnemyStage::Dead: startDying(); break;
        case EnemyStage::Patrol:
            // The launcher has no run animation, so it keeps the one it is playing.
            if (kind != EnemyKind::Launcher) play(EnemyAction::Run, true);
            // Taken anew on each entry, so an enemy that gave up a chase patrols from where it
            // stopped, not from where it first stood.
            patrolPoint = position();
            break;
        case EnemyStage::Daze: playFacingDown(EnemyAction::Daze, true); break;
        case EnemyStage::Strike: startStrike(); break;
        case EnemyStage::Waking: startWaking(); break;
        case EnemyStage::Encourage: playFacingDown(EnemyAction::Encourage, false); break;
        case EnemyStage::Flee:
            // Fixed on entry; the point does not follow the target while the enemy flees.
            fleePoint = targetCentre();
            play(EnemyAction::Flee, true);
            break;
        case EnemyStage::Summon: startSummon(); break;
        case EnemyStage::Scare: playFacingDown(EnemyAction::Scare, true); break;
        case EnemyStage::SummonEnd: endSummon(); break;
        case EnemyStage::RunOut:
        case EnemyStage::MoveToPoint: runToPoint(); break;
        case EnemyStage::JumpOn: jumpOntoLauncher(); break;
        case EnemyStage::Launched: startFlight(); break;
        case EnemyStage::Wait: playFacingDown(EnemyAction::Idle, true); break;
        case EnemyStage::WhirlStart: playFacingDown(EnemyAction::WhirlBegin, false); break;
        case EnemyStage::Whirl: startWhirl(); break;
        case EnemyStage::WhirlEnd: play(EnemyAction::WhirlEnd, false); break;
        case EnemyStage::AttackWait: play(EnemyAction::Idle, true); break;
        case EnemyStage::Stunned:
            // A stun during a stun starts the count of 90 again rather than adding to it.
            stunFrames = kStunFrames;
            showMark(Mark::Stun, "1chixu", true);
            break;
        default: break;
    }
}

void Enemy::startWaking() {
    showMark(Mark::Spawn, "animation", false);
    for (const auto& skeleton : bodySkeletons) {
        // Made unseen first, so that the one-second fade has something to bring in.
        skeleton->setOpacity(0);
        skeleton->run(fadeIn(1));
    }
}

void Enemy::runToPoint() {
    attach();
    faceToward(moveToPoint);
    play(EnemyAction::Run, true);
    // Takes one second at any distance, so a point 300 pixels off is reached at 300 pixels a
    // second. `updateMoveTo` sees the arrival by the action having ended.
    run(moveTo(1, moveToPoint));
}

void Enemy::onBodyComplete(std::string_view animation) {
    const auto after = [&](EnemyAction action, EnemyStage next) {
        // The stage alone is not enough: the animation that ended may be one the enemy was playing
        // before it entered this stage.
        if (isAnimation(animation, action)) setStage(next);
    };
    switch (enemyStage) {
        case EnemyStage::Strike: onStrikeComplete(animation); break;
        case EnemyStage::Encourage: after(EnemyAction::Encourage, EnemyStage::Patrol); break;
        case EnemyStage::WhirlStart: after(EnemyAction::WhirlBegin, EnemyStage::Whirl); break;
        case EnemyStage::WhirlEnd: after(EnemyAction::WhirlEnd, EnemyStage::Patrol); break;
        // `Scare` is played as a loop, so it is the end of a round that sends the enemy fleeing.
        case EnemyStage::Scare: after(EnemyAction::Scare, EnemyStage::Flee); break;
        case EnemyStage::Dead:
            // The coins are thrown and the enemy removed only when the death animation has played
            // out, not at the fatal blow.
            if (isAnimation(animation, EnemyAction::Dead)) finishDying();
            break;
        default: break;
    }
}
