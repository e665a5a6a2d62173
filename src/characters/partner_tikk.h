#pragma once

#include "characters/shooter_partner.h"

// The mouse with the rocket pack, whose every shot is a homing missile. With an enemy close by, his skill blasts the
// ground beside him and fires fans of missiles the way he faces.
class PartnerTikk : public ShooterPartner {
public:
    PartnerTikk(const std::shared_ptr<engine::Node>& layer, float scale);

private:
    void onAttackEvent() override;
    bool isSkillCalledFor(const Player& hero) const override;
    void initSkill(Player& hero) override;
    void advanceSkill(Player& hero) override;
    bool aimsSkill() const override { return true; }

    engine::Vec2 drawWaypoint() const;
};
