/*
 * Spends a player's goods by deciding from the data model and paying only through the real
 * screens. A round starts at the hub, then alternates between upgrading the carried weapons and
 * claiming completed achievements, and crafts costumes once there is nothing left to claim.
 * Prices, ownership and locks are read from shared static state that the key presses change, so
 * each decision looks at them afresh.
 */
#include "pilot/play/shopper.h"

#include <algorithm>

#include "data/achievement.h"
#include "equipment/purchases.h"

namespace {

struct Upgrade {
    WeaponId weapon;
    WeaponAttribute attribute;
    int price;
    int reluctance;  // the price, weighed by how little the upgrade is wanted
};

std::vector<Upgrade> upgradesOf(const std::vector<WeaponId>& mostUsedFirst) {
    constexpr int POWER_PREFERENCE = 3;
    std::vector<Upgrade> upgrades;
    int rank = 0;
    for (const WeaponId weapon : mostUsedFirst) {
        if (weapon == WeaponId::None) continue;
        ++rank;
        for (const WeaponAttribute attribute : UPGRADE_ATTRIBUTES) {
            const int price = DataManager::upgradeCost(DataManager::getWeaponIndex(weapon), attribute);
            const int weight = attribute == WeaponAttribute::Power ? 1 : POWER_PREFERENCE;
            // The lowest reluctance wins. At a price of 100, a Power step on the second weapon
            // weighs 200 and another attribute on the first weighs 300, so Power goes first. A
            // price of zero or less is no offer.
            if (price > 0) upgrades.push_back({weapon, attribute, price, price * weight * rank});
        }
    }
    return upgrades;
}

bool isOpen(HubButton button) {
    return !MainScene::isLock.at(toInt(button));
}

}  // namespace

int Shopper::makeRounds() {
    // The hub loads the progress, and opens the screens that the tutorial has come to.
    walk.goToHub();
    int purchases = 0;
    // Any claim gives the weapons another turn; the first pass that claims nothing ends the loop.
    do {
        const auto& carried = DataManager::weaponIdInGame;
        purchases += upgradeWeapons({carried.begin(), carried.end()});
    } while (claimAchievements() > 0);
    return purchases + craftCostumes();
}

int Shopper::claimAchievements() {
    int claimed = 0;
    for (int id = 1; id <= ACHIEVEMENT_COUNT; ++id) {
        // A reference, so that the check after the key presses sees the entry as it is then.
        const AchievementState& state = Achievement::updateInfo.at(id - 1);
        if (!state.completed || state.claimed) continue;
        walk.claimAchievement(id);
        if (GameRun::screen<BuyScene>()) walk.press(engine::KeyCode::Enter);
        if (!state.claimed) throw std::runtime_error("achievement " + std::to_string(id) + " cannot be claimed");
        ++claimed;
    }
    return claimed;
}

int Shopper::upgradeWeapons(const std::vector<WeaponId>& mostUsedFirst) {
    for (int bought = 0;; ++bought) {
        const std::vector<Upgrade> upgrades = upgradesOf(mostUsedFirst);
        if (upgrades.empty() || !isOpen(HubButton::Weapons)) return bought;
        const Upgrade best = std::ranges::min(upgrades, {}, &Upgrade::reluctance);
        if (!canAfford({{ItemId::Biscuits, best.price}})) return bought;
        if (!walk.upgradeWeapon(best.weapon, best.attribute)) throw std::runtime_error(walk.lastTip());
    }
}

int Shopper::craftCostumes() {
    int crafted = 0;
    for (int row = 0; row < SUIT_COUNT && isOpen(HubButton::Costumes); ++row) {
        const SuitInfo& costume = DataManager::suitInfo.at(row);
        if (SuitOwnership::isBought.at(row) || costume.materials.empty() || !canAfford(costume.materials)) continue;
        walk.useCostume(costume.id);
        // Using a costume that is already worn would take it off, hence the test before the second
        // use.
        if (DataManager::wornSuit(costume.slot) != costume.id) walk.useCostume(costume.id);
        ++crafted;
    }
    return crafted;
}
