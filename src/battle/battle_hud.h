#pragma once

#include <array>
#include <memory>

#include "data/ids.h"
#include "engine/scene/node.h"

namespace engine {
class DigitText;
class ProgressBar;
class Sprite;
}  // namespace engine

class Partner;

// The hero's panel, the two partner panels and the covers over the whole screen. The panels come from a layout file;
// a node that the file lacks is reported, and the battle goes on without it.
class BattleHud {
public:
    struct PartnerPanel {
        PartnerId partner = PartnerId::None;
        std::shared_ptr<engine::Node> root;
        std::shared_ptr<engine::Sprite> portrait;
        std::shared_ptr<engine::Sprite> deathPortrait;
        std::shared_ptr<engine::Node> skillGlow;
        std::shared_ptr<engine::ProgressBar> hpBar;
    };

    explicit BattleHud(engine::Node& uiLayer);

    // Redraws every panel.
    void updatePlayerInfo();
    // Also marks the slot of a partner who has finished dying in `partnerDeath`.
    void updatePartnerInfo();
    void setPortrait(int slot, PartnerId partner);
    void flashHurt();

    // For the fades of cut-scenes.
    std::shared_ptr<engine::Node> blackCover;
    std::shared_ptr<engine::Node> rootNode;
    std::array<PartnerPanel, 2> partnerPanels;

private:
    void initCsbUI(engine::Node& uiLayer);
    void initPartnerInfo(const Partner& partner);

    std::shared_ptr<engine::Node> hurtFlash;
    std::shared_ptr<engine::DigitText> levelDigits;
    std::shared_ptr<engine::DigitText> biscuitDigits;
    std::shared_ptr<engine::ProgressBar> expBar;
    std::shared_ptr<engine::ProgressBar> hpBar;
    std::shared_ptr<engine::Node> hpFrame;
    std::shared_ptr<engine::Node> hpFrameCap;
};
