#pragma once

#include <vector>

#include "characters/shooter_partner.h"

// The calico cat, who blows bubbles. When the hero is badly hurt she sends him five hearts, each of which heals a
// fifth of what he lacks.
class PartnerVelna : public ShooterPartner {
public:
    PartnerVelna(const std::shared_ptr<engine::Node>& layer, float scale);

private:
    bool isSkillCalledFor(const Player& hero) const override;
    void initSkill(Player& hero) override;
    void advanceSkill(Player& hero) override;
    void clearSkill() override;

    void sendHearts(const Player& hero);
    void deliverHeart(Player& hero);

    std::vector<std::shared_ptr<SpineUtils>> hearts;
    int heartsDelivered = 0;
    int healPerHeart = 0;
    std::shared_ptr<engine::Node> heartTrail;
    std::shared_ptr<engine::Node> healGlow;
};
