#pragma once

#include <cstdint>
#include <optional>

#include "characters/melee_partner.h"

// The pup. Right after a strike in a crowded zone he stands his ground, and for ten seconds every enemy on screen
// turns on him, feebly, and leaves the hero alone.
class PartnerPim : public MeleePartner {
public:
    PartnerPim(const std::shared_ptr<engine::Node>& layer, float scale);
    ~PartnerPim() override { stopTauntSound(); }

private:
    bool isSkillCalledFor(const Player& hero) const override;
    void initSkill(Player& hero) override;
    void advanceSkill(Player& hero) override;
    void updateSkillInfo(Player& hero) override;
    void clearSkill() override;

    void startTaunt();
    void stopTauntSound();

    int skillTimer = 0;
    std::optional<std::uint32_t> tauntSoundId;
};
