#pragma once

#include <vector>

#include "data/ownership.h"
#include "foundation/message_scene.h"
#include "widgets/drop_in_panel.h"
#include "widgets/staged_screen.h"

enum class BuyDialogMode { Reward = 2, WeaponAction = 3 };
enum class BuyResult { NotCarriedOut = -1, CarriedOut = 0 };

// Buying a weapon for cheese, or raising it to its maximum levels for biscuits.
struct WeaponDeal {
    UnlockHint::Action action = UnlockHint::Action::None;
    WeaponId weaponId = WeaponId::None;
    bool isPrerequisite = false;  // a step on the way to another, locked weapon

    int weaponIndex() const;
    int upgradeCost() const;  // biscuits
    ItemAmount price() const;
    bool showTitle() const { return isPrerequisite || action == UnlockHint::Action::RaiseToMax; }
    const char* title() const;
};

// The dialog that hands out rewards, and closes by itself; or that asks whether to go ahead with a weapon deal.
class BuyScene : public StagedScreen, public SharedMessageLabel {
public:
    // The caller gives it its content and then opens it.
    static std::shared_ptr<BuyScene> create() { return make<BuyScene>(); }

    bool init() override;
    // The rewards are the player's, and saved, from this call on, so that quitting under the dialog loses nothing.
    void setContent(std::vector<ItemAmount> rewards);
    void setContent(const WeaponDeal& proposal);

    BuyDialogMode mode = BuyDialogMode::Reward;
    std::vector<ItemAmount> rewardItemInfo;
    WeaponDeal deal;
    BuyResult buyResult = BuyResult::NotCarriedOut;

private:
    void updateLoading() override;
    Routine enter() override;
    void handleKeys() override;

    // Hands over the rewards, or what the deal has paid for, and saves.
    void buy();

    Routine showRewards();
    NodePtr rewardGrid() const;
    Routine askAboutDeal();
    void acceptDeal();
    Routine showDealDone();
    // Writes the text, holds it and the exhibit for a while, and closes the dialog.
    Routine announce(std::string text, NodePtr exhibit);
    Routine cancel();

    std::shared_ptr<DropInPanel> panel;
};
