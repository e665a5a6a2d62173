/*
 * Looks up rows by id or name and derives current numbers from levels. Levels are the source: the
 * update methods read a level, take the matching row of a level table and write the result into
 * weaponInfo or partnerAtt, where other code reads it. After a level changes, the matching update
 * must run or the old number stays. The cost and maximum queries read the levels directly and
 * change nothing.
 */
#include "data/data_manager.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "engine/core/log.h"

namespace {

constexpr int IDS_PER_FAMILY = 10;

template <typename Table, typename Key, typename Column = std::identity>
int indexOf(const Table& table, const Key& key, Column column = {}) {
    // Searches from the front, comparing the chosen column, or the whole element when none is
    // named, as for rescueItem.
    const auto row = std::ranges::find(table, key, column);
    return row == table.end() ? -1 : static_cast<int>(row - table.begin());
}

// WeaponInfo and WeaponLevels give the same name to the field of an attribute.
template <typename Row>
auto& fieldOf(Row& row, WeaponAttribute attribute) {
    // The returned reference follows the row: float& for WeaponInfo, int& for WeaponLevels and
    // const int& for a const WeaponLevels.
    switch (attribute) {
        case WeaponAttribute::ShootDis: return row.shootDis;
        case WeaponAttribute::ShootSpeed: return row.shootSpeed;
        case WeaponAttribute::Power: return row.power;
        case WeaponAttribute::BulletNum: return row.bulletNum;
        case WeaponAttribute::AddBulletSpeed: return row.addBulletSpeed;
        case WeaponAttribute::Crit: return row.crit;
    }
    throw std::out_of_range("no such weapon attribute");
}

}  // namespace

float& WeaponInfo::operator[](WeaponAttribute attribute) {
    return fieldOf(*this, attribute);
}

int& WeaponLevels::operator[](WeaponAttribute attribute) {
    return fieldOf(*this, attribute);
}

int WeaponLevels::operator[](WeaponAttribute attribute) const {
    return fieldOf(*this, attribute);
}

DataManager* DataManager::getInstance() {
    // The object carries no data of its own; the tables are static members, so calls through it
    // and through the class share one state.
    static DataManager dataInstance;
    return &dataInstance;
}

void DataManager::init() {
    engine::logVerbose("DataManager::init()");
    updateAllWeaponInfo();
    updateAllPartnerInfo();
    updatePlayerInfo();
}

int DataManager::getWeaponIndex(WeaponId id) {
    return indexOf(weaponInfo, id, &WeaponInfo::id);
}

int DataManager::getWeaponIndexByName(std::string_view assetId) {
    return indexOf(weaponName, assetId, &ContentName::assetId);
}

int DataManager::getPartnerAttIndexByName(std::string_view assetId) {
    return indexOf(partnerName, assetId, &ContentName::assetId);
}

int DataManager::getSuitIndexById(SuitId id) {
    return indexOf(suitInfo, id, &SuitInfo::id);
}

int DataManager::getItemIndexById(ItemId id) {
    return indexOf(itemInfo, id, &ItemInfo::id);
}

int DataManager::getRescueItemIndexById(int rescueId) {
    return indexOf(rescueItem, rescueId);
}

WeaponId DataManager::getWeaponIdByIndex(int index) {
    return index >= 0 && index < WEAPON_COUNT ? weaponInfo[index].id : WeaponId::None;
}

WeaponFamily DataManager::getTypeByWeaponId(WeaponId id) {
    // Integer division groups ids by tens: 10 to 19 give 0 and 20 to 29 give 1. An id below 10
    // gives -1, which becomes None.
    const int family = toInt(id) / IDS_PER_FAMILY - 1;
    return family < 0 ? WeaponFamily::None : static_cast<WeaponFamily>(family);
}

WeaponLevelTable& DataManager::levelTable(WeaponAttribute attribute) {
    switch (attribute) {
        case WeaponAttribute::ShootDis: return shootDisInfo;
        case WeaponAttribute::ShootSpeed: return shootSpeedInfo;
        case WeaponAttribute::Power: return powerInfo;
        case WeaponAttribute::BulletNum: return bulletNumInfo;
        case WeaponAttribute::AddBulletSpeed: return addBulletSpeedInfo;
        case WeaponAttribute::Crit: return critInfo;
    }
    throw std::out_of_range("no such weapon attribute");
}

void DataManager::updateCurWeaponInfo(WeaponId id, int level, WeaponAttribute attribute) {
    const int index = getWeaponIndex(id);
    // Levels start at 1 and rows at 0, so level 1 reads row 0. A level outside the table leaves
    // the old number in place.
    if (index < 0 || level < 1 || level > MAX_WEAPON_LEVEL) return;
    const float value = levelTable(attribute)[index][level - 1].value;
    weaponInfo[index][attribute] = value;
    if (attribute == WeaponAttribute::BulletNum) weaponBulletNum[index] = static_cast<int>(value);
}

// Refills every clip as well, because BulletNum is among the attributes; counts set before this
// call are lost.
void DataManager::updateAllWeaponInfo() {
    for (int index = 0; index < WEAPON_COUNT; ++index) {
        for (const WeaponAttribute attribute : WEAPON_ATTRIBUTES) {
            updateCurWeaponInfo(weaponInfo[index].id, weaponAttributeLv[index][attribute], attribute);
        }
    }
}

void DataManager::updateCurPartnerInfo(PartnerId id) {
    const int index = partnerIndex(id);
    if (index < 0 || index >= PARTNER_COUNT) return;
    const int level = partnerLv[index];
    // Copies the row, so a later change to partnerAllAtt needs another update to show.
    if (level >= 1 && level <= MAX_PARTNER_LEVEL) partnerAtt[index] = partnerAllAtt[index][level - 1];
}

void DataManager::updateAllPartnerInfo() {
    for (int index = 0; index < PARTNER_COUNT; ++index) updateCurPartnerInfo(partnerAt(index));
}

void DataManager::addItem(ItemId id, int count) {
    int& counter = itemCount(id);
    // Adds in 64 bits so that the sum cannot overflow before it is capped: 999,999,990 + 50 gives
    // 999,999,999.
    counter = static_cast<int>(std::min<std::int64_t>(std::int64_t{counter} + count, MAX_ITEM_COUNT));
}

void DataManager::fillFirstWeaponSlot() {
    // The swap leaves None in the second slot. With both slots empty nothing changes.
    if (weaponIdInGame[0] == WeaponId::None) std::swap(weaponIdInGame[0], weaponIdInGame[1]);
}

int DataManager::upgradeCost(int index, WeaponAttribute attribute) {
    const int level = weaponAttributeLv.at(index)[attribute];
    // The current level is also the index of the next level's row: at level 3, at(3) is the row
    // for level 4.
    return level < weaponAttributeMaxLv[index][attribute] ? levelTable(attribute)[index].at(level).needcookie : 0;
}

int DataManager::remainingCost(int index) {
    int cost = 0;
    for (const WeaponAttribute attribute : UPGRADE_ATTRIBUTES) {
        const int maxLevel = weaponAttributeMaxLv.at(index)[attribute];
        // From level 2 to a maximum of 4 this adds rows 2 and 3, the prices of levels 3 and 4.
        for (int level = weaponAttributeLv[index][attribute]; level < maxLevel; ++level) {
            cost += levelTable(attribute)[index].at(level).needcookie;
        }
    }
    return cost;
}

bool DataManager::isGetAward(WeaponId id) {
    const int index = getWeaponIndex(id);
    return index >= 0 && std::ranges::all_of(UPGRADE_ATTRIBUTES, [index](WeaponAttribute attribute) {
               // A last row that was never filled has level 0, which no level from 1 up can equal,
               // so such a weapon gives false.
               return weaponAttributeLv[index][attribute] == levelTable(attribute)[index].back().level;
           });
}

int DataManager::getWeaponLv(WeaponId id) {
    const int index = getWeaponIndex(id);
    if (index < 0) return 0;
    // Starts from the highest level so that each attribute can only lower it; 0 is left to mean an
    // unknown weapon.
    int lowest = MAX_WEAPON_LEVEL;
    for (const WeaponAttribute attribute : WEAPON_ATTRIBUTES) {
        lowest = std::min(lowest, weaponAttributeLv[index][attribute]);
    }
    return lowest;
}

int DataManager::getAllLvByType(WeaponId id) {
    int sum = 0;
    for (const WeaponInfo& weapon : weaponInfo) {
        // An id below 10 has family None, which no row carries, so the sum is 0.
        if (weapon.family == getTypeByWeaponId(id)) sum += getWeaponLv(weapon.id);
    }
    return sum;
}
