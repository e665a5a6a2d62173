#pragma once

#include <memory>
#include <string>

#include "data/ids.h"

// The numbers of the weapon that the hero fires, in the units he counts in, with its skill and the chili applied.
struct Weapon {
    static std::unique_ptr<Weapon> create(WeaponId weaponId);
    // The weapon in carried slot 0 or 1; none for any other slot.
    static WeaponId getWeaponIdInGame(int slot);

    // Empties the record.
    void initData(WeaponId weaponId);
    // Fills the record from the weapon's present levels and clip. No weapon changes nothing.
    void updateWeaponInfo(WeaponId weaponId);

    // The weapon's row in every weapon table.
    int index() const;
    bool isEmpty() const { return bulletsLeft < 1; }
    // Also keeps the count for the time the weapon is put away.
    void setBulletsLeft(int count);

    WeaponId id = WeaponId::None;
    std::string name;
    WeaponFamily fireKind = WeaponFamily::MachineGun;
    int range = 0;         // pixels
    float interval = 0;    // seconds between two shots
    float reloadTime = 0;  // seconds
    int intervalFrames = 0;
    int reloadFrames = 0;
    int damage = 0;
    int crit = 0;
    int clipSize = 0;
    int bulletsLeft = 0;
    bool isMaxed = false;
    // The chili's extra damage; it counts from the next `updateWeaponInfo`.
    bool hasBonus = false;
};
