/*
 * Builds the record of one weapon in two steps: create leaves an id and defaults, then
 * updateWeaponInfo copies the numbers from the shared tables. Since they are copies, a new level
 * or a changed hasBonus shows only after another updateWeaponInfo. The clip count alone flows
 * back, through setBulletsLeft.
 */
#include "characters/weapon.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/ownership.h"
#include "foundation/globe.h"

namespace {

constexpr int kSkilledGatlingClip = 300;
constexpr int kSkilledShotgunRange = 220;
constexpr float kChiliDamageFactor = 1.5f;

// Truncates: 0.13 seconds with currentFrame at 60 is 7.8, so 7. An interval of 0 still gives 1.
int atLeastOneFrame(float seconds) {
    return std::max(1, static_cast<int>(seconds * Globe::currentFrame));
}

}  // namespace

std::unique_ptr<Weapon> Weapon::create(WeaponId weaponId) {
    auto weapon = std::make_unique<Weapon>();
    weapon->initData(weaponId);
    return weapon;
}

WeaponId Weapon::getWeaponIdInGame(int slot) {
    return slot == 0 || slot == 1 ? DataManager::weaponIdInGame[slot] : WeaponId::None;
}

// Also clears hasBonus, so a bonus must be set after this call.
void Weapon::initData(WeaponId weaponId) {
    *this = {};
    id = weaponId;
}

void Weapon::updateWeaponInfo(WeaponId weaponId) {
    const int row = DataManager::getWeaponIndex(weaponId);
    if (row < 0) return;
    const WeaponInfo& info = DataManager::weaponInfo[row];

    id = weaponId;
    name = DataManager::weaponName[row].assetId;
    fireKind = info.family;
    range = static_cast<int>(info.shootDis);
    interval = info.shootSpeed;
    reloadTime = info.addBulletSpeed;
    intervalFrames = atLeastOneFrame(interval);
    reloadFrames = atLeastOneFrame(reloadTime);
    // With the bonus, a power of 55 becomes 82.5 and is cut to 82.
    damage = static_cast<int>(info.power * (hasBonus ? kChiliDamageFactor : 1));
    crit = static_cast<int>(info.crit);
    clipSize = static_cast<int>(info.bulletNum);
    bulletsLeft = DataManager::weaponBulletNum[row];
    isMaxed = DataManager::isGetAward(id);

    // The overrides follow the table copies, which would otherwise undo them.
    if (!WeaponOwnership::isExtremeUnlock[row]) return;
    if (id == WeaponId::PeanutGatling) clipSize = kSkilledGatlingClip;
    if (id == WeaponId::ToastCannon || id == WeaponId::BurstImpact) range = kSkilledShotgunRange;
}

int Weapon::index() const {
    return DataManager::getWeaponIndex(id);
}

void Weapon::setBulletsLeft(int count) {
    bulletsLeft = count;
    // Throws for an id without a row, as index() is then -1.
    DataManager::weaponBulletNum.at(index()) = count;
}
