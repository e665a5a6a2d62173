#pragma once

#include <array>
#include <string>

#include "data/ids.h"

// What the weapon screen says about a weapon, in UTF-8.
struct WeaponTexts {
    const char* skillDescriptionString;
    const char* buttonDescriptionString1;  // once it is unlocked
    const char* unlockCondition = "";

    // While it is locked.
    std::string buttonDescriptionString() const { return std::string(buttonDescriptionString1) + unlockCondition; }
};

// By weapon index.
extern const std::array<WeaponTexts, WEAPON_COUNT> WEAPON_TEXTS;
