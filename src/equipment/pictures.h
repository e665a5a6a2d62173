#pragma once

#include <string>

#include "data/ids.h"

// The picture files of weapons, partners and items.

// For a square card.
std::string weaponIcon(WeaponId weapon);
std::string partnerIcon(PartnerId partner);
// The large one, with the partner's name.
std::string partnerPortrait(PartnerId partner);
// What slot 0 or 1 holds now, or that it is empty.
std::string carriedWeaponPicture(int slot);
std::string teamSlotPicture(int slot);

std::string smallItemIcon(ItemId item);

namespace art {
constexpr const char* SMALL_ITEM_FRAME = "suitScene/050_icon_clxiao_bg.png";
constexpr const char* STAR = "partnerScene/040_icon_xb_xing.png";
constexpr const char* ROW_SELECTOR = "weaponScene/030_ani_xzq";
constexpr const char* IN_USE_BADGE = "partnerScene/040_icon_xb_yizhuangbei.png";
}  // namespace art
