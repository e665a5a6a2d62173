#pragma once

#include <string>
#include <vector>

#include "data/ownership.h"

// What every screen that sells something does to the data model.

// In UTF-8; empty for an unknown item.
std::string itemName(ItemId item);
std::vector<ItemAmount> amountsOf(LevelUpCost cost);

bool canAfford(const std::vector<ItemAmount>& price);
// Takes the price and saves the item counts. If anything is short, it changes nothing and a tip names what is missing.
bool pay(const std::vector<ItemAmount>& price);

// Both bring the weapon's values and its skill up to date. Saving is left to the caller.
void raiseWeaponLevel(int weaponIndex, WeaponAttribute attribute);
void raiseWeaponToMax(int weaponIndex);
