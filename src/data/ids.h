#pragma once

#include <array>

#include "foundation/enum_util.h"

// The tens digit is the family, and the last weapon of a family is its ACE.
enum class WeaponId {
    None = 0,
    PopcornGun = 10,
    EggShooter = 11,
    MeatStriker = 12,
    PeanutGatling = 13,
    CornConeGun = 20,
    ToastCannon = 21,
    ButterBomb = 22,
    BurstImpact = 23,
    SodaLauncher = 30,
    MagneticCannon = 31,
    RainbowLightning = 32,
    ChocolateSprayer = 40,
    ChiliSprayer = 41,
    CoconutCannon = 50,
    DandelionAssassin = 51,
};

enum class WeaponFamily { None = -1, MachineGun = 0, Shotgun = 1, Laser = 2, Flamethrower = 3, GrenadeLauncher = 4 };

// The numbers of a weapon that follow from a level.
enum class WeaponAttribute { ShootDis = 2, ShootSpeed = 3, Power = 4, BulletNum = 5, AddBulletSpeed = 6, Crit = 7 };

enum class PartnerId { None = 0, Tevo = 1, Pim = 2, Velna = 3, Doro = 4, Tikk = 5, Gorm = 6 };

enum class ItemId {
    None = 0,
    Biscuits = 1,
    Cheese = 2,
    UfoSupport = 11,
    StormRemote = 12,
    HellChili = 13,
    Feather = 101,
    Jewel = 102,
    Leather = 103,
    Silver = 104,
    IronWire = 105,
    CopperWire = 106,
};

// Hats are 101 to 112, clothes 201 to 212 and accessories 301 to 310; only the full sets are named in rules.
enum class SuitId { None = 0, Pharaoh = 401, Mummy = 402, SpiderHero = 403, CapedHero = 404 };

// Also the order of DataManager::suitIdInGame.
enum class SuitSlot { FullSet = 0, Hat = 1, Clothes = 2, Accessory = 3 };

// The kinds of progress; the game server keeps one text for each.
enum class SaveType {
    Partners = 1,
    Achievements = 2,
    Weapons = 3,
    Costumes = 4,
    Items = 5,
    Chapter = 6,
    Tutorial = 8,
    Hero = 9,
};

inline constexpr std::array SAVE_TYPES = {SaveType::Partners, SaveType::Achievements, SaveType::Weapons,
                                          SaveType::Costumes, SaveType::Items,        SaveType::Chapter,
                                          SaveType::Tutorial, SaveType::Hero};

constexpr int WEAPON_COUNT = 15;
constexpr int WEAPON_FAMILY_COUNT = 5;
constexpr int MAX_WEAPON_LEVEL = 14;
constexpr int PARTNER_COUNT = 6;
constexpr int MAX_PARTNER_LEVEL = 20;
constexpr int MAX_HERO_LEVEL = 30;
constexpr int SUIT_COUNT = 38;
constexpr int SUIT_SLOT_COUNT = 4;
constexpr int ITEM_COUNT = 11;
constexpr int RESCUE_ITEM_COUNT = 3;
constexpr int ACHIEVEMENT_COUNT = 50;

// A partner's row in every partner table.
constexpr int partnerIndex(PartnerId id) {
    return toInt(id) - 1;
}

constexpr PartnerId partnerAt(int index) {
    return static_cast<PartnerId>(index + 1);
}

// So many of one item: a material in a recipe, or a reward.
struct ItemAmount {
    ItemId item = ItemId::None;
    int count = 0;
};
