#pragma once

#include <vector>

#include "data/ownership.h"
#include "foundation/message_scene.h"
#include "widgets/drop_in_panel.h"
#include "widgets/staged_screen.h"

enum class BuyDialogMode { Reward = 2, WeaponAction = 3 };

// Buying a weapon for cheese, or raising it to its maximum levels for biscuits.
struct WeaponDeal {
    UnlockHint::Action action = UnlockHint::Action::None;
    WeaponId weaponId = WeaponId::None;
    bool isPrerequisite = false;  // a step on the way to another, locked weapon

    ItemAmount price() const;
    const char* title() const;
};

// The dialog that hands out rewards, and closes by itself; or that asks whether to go ahead with a weapon deal.
class BuyScene : public StagedScreen, public SharedMessageLabel {
public:
    // The rewards are the player's, and saved, from this call on.
    static std::shared_ptr<BuyScene> create(const std::vector<ItemAmount>& rewards) { return make<BuyScene>(rewards); }
    static std::shared_ptr<BuyScene> create(const WeaponDeal& deal) { return make<BuyScene>(deal); }

    explicit BuyScene(std::vector<ItemAmount> rewards)
        : mode(BuyDialogMode::Reward), rewardItemInfo(std::move(rewards)) {}
    explicit BuyScene(const WeaponDeal& deal) : mode(BuyDialogMode::WeaponAction), deal(deal) {}

    bool init() override;

    const BuyDialogMode mode;
    const std::vector<ItemAmount> rewardItemInfo;
    const WeaponDeal deal;

private:
    void updateLoading() override;
    Routine enter() override;
    void handleKeys() override;

    Routine showRewards();
    NodePtr rewardGrid() const;
    Routine askAboutDeal();
    void buy();
    Routine showDealDone();
    // Writes the text, holds it and the exhibit for a while, and closes the dialog.
    Routine announce(std::string text, NodePtr exhibit);
    Routine cancel();

    std::shared_ptr<DropInPanel> panel;
};
