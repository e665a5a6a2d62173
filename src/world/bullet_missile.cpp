/*
 * Flies a missile whose speed doubles as its clock: launchMissile sets it to zero and shootMissle
 * adds one per frame. That speed picks the phase in steerMissile: a random curve to one side, a
 * curve back, then homeIn. The goal is a fixed burst point if one was given, otherwise the target
 * while it is in play. Angles run from the goal back to the missile.
 */
#include "world/bullet.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

// A missile gains a pixel a frame every frame. It curves out, curves back, and then homes.
constexpr float kCurveBackSpeed = 10;
constexpr float kHomingSpeed = 20;
constexpr int kFramesBetweenPuffs = 4;

// In radians.
float randomTurn(float belowDegrees) {
    return toRadians(static_cast<float>(Globe::getRandom(static_cast<int>(belowDegrees))));
}

}  // namespace

void Bullet::launchMissile(std::optional<Vec2> burstPoint) {
    speed = 0;
    waypoint = burstPoint;
    // Fallback for a missile with neither burst point nor living target: it keeps the direction it
    // was fired in.
    targetAngle = angle;
    aimMissile();
    aim(targetAngle);
    curveSide = Globe::getRandom(2) == 1 ? 1 : -1;
}

void Bullet::aimMissile() {
    // The burst point wins over the target. When neither is available, the last targetAngle stays
    // in force.
    if (waypoint) {
        targetAngle = (position() - *waypoint).angle();
    } else if (const auto prey = inPlay(target)) {
        targetAngle = (position() - prey->hitBoxCenter).angle();
    }
}

void Bullet::shootMissle() {
    speed += 1;
    if (++frameCounter % kFramesBetweenPuffs == 0 && speed > kCurveBackSpeed) puffSmoke();
    aimMissile();
    // Nearer than one step counts as arrival, or the missile would jump over the point: at speed
    // 24, a point 20 away sets it off.
    if (waypoint && distance(position(), *waypoint) < speed) {
        Globe::playEffect(Sound::Partner5Skill2);
        setStage(BulletStage::Hitting);
    }
    steerMissile();
    aim(angle);
    setPosition(pointAhead(speed));
    if (isOutsideMap()) setStage(BulletStage::Finished);
}

void Bullet::puffSmoke() {
    const auto puff =
        ownerLayer.lock()->add(loadSkeleton(kBulletFolder, "partner_zidan_5_yan"), {.z = 1, .at = position()});
    puff->play("partner_zidan_1yan", false);
    // Captures a raw pointer, because a shared one stored in the puff's own callback would keep
    // the puff alive for ever.
    puff->onComplete([self = puff.get()](int, const std::string&) { self->removeFromParent(); });
}

void Bullet::steerMissile() {
    if (speed < kCurveBackSpeed) {
        // At speed 5 the turn is below 10 degrees; on the way back, at speed 15, it is below 15.
        angle += curveSide * randomTurn(2 * speed);
    } else if (speed < kHomingSpeed) {
        angle -= curveSide * randomTurn(speed);
    } else {
        homeIn();
    }
}

void Bullet::homeIn() {
    const Homing needed = angle > targetAngle   ? Homing::TurningDown
                          : angle < targetAngle ? Homing::TurningUp
                                                : Homing::Locked;
    // The first homing frame just notes which side the goal is on. Later frames turn that way by
    // random steps until the goal lies on the other side, then lock on. From 2.0 towards 1.5 it
    // turns down; once at 1.4 it locks, and the next frame sets 1.5.
    if (homingState == Homing::Undecided) {
        homingState = needed;
    } else if (homingState == Homing::Locked) {
        angle = targetAngle;
    } else if (homingState == needed) {
        angle += needed == Homing::TurningUp ? randomTurn(speed) : -randomTurn(speed);
    } else {
        homingState = Homing::Locked;
    }
}
