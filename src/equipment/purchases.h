#pragma once

#include <string>
#include <vector>

#include "data/ownership.h"

// What every screen that sells something does to the data model.

// In UTF-8; empty for an unknown item.
std::string itemName(ItemId item);
std::vector<ItemAmount> amountsOf(LevelUpCost cost);

bool canAfford(const std::vector<ItemAmount>& price);
// The same, but when anything is short a tip names what is missing.
bool canPay(const std::vector<ItemAmount>& price);
// Takes the price from the counts at once; saving them is left to the caller.
void take(const std::vector<ItemAmount>& price);
// Takes the price, which may be nothing, and saves the item counts once every save made before has been kept, so that
// a screen that saves what was bought first never has the price kept without it.
void charge(const std::vector<ItemAmount>& price);

// Both bring the weapon's values and its skill up to date. Saving is left to the caller.
void raiseWeaponLevel(int weaponIndex, WeaponAttribute attribute);
void raiseWeaponToMax(int weaponIndex);
