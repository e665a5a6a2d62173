#pragma once

#include <array>

#include "data/ids.h"

// What the weapon screen says about a weapon, in UTF-8.
struct WeaponTexts {
    const char* skill;
    const char* description;
    const char* unlockCondition = "";
};

// By weapon index.
extern const std::array<WeaponTexts, WEAPON_COUNT> WEAPON_TEXTS;
