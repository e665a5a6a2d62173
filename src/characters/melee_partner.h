#pragma once

#include "characters/partner.h"

// A partner who runs at its target, strikes, and walks back to its place. The blow is the attack box of the strike
// animation, which the battle turns into damage.
class MeleePartner : public Partner {
public:
    bool isMelee() const override { return true; }

protected:
    // It is invulnerable from the strike until the walk back begins.
    enum class StrikePhase { Following, Dashing, Striking, WalkingBack };

    using Partner::Partner;

    StrikePhase strikePhase = StrikePhase::Following;

private:
    void steer() override;
    void updateAttack(const Enemy& target) override;
    void onNoTarget() override;
    float lockRange() const override;
    bool looksForTargets() const override { return strikePhase <= StrikePhase::Dashing; }
    bool isDashing() const override;
    void createPhysicsBody() override;

    // Aims the walk: at the target in a dash, otherwise at its place.
    void updateAttackStage();
    void dash();
    void strike();
    void walkBack();

    int strikeTimer = 0;  // frames with a living target since the last dash began
    int strikePause = 0;  // frames of standing at the target
    float dashDistance = 0;
};
