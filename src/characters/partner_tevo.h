#pragma once

#include "characters/shooter_partner.h"

// The baker, who throws pies. In a zone's fight he feeds the hero, and an aura keeps them both from harm for thirty
// seconds, during which he fights on.
class PartnerTevo : public ShooterPartner {
public:
    PartnerTevo(const std::shared_ptr<engine::Node>& layer, float scale);

private:
    bool isSkillCalledFor(const Player& hero) const override;
    void initSkill(Player& hero) override;
    void advanceSkill(Player& hero) override;
    void updateSkillInfo(Player& hero) override;
    void clearSkill() override;
    bool fightsDuringSkill() const override { return true; }

    void throwFood(const Player& hero);
    void raiseAura(Player& hero);
    void fadeAura();

    // First the food, then the aura.
    std::shared_ptr<SpineUtils> feedSkeleton;
    int skillTimer = 0;
};
