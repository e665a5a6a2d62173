#pragma once

#include "pilot/screen_walk.h"

// Spends what the player has, between battles and through the real screens. Each errand returns how many things it got.
class Shopper {
public:
    explicit Shopper(ScreenWalk& walk) : walk(walk) {}

    // What anybody does after a battle: claims the rewards, raises the carried weapons and crafts what he can.
    int makeRounds();

    int claimAchievements();
    // The best bargain first; he saves up for it when it costs more than he has.
    int upgradeWeapons(const std::vector<WeaponId>& mostUsedFirst);
    int craftCostumes();

private:
    ScreenWalk& walk;
};
