#pragma once

#include "characters/shooter_partner.h"

// The show cat, who throws wool balls. Her skill winds up a huge one in the middle of the screen and drops it on her
// target, where it bursts among the enemies around.
class PartnerDoro : public ShooterPartner {
public:
    PartnerDoro(const std::shared_ptr<engine::Node>& layer, float scale);

private:
    bool isSkillCalledFor(const Player& hero) const override;
    void initSkill(Player& hero) override;
    void advanceSkill(Player& hero) override;
    void clearSkill() override;

    void windBall();
    void dropBall();
    void burstBall();

    std::shared_ptr<SpineUtils> woolBall;
};
