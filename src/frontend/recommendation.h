#pragma once

#include "data/ids.h"

enum class RecommendType {
    None = -1,
    Weapon = 0,        // buy it, or carry it if it is owned
    Partner = 1,       // likewise
    WeaponToMax = 2,   // a carried weapon
    PartnerToMax = 3,  // a deployed partner
};

// One thing that would make the next battle easier.
struct Recommendation {
    RecommendType recommendType = RecommendType::None;
    int recommendId = -1;  // a WeaponId or a PartnerId

    explicit operator bool() const { return recommendType != RecommendType::None; }
    bool operator==(const Recommendation&) const = default;

    bool isAboutWeapon() const {
        return recommendType == RecommendType::Weapon || recommendType == RecommendType::WeaponToMax;
    }
    WeaponId weapon() const { return static_cast<WeaponId>(recommendId); }
    PartnerId partner() const { return static_cast<PartnerId>(recommendId); }
    // The weapon or partner slot that it would fill or improve.
    int slot() const;
};

// Something new for an empty slot comes first, then anything else new, then more of what the player has; weapons come
// before partners, and equals are drawn at random.
Recommendation chooseRecommendation(bool partnersAllowed);
