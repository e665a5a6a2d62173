/*
 * Builds picture paths from ids and from what DataManager holds in the carried slots; an empty
 * slot gets a numbered placeholder.
 */
#include "equipment/pictures.h"

#include "data/data_manager.h"
#include "engine/core/log.h"

using engine::concat;

namespace {

// Id and assetId are joined with nothing between them: kind icon_tb, id 2 and an assetId of abc
// would give partnerScene/040_icon_tb_2abc.png.
std::string partnerPicture(const char* kind, PartnerId partner) {
    const std::string& word = DataManager::partnerName.at(partnerIndex(partner)).assetId;
    return concat("partnerScene/040_", kind, "_", toInt(partner), word, ".png");
}

}  // namespace

std::string weaponIcon(WeaponId weapon) {
    return concat("weaponScene/030_icon_qiang_", toInt(weapon), ".png");
}

std::string partnerIcon(PartnerId partner) {
    return partnerPicture("icon_tb", partner);
}

std::string partnerPortrait(PartnerId partner) {
    return partnerPicture("pic_tb", partner);
}

std::string carriedWeaponPicture(int slot) {
    const WeaponId weapon = DataManager::weaponIdInGame.at(slot);
    // Slots count from 0 but the placeholder files from 1, so empty slot 0 takes the file ending
    // in wqw1.png.
    if (weapon == WeaponId::None) return concat("weaponScene/030_icon_xb_wqw", slot + 1, ".png");
    return concat("weaponScene/030_icon_xbqiang_", toInt(weapon), ".png");
}

std::string teamSlotPicture(int slot) {
    const PartnerId partner = DataManager::partnerIdInGame.at(slot);
    if (partner == PartnerId::None) return concat("partnerScene/040_icon_xb_tb", slot + 1, ".png");
    return partnerPicture("icon_xbtb", partner);
}

std::string smallItemIcon(ItemId item) {
    // Relies on the order of ItemId: Feather and whatever follows it are looked for in suitScene.
    const bool isMaterial = item >= ItemId::Feather;
    return concat(isMaterial ? "suitScene" : "shopScene", "/050_icon_clxiao_", toInt(item), ".png");
}
