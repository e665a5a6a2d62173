/*
 * Works on prices as lists of items and counts, and raises weapon levels in DataManager. canPay()
 * tests a price and names what is short, take() lowers the counts, and charge() does that and
 * saves. take() does not check the stock itself, so a caller asks canPay() first and stops when it
 * refuses.
 */
#include "equipment/purchases.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "foundation/message_scene.h"
#include "foundation/string_util.h"
#include "services/http_utils.h"

namespace {

int shortfall(const ItemAmount& amount) {
    return std::max(0, amount.count - DataManager::itemCount(amount.item));
}

std::string whatIsMissing(const std::vector<ItemAmount>& price) {
    std::string text;
    for (const ItemAmount& amount : price) {
        if (shortfall(amount) == 0) continue;
        // With 2 held of an item that needs 5, the text is 还差3个 and the item's name. An item held
        // in full is skipped, and a second missing one follows after a comma.
        text += engine::concat(text.empty() ? "还差" : "，", shortfall(amount), "个", itemName(amount.item));
    }
    return text;
}

// A weapon at all its maxima has its skill however it got there, as the weapon screen's own upgrades give it.
void applyLevels(int weaponIndex) {
    DataManager::updateAllWeaponInfo();
    if (DataManager::isWeaponMaxed(weaponIndex)) WeaponOwnership::isExtremeUnlock[weaponIndex] = true;
}

}  // namespace

std::string itemName(ItemId item) {
    const int row = DataManager::getItemIndexById(item);
    return row < 0 ? "" : StringUtil::GBKToUTF(DataManager::itemInfo.at(row).name);
}

std::vector<ItemAmount> amountsOf(LevelUpCost cost) {
    return {{ItemId::Biscuits, cost.biscuits}, {ItemId::Cheese, cost.cheese}};
}

bool canAfford(const std::vector<ItemAmount>& price) {
    // A shortfall above 0 counts as true. Each entry is held against the full stock, so a price
    // must not list the same item twice.
    return std::ranges::none_of(price, shortfall);
}

bool canPay(const std::vector<ItemAmount>& price) {
    if (canAfford(price)) return true;
    MessageBox_Tip(gbk(whatIsMissing(price)));
    return false;
}

void take(const std::vector<ItemAmount>& price) {
    for (const ItemAmount& amount : price) DataManager::itemCount(amount.item) -= amount.count;
}

void charge(const std::vector<ItemAmount>& price) {
    take(price);
    HttpUtils::getInstance()->saveGameDataOnceKept(SaveType::Items);
}

void raiseWeaponLevel(int weaponIndex, WeaponAttribute attribute) {
    ++DataManager::weaponAttributeLv.at(weaponIndex)[attribute];
    applyLevels(weaponIndex);
}

void raiseWeaponToMax(int weaponIndex) {
    DataManager::weaponAttributeLv.at(weaponIndex) = DataManager::weaponAttributeMaxLv.at(weaponIndex);
    applyLevels(weaponIndex);
}
