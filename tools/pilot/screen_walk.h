#pragma once

#include <stdexcept>
#include <string>

#include "data/stage_table.h"
#include "equipment/partner_scene.h"
#include "equipment/weapon_scene.h"
#include "frontend/main_scene.h"
#include "pilot/game_run.h"

// Walks the game's screens as a player does: it looks at what is shown, and acts only by pressing keys. Every errand
// starts from wherever the game is outside a battle, and ends with a screen that takes keys.
//
// An errand that costs something returns false when the game has answered with a tip that something is short. It
// throws std::runtime_error when the game does not go where the keys should lead.
class ScreenWalk {
public:
    explicit ScreenWalk(GameRun& game) : game(game) {}

    // Runs until a key would count: a screen or a tip is waiting, a battle has begun, or the game has ended.
    void settle();
    // One key, between two settles.
    void press(engine::KeyCode key);
    // Closes the tip, if one shows, and tells whether one did.
    bool closeTip();
    const std::string& lastTip() const { return tip; }

    void goToHub();
    // Does nothing when that screen is open already, but closes its sub-menu.
    void open(HubButton button);
    // In the current row of the hub or a screen like it.
    void focusCard(int index);
    void focusSubButton(int index);
    void watchVideo();

    void focusWeapon(WeaponId weapon);
    void openWeaponMenu(WeaponId weapon, WeaponButton button);
    // On a locked weapon this does the next thing that it needs instead.
    bool buyWeapon(WeaponId weapon);
    void carryWeapon(WeaponId weapon, int slot);
    bool upgradeWeapon(WeaponId weapon, WeaponAttribute attribute);
    bool maxOutWeapon(WeaponId weapon);

    void focusPartner(PartnerId partner);
    void openPartnerMenu(PartnerId partner, PartnerButton button);
    bool buyPartner(PartnerId partner);
    void deployPartner(PartnerId partner, int slot);
    bool levelUpPartner(PartnerId partner);

    void focusCostume(SuitId costume);
    // Crafts or buys it, or else puts it on, or else takes it off.
    bool useCostume(SuitId costume);

    bool buyRescueItems(ItemId item);
    void claimAchievement(int id);

    void selectStage(StageRow row, int index);
    // Ends when the battle screen is in view. An offer that cannot be paid is declined.
    enum class Offer { Decline, Take };
    void startStage(StageRow row, int index, Offer answer = Offer::Decline);

    // The screen in view, which must be of that class.
    template <typename Screen>
    static Screen& in() {
        const auto screen = GameRun::screen<Screen>();
        if (!screen) throw std::runtime_error(std::string("the screen in view is no ") + typeid(Screen).name());
        return *screen;
    }

private:
    // Presses one key or the other until the place is the wanted one.
    void steer(const std::function<int()>& place, int wanted, engine::KeyCode back, engine::KeyCode forth);
    void openSubMenu(int button);
    void fillSlot(int slot);
    // OK on something that costs; then past the dialog or the celebration that follows.
    bool purchase();

    GameRun& game;
    std::string tip;
};
