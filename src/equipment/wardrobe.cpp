#include "equipment/wardrobe.h"

#include "data/ownership.h"
#include "equipment/purchases.h"
#include "services/http_utils.h"

namespace {

// A full set takes the place of hat and clothes, and any piece takes the place of a full set.
void putOn(const SuitInfo& suit) {
    if (suit.slot == SuitSlot::FullSet) {
        DataManager::wornSuit(SuitSlot::Hat) = DataManager::wornSuit(SuitSlot::Clothes) = SuitId::None;
    }
    DataManager::wornSuit(SuitSlot::FullSet) = SuitId::None;
    DataManager::wornSuit(suit.slot) = suit.id;
}

}  // namespace

// What the hero wears decides, so an accessory kept on under a full set still reads as worn, as the battle and the
// fitting room show it.
CostumeTag tagOf(int costume) {
    const SuitInfo& suit = DataManager::suitInfo.at(costume);
    if (DataManager::wornSuit(suit.slot) == suit.id) return CostumeTag::Worn;
    if (SuitOwnership::isBought[costume]) return CostumeTag::Owned;
    if (suit.slot == SuitSlot::FullSet) return CostumeTag::ForSale;
    return canAfford(suit.materials) ? CostumeTag::Craftable : CostumeTag::ShortOfMaterials;
}

std::vector<ItemAmount> priceOfCostume(int costume) {
    const SuitInfo& suit = DataManager::suitInfo.at(costume);
    if (suit.slot == SuitSlot::FullSet) return {{ItemId::Cheese, FULL_SET_PRICE}};
    return suit.materials;
}

bool useCostume(int costume) {
    const SuitInfo& suit = DataManager::suitInfo.at(costume);
    std::vector<ItemAmount> price;
    switch (tagOf(costume)) {
        case CostumeTag::Worn: DataManager::wornSuit(suit.slot) = SuitId::None; break;
        case CostumeTag::Owned: putOn(suit); break;
        case CostumeTag::Craftable:
        case CostumeTag::ForSale:
        case CostumeTag::ShortOfMaterials:
            price = priceOfCostume(costume);
            if (!canPay(price)) return false;
            SuitOwnership::isBought[costume] = true;
            break;
    }
    HttpUtils::getInstance()->saveGameData(SaveType::Costumes);
    charge(price);
    return true;
}
