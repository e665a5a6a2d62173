#pragma once

#include "characters/melee_partner.h"

// The stray. In a crowd he turns to his target and sets off a lasting impact in front of him. His skill holds the
// battle only while its icon slides in.
class PartnerGorm : public MeleePartner {
public:
    PartnerGorm(const std::shared_ptr<engine::Node>& layer, float scale);

private:
    void onAttackEvent() override;
    void onActionComplete(PartnerAction action) override;
    bool isSkillCalledFor(const Player& hero) const override;
    void initSkill(Player& hero) override;
    void advanceSkill(Player& hero) override;
    void clearSkill() override { strikeFlag = false; }
    bool aimsSkill() const override { return true; }

    void bulletAttack();

    // Towards the target at the start of the skill, in radians.
    float impactAngle = 0;
    // The one impact between two ends of the skill has gone off.
    bool strikeFlag = false;
};
