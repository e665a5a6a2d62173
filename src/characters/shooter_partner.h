#pragma once

#include "characters/partner.h"
#include "world/bullet.h"

// A partner who shoots from its place in the formation. A shot falls due when the interval has passed, its action
// starts in the next frame, and the bullet leaves at that animation's event.
class ShooterPartner : public Partner {
protected:
    struct Gun {
        BulletKind bullet;
        bool loopsShot;
    };

    ShooterPartner(const std::shared_ptr<engine::Node>& layer, PartnerId id, float scale,
                   const PartnerAttributes& attributes, const Gun& partnerGun)
        : Partner(layer, id, scale, attributes), gun(partnerGun) {}

    void onAttackEvent() override { bulletAttack(gun.bullet, roundedDamage()); }
    // At the target, or straight ahead without one.
    std::shared_ptr<Bullet> bulletAttack(BulletKind kind, int shotDamage);

private:
    void steer() override { follow(); }
    void updateAttack(const Enemy& target) override;
    void playGait(bool walking) override;
    void onActionComplete(PartnerAction action) override;

    const Gun gun;
    int fireCounter = 0;
    bool shotPending = false;
};
