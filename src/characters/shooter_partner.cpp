#include "characters/shooter_partner.h"

#include "world/enemy.h"

void ShooterPartner::updateAttack(const Enemy& target) {
    faceAwayFrom(position() - target.position());
    if (fireCounter < fireIntervalFrames) {
        ++fireCounter;
        return;
    }
    playAttackSound();
    shotPending = true;
    fireCounter = 0;
}

void ShooterPartner::playGait(bool walking) {
    if (!isShooting || isHurt || !shotPending) {
        Partner::playGait(walking);
    } else if (fireCounter == 0) {
        setAction(walking ? PartnerAction::RunShot : PartnerAction::Shot, gun.loopsShot);
    }
}

void ShooterPartner::onActionComplete(PartnerAction action) {
    if (action == PartnerAction::Shot || action == PartnerAction::RunShot || action == PartnerAction::HurtShot) {
        shotPending = false;
    }
}

// The bullet leaves from the muzzle as the shown view draws it at this moment of the shot animation, and aims at the
// target where it is now. The shot fell due a few frames earlier; since then the gun has moved with the animation
// and the target on the map, so a muzzle or an aim taken then would send the bullet from beside the gun, or past.
std::shared_ptr<Bullet> ShooterPartner::bulletAttack(BulletKind kind, int shotDamage) {
    Shot shot{.kind = kind, .damage = shotDamage, .muzzle = muzzlePoint(), .target = inPlay(lockTarget)};
    if (shot.target.expired()) shot.angle = facingAngle(direction);
    return Bullet::fire(ownerLayer.lock(), shot);
}
