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
// Takes the price, which may be nothing, and saves the item counts. A screen that saves what was bought before it
// charges for it leaves the player his currency, rather than the thing bought, when the second save fails.
void charge(const std::vector<ItemAmount>& price);
// Charges the price if it can be paid, and changes nothing otherwise.
bool pay(const std::vector<ItemAmount>& price);

// Both bring the weapon's values and its skill up to date. Saving is left to the caller.
void raiseWeaponLevel(int weaponIndex, WeaponAttribute attribute);
void raiseWeaponToMax(int weaponIndex);
