#pragma once

#include <vector>

#include "data/data_manager.h"

// The rules of making and wearing costumes. A costume is named by its row of DataManager::suitInfo.

enum class CostumeTag { Worn = 1, Owned = 2, Craftable = 3, ForSale = 4, ShortOfMaterials = 5 };

constexpr int FULL_SET_PRICE = 300;  // cheese

CostumeTag tagOf(int costume);
// A piece is made of its materials; a full set is bought.
std::vector<ItemAmount> priceOfCostume(int costume);
// Takes a worn costume off, puts an owned one on, or else pays for it; then saves the costumes and the item counts.
// False when the price is not covered.
bool useCostume(int costume);
