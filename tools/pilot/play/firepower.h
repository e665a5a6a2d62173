#pragma once

#include <algorithm>

#include "data/data_manager.h"
#include "foundation/globe.h"

// A player's estimate of the damage a second that a weapon does to so many enemies in its range, reloading included.
inline float firepower(const WeaponInfo& weapon, int enemies) {
    constexpr int MOST_IN_ONE_BLAST = 3;
    const int hit = std::min(enemies, weapon.family == WeaponFamily::MachineGun ? 1 : MOST_IN_ONE_BLAST);
    const float interval = std::max(weapon.shootSpeed, 1 / Globe::currentFrame);
    return static_cast<float>(hit) * weapon.power * weapon.bulletNum /
           (weapon.bulletNum * interval + weapon.addBulletSpeed);
}
