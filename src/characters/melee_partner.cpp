/*
 * Runs the attack of a close-range partner as a cycle of following, dashing, striking and walking
 * back. `updateAttack` starts a dash when its timer allows, and `steer` carries out the current
 * phase and moves on to the next. Both share `strikePhase` and `dashDistance`.
 */
#include "characters/melee_partner.h"

#include "world/enemy.h"

namespace {

constexpr float kLockRange = 400;
constexpr float kStrikeReach = 100;
constexpr int kFramesBetweenDashes = 30;
constexpr int kStrikePauseFrames = 3;

}  // namespace

float MeleePartner::lockRange() const {
    return kLockRange;
}

bool MeleePartner::isDashing() const {
    return strikePhase == StrikePhase::Dashing || strikePhase == StrikePhase::Striking;
}

void MeleePartner::updateAttack(const Enemy& target) {
    // Relies on the order of the phases: during a strike or the walk back, the timer stands still.
    if (strikePhase >= StrikePhase::Striking) return;
    faceAwayFrom(position() - target.hitBoxCenter);
    // The old count is compared, so 30 calls return here and the 31st starts the dash.
    if (strikeTimer++ < kFramesBetweenDashes) return;
    strikeTimer = 0;
    strikePhase = StrikePhase::Dashing;
    // `dash` tests this distance before measuring again, so a stale one could start the strike too
    // early.
    dashDistance = distance(position(), target.position());
}

// A strike that has begun is carried through.
void MeleePartner::onNoTarget() {
    if (strikePhase == StrikePhase::Dashing) strikePhase = StrikePhase::Following;
}

void MeleePartner::steer() {
    switch (strikePhase) {
        case StrikePhase::Following: follow(); break;
        case StrikePhase::Dashing: dash(); break;
        case StrikePhase::Striking: strike(); break;
        case StrikePhase::WalkingBack: walkBack(); break;
    }
}

void MeleePartner::updateAttackStage() {
    if (strikePhase != StrikePhase::Dashing) {
        headFor(followPoint);
    } else if (const auto target = inPlay(lockTarget)) {
        // With the target out of play, the distance and the heading are left as they were.
        dashDistance = distance(position(), target->position());
        headFor(target->position());
    }
}

void MeleePartner::dash() {
    if (dashDistance < kStrikeReach) {
        strikePhase = StrikePhase::Striking;
        strike();
        return;
    }
    updateAttackStage();
    updateMove();
}

void MeleePartner::strike() {
    velocity = {};
    isInvulnerable = true;
    // A strike takes three calls: the first starts the sound and the animation, the third resets
    // the count and hands over to the walk back.
    if (strikePause == 0) {
        playAttackSound();
        setStage(PartnerStage::Striking);
        setAction(PartnerAction::Shot, false);
    }
    if (++strikePause < kStrikePauseFrames) return;
    strikePause = 0;
    strikePhase = StrikePhase::WalkingBack;
}

void MeleePartner::walkBack() {
    // Until the strike animation has finished, the partner stays where it is and remains
    // invulnerable.
    if (!hasCompleted(PartnerAction::Shot)) return;
    isInvulnerable = false;
    updateAttackStage();
    updateMove();
    if (!isAtFollowPoint()) return;
    strikePhase = StrikePhase::Following;
    setStage(PartnerStage::None);
}

void MeleePartner::createPhysicsBody() {
    Partner::createPhysicsBody();
    // The check prevents a second attack box when one is already there.
    if (!hasHitBox(kAttackBoxTag)) addHitBox(*currentSkeleton, {"3shotgongjikuang"}, kAttackBoxTag);
}
