#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/ids.h"

// A weapon's numbers at its current levels.
struct WeaponInfo {
    WeaponId id;
    WeaponFamily family;
    float shootDis;        // range in pixels
    float shootSpeed;      // seconds between two shots
    float power;           // damage of one bullet
    float bulletNum;       // size of the clip
    float addBulletSpeed;  // seconds to reload
    float crit;
    bool isAce;
    int grade;

    float& operator[](WeaponAttribute attribute);
};

// The level behind each of a weapon's numbers. Only the three of UPGRADE_ATTRIBUTES ever rise.
struct WeaponLevels {
    int power = 1;
    int bulletNum = 1;
    int addBulletSpeed = 1;
    int shootDis = 1;
    int shootSpeed = 1;
    int crit = 1;

    int& operator[](WeaponAttribute attribute);
    int operator[](WeaponAttribute attribute) const;
    bool operator==(const WeaponLevels&) const = default;
    // Of the three levels that can be raised.
    int sum() const { return power + bulletNum + addBulletSpeed; }
};

inline constexpr std::array UPGRADE_ATTRIBUTES = {WeaponAttribute::Power, WeaponAttribute::BulletNum,
                                                  WeaponAttribute::AddBulletSpeed};
inline constexpr std::array WEAPON_ATTRIBUTES = {WeaponAttribute::ShootDis,       WeaponAttribute::ShootSpeed,
                                                 WeaponAttribute::Power,          WeaponAttribute::BulletNum,
                                                 WeaponAttribute::AddBulletSpeed, WeaponAttribute::Crit};

// In each of the three kinds of level row, level 0 marks a row that its file does not give.
struct WeaponLevelRow {
    int level = 0;
    float value = 0;
    int needcookie = 0;  // biscuits paid to reach this level
    int needpart = 0;
};

struct PartnerLevelRow {
    int level = 0;
    float hp = 0;
    float power = 0;
    float cookie = 0;
    float gem = 0;
    float shootSpeed = 0;
    float shootDistance = 0;
};

struct HeroLevelRow {
    int level = 0;
    float hp = 0;
    float checkrate = 0;  // multiplies the experience gained
};

// By weapon index, then by level - 1.
using WeaponLevelTable = std::array<std::array<WeaponLevelRow, MAX_WEAPON_LEVEL>, WEAPON_COUNT>;

struct HeroProgress {
    float level;
    float exp;
};

struct BulletInfo {
    WeaponFamily family;
    int spare;        // no rule uses it
    int iconsPerRow;  // in the battle's ammo counter
};

struct ContentName {
    std::string assetId;
    std::string displayName;  // GBK
};

struct ItemInfo {
    ItemId id;
    std::string name;  // GBK
};

struct SuitInfo {
    static constexpr int MAX_GRADE = 5;  // a full set, shown as "MAX" in place of stars

    SuitId id;
    std::string name;  // GBK
    SuitSlot slot;
    int grade;
    std::vector<ItemAmount> materials;  // none to three
};

// The game's data model: the numbers of the weapons, the partners and the hero, what is carried, deployed and worn,
// and the item counters. Everyone reads and writes the tables in place, on the main thread. Weapon tables go by weapon
// index (getWeaponIndex), partner tables by partnerIndex, level tables by level - 1.
class DataManager {
public:
    static DataManager* getInstance();
    // Derives the current numbers from the levels, once FileManager has filled the level tables.
    static void init();

    static const std::array<ContentName, WEAPON_COUNT> weaponName;
    static std::array<WeaponInfo, WEAPON_COUNT> weaponInfo;
    static std::array<WeaponLevels, WEAPON_COUNT> weaponAttributeLv;
    static const std::array<WeaponLevels, WEAPON_COUNT> weaponAttributeMaxLv;
    static std::array<int, WEAPON_COUNT> weaponBulletNum;  // bullets left in each clip
    static inline std::array<WeaponId, 2> weaponIdInGame = {WeaponId::PopcornGun, WeaponId::None};
    static const std::array<BulletInfo, WEAPON_FAMILY_COUNT> bulletInfo;
    static inline WeaponLevelTable powerInfo, bulletNumInfo, addBulletSpeedInfo, shootDisInfo, shootSpeedInfo, critInfo;

    static const std::array<ContentName, PARTNER_COUNT> partnerName;
    static inline std::array<int, PARTNER_COUNT> partnerLv = {1, 1, 1, 1, 1, 1};
    static inline std::array<std::array<PartnerLevelRow, MAX_PARTNER_LEVEL>, PARTNER_COUNT> partnerAllAtt;
    static inline std::array<PartnerLevelRow, PARTNER_COUNT> partnerAtt;  // each partner's row at its level
    static inline std::array<PartnerId, 2> partnerIdInGame = {};

    static inline std::array<HeroLevelRow, MAX_HERO_LEVEL> playerLvAttribute;
    static inline HeroProgress playerInfo = {.level = 1, .exp = 0};

    static const std::array<SuitInfo, SUIT_COUNT> suitInfo;
    static inline std::array<SuitId, SUIT_SLOT_COUNT> suitIdInGame = {};  // by SuitSlot

    static const std::array<ItemInfo, ITEM_COUNT> itemInfo;
    static constexpr int MAX_ITEM_COUNT = 999'999'999;             // leaves room to earn more without overflow
    static inline std::array<int, ITEM_COUNT> itemNumInGame = {};  // by row of itemInfo
    // The rescue ids: each is its item's id minus one.
    static constexpr std::array<int, RESCUE_ITEM_COUNT> rescueItem = {10, 11, 12};

    // Each index lookup gives -1 for what is not in its table.
    static int getWeaponIndex(WeaponId id);
    static int getWeaponIndexByName(std::string_view assetId);
    static int getPartnerAttIndexByName(std::string_view assetId);
    static int getSuitIndexById(SuitId id);
    static int getItemIndexById(ItemId id);
    static int getRescueItemIndexById(int rescueId);
    static WeaponId getWeaponIdByIndex(int index);
    static WeaponFamily getTypeByWeaponId(WeaponId id);

    // The counter of an item, which must exist.
    static int& itemCount(ItemId id) { return itemNumInGame.at(getItemIndexById(id)); }
    // Every gain of an item comes through here. The counter stops at MAX_ITEM_COUNT, the most that a load takes, so
    // no count is saved that the next load would cut.
    static void addItem(ItemId id, int count);
    static SuitId& wornSuit(SuitSlot slot) { return suitIdInGame.at(toInt(slot)); }
    static WeaponLevelTable& levelTable(WeaponAttribute attribute);

    // Sets one number of a weapon to its value at a level; a new clip size also refills the clip. Like
    // updateCurPartnerInfo, it ignores an id or a level that is not in the tables.
    static void updateCurWeaponInfo(WeaponId id, int level, WeaponAttribute attribute);
    static void updateAllWeaponInfo();
    static void updateCurPartnerInfo(PartnerId id);
    static void updateAllPartnerInfo();
    static void updatePlayerInfo() {}

    // Moves the second carried weapon up when the first slot is empty.
    static void fillFirstWeaponSlot();

    static bool isWeaponMaxed(int index) { return weaponAttributeLv.at(index) == weaponAttributeMaxLv.at(index); }
    // Biscuits for the next level of one attribute; 0 at its maximum.
    static int upgradeCost(int index, WeaponAttribute attribute);
    // Biscuits for every level that a weapon still lacks.
    static int remainingCost(int index);
    // True when all three raisable levels stand at the last row of a full level table.
    static bool isGetAward(WeaponId id);
    // The lowest of a weapon's levels, and that summed over its family.
    static int getWeaponLv(WeaponId id);
    static int getAllLvByType(WeaponId id);
};
