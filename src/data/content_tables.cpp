/*
 * Holds the rows of weapons, partners, items and suits that the rest of the data model looks up.
 * The weapon tables are parallel: an index found in one is used to read the others, so a weapon
 * must be added, moved or removed in all of them together, and likewise in the level tables. Names
 * pass through gbk and are stored in that encoding, so text drawn on screen has to be converted
 * first, as the achievement notice does with its title.
 */
#include "data/data_manager.h"
#include "foundation/string_util.h"

using enum ItemId;
using enum SuitSlot;
using Family = WeaponFamily;

// clang-format off
const std::array<ContentName, WEAPON_COUNT> DataManager::weaponName = {{
    {"baomihua", gbk("爆米花枪")},
    {"jidansheshou", gbk("鸡蛋射手")},
    {"roushidajizhe", gbk("肉食打击者")},
    {"jiatelinghuasheng", gbk("加特林花生炮")},
    {"miaocuijiao", gbk("妙脆角枪")},
    {"tusidapao", gbk("土司大炮")},
    {"huangyoubaodan", gbk("黄油爆弹")},
    {"baoliechongji", gbk("爆裂冲击")},
    {"sudafasheqi", gbk("苏打发射器")},
    {"diancifasheqi", gbk("电磁光炮")},
    {"caihongtangyi", gbk("彩虹雷光")},
    {"longhouqiaokeli", gbk("巧克力喷枪")},
    {"huoyanpensheqi", gbk("火辣喷射器")},
    {"yezidapao", gbk("椰子大炮")},
    {"pugongyingcike", gbk("蒲公英刺客")},
}};

// The level tables replace the six numbers from range to crit at launch.
std::array<WeaponInfo, WEAPON_COUNT> DataManager::weaponInfo = {{
    // id, family, range, interval, power, clip, reload, crit, ACE, grade
    {WeaponId::PopcornGun,        Family::MachineGun,      400, 0.2f,   40,  50, 2.83f, 200, false, 1},
    {WeaponId::EggShooter,        Family::MachineGun,      400, 0.13f,  55,  45, 2.7f,  200, false, 2},
    {WeaponId::MeatStriker,       Family::MachineGun,      400, 0.2f,   90,  30, 2.83f, 200, false, 3},
    {WeaponId::PeanutGatling,     Family::MachineGun,      400, 0.1f,  300, 200, 1.63f, 500, true,  5},
    {WeaponId::CornConeGun,       Family::Shotgun,         170, 1.5f,  200,   6, 3,     200, false, 1},
    {WeaponId::ToastCannon,       Family::Shotgun,         170, 1.5f,  300,   5, 3,     200, false, 2},
    {WeaponId::ButterBomb,        Family::Shotgun,         170, 1.5f,  180,   5, 2.52f, 200, false, 3},
    {WeaponId::BurstImpact,       Family::Shotgun,         170, 1.5f,  650,  20, 3.3f,  400, true,  5},
    {WeaponId::SodaLauncher,      Family::Laser,           400, 2.5f,  325,   7, 2.83f, 200, false, 2},
    {WeaponId::MagneticCannon,    Family::Laser,           400, 2.5f,  375,   6, 3.67f, 200, false, 3},
    {WeaponId::RainbowLightning,  Family::Laser,           400, 1.2f,  300,  30, 2.55f, 200, true,  5},
    {WeaponId::ChocolateSprayer,  Family::Flamethrower,    200, 0,       5, 300, 2.37f,   0, false, 3},
    {WeaponId::ChiliSprayer,      Family::Flamethrower,    200, 0,      10, 800, 2.2f,    0, true,  5},
    {WeaponId::CoconutCannon,     Family::GrenadeLauncher, 400, 4,     500,   4, 3.5f,  200, false, 3},
    {WeaponId::DandelionAssassin, Family::GrenadeLauncher, 400, 2,     400,  18, 2.5f,  200, true,  5},
}};

// Has no initializer because the member defaults already put each weapon at level 1 in all six
// attributes.
std::array<WeaponLevels, WEAPON_COUNT> DataManager::weaponAttributeLv;

// Each row gives the first three members in their declared order; range, interval and crit keep
// their default maximum of 1. MeatStriker, at {14, 5, 2}, takes 13 + 4 + 1 = 18 upgrades from the
// start. A row of {1, 1, 1} equals the starting levels, so isWeaponMaxed is true at once and
// upgradeCost gives 0. No entry may exceed MAX_WEAPON_LEVEL, or remainingCost would read past its
// level table and throw.
const std::array<WeaponLevels, WEAPON_COUNT> DataManager::weaponAttributeMaxLv = {{
    // power, clip, reload
    {4, 14, 4},   // PopcornGun
    {4, 10, 6},   // EggShooter
    {14, 5, 2},   // MeatStriker
    {1, 1, 1},    // PeanutGatling
    {7, 14, 4},   // CornConeGun
    {14, 6, 2},   // ToastCannon
    {6, 10, 6},   // ButterBomb
    {1, 1, 1},    // BurstImpact
    {10, 8, 4},   // SodaLauncher
    {14, 12, 2},  // MagneticCannon
    {1, 1, 1},    // RainbowLightning
    {2, 14, 3},   // ChocolateSprayer
    {1, 1, 1},    // ChiliSprayer
    {6, 4, 2},    // CoconutCannon
    {1, 1, 1},    // DandelionAssassin
}};

// Full clips, in the row order of weaponInfo and equal to its clip column. They stand only until
// updateAllWeaponInfo, which sets each count again from the clip level table.
std::array<int, WEAPON_COUNT> DataManager::weaponBulletNum = {50, 45, 30, 200, 6, 5, 5, 20, 7, 6, 30, 300, 800, 4, 18};

// One row per family. The last number decides how the ammo icons wrap: a shotgun clip of 20 at 10
// per row fills two rows, while a machine gun clip of 50 at 100 per row stays on one.
const std::array<BulletInfo, WEAPON_FAMILY_COUNT> DataManager::bulletInfo = {{
    {Family::MachineGun, 3, 100},
    {Family::Shotgun, 3, 10},
    {Family::Laser, 5, 10},
    {Family::Flamethrower, 1, 1},
    {Family::GrenadeLauncher, 2, 10},
}};

// The row found here by getPartnerAttIndexByName must mean the same partner as in partnerLv,
// partnerAllAtt and partnerAtt. Moving a name alone would pair it with another partner's levels.
const std::array<ContentName, PARTNER_COUNT> DataManager::partnerName = {{
    {"tefu", gbk("特夫")},
    {"pimu", gbk("皮姆")},
    {"weina", gbk("维娜")},
    {"duoluo", gbk("多罗")},
    {"xiaodi", gbk("小嘀")},
    {"gaomu", gbk("高姆")},
}};

// The row of an item is also the place of its counter in itemNumInGame. itemCount goes from id to
// row to counter, so an id without a row here gives -1 and makes its at() throw.
const std::array<ItemInfo, ITEM_COUNT> DataManager::itemInfo = {{
    {Biscuits, gbk("饼干")},
    {Cheese, gbk("奶酪")},
    {UfoSupport, gbk("UFO支援")},
    {StormRemote, gbk("暴风遥控器")},
    {HellChili, gbk("地狱辣椒")},
    {Feather, gbk("羽毛")},
    {Jewel, gbk("珠宝")},
    {Leather, gbk("皮革")},
    {Silver, gbk("碎银")},
    {IronWire, gbk("铁丝")},
    {CopperWire, gbk("铜丝")},
}};

// In this table the hundreds of an id follow the slot: 1 for hats, 2 for clothes, 3 for
// accessories and 4 for full sets. The slot column still has to be filled in, since nothing here
// derives it from the id. Materials are pairs of item and amount, so suit 104 asks for 2 IronWire
// and 4 Leather. Full sets have an empty list, and code that walks the materials must accept that.
const std::array<SuitInfo, SUIT_COUNT> DataManager::suitInfo = {{
    // id, name, slot, grade, materials
    {SuitId{101}, gbk("厨师长"), Hat, 1, {{Leather, 5}}},
    {SuitId{102}, gbk("美国之星"), Hat, 1, {{Feather, 5}}},
    {SuitId{103}, gbk("魔法学院"), Hat, 2, {{CopperWire, 2}}},
    {SuitId{104}, gbk("牙科医生"), Hat, 2, {{IronWire, 2}, {Leather, 4}}},
    {SuitId{105}, gbk("圣诞帽"), Hat, 2, {{Leather, 1}, {IronWire, 3}}},
    {SuitId{106}, gbk("牛仔帽"), Hat, 2, {{Feather, 5}, {CopperWire, 1}}},
    {SuitId{107}, gbk("忍者面具"), Hat, 3, {{IronWire, 2}, {Jewel, 1}, {Leather, 6}}},
    {SuitId{108}, gbk("罗宾汉"), Hat, 3, {{Feather, 2}, {Leather, 2}, {Silver, 2}}},
    {SuitId{109}, gbk("维京人"), Hat, 3, {{IronWire, 3}, {Leather, 1}, {CopperWire, 2}}},
    {SuitId{110}, gbk("斯巴达勇士"), Hat, 4, {{Silver, 3}, {IronWire, 4}, {Feather, 4}}},
    {SuitId{111}, gbk("加勒比海盗"), Hat, 4, {{IronWire, 5}, {Jewel, 2}, {Leather, 10}}},
    {SuitId{112}, gbk("宇航员"), Hat, 4, {{CopperWire, 3}, {IronWire, 1}, {Silver, 3}}},
    {SuitId{201}, gbk("夏威夷风情"), Clothes, 1, {{Feather, 5}}},
    {SuitId{202}, gbk("希腊人"), Clothes, 1, {{Leather, 5}}},
    {SuitId{203}, gbk("睡意阑珊"), Clothes, 2, {{Leather, 8}}},
    {SuitId{204}, gbk("黑衣人"), Clothes, 2, {{IronWire, 4}}},
    {SuitId{205}, gbk("圣诞老人"), Clothes, 2, {{Leather, 4}, {IronWire, 3}}},
    {SuitId{206}, gbk("牛仔服"), Clothes, 2, {{Feather, 8}, {CopperWire, 1}}},
    {SuitId{207}, gbk("忍者衣"), Clothes, 3, {{IronWire, 1}, {Jewel, 2}, {Leather, 1}}},
    {SuitId{208}, gbk("森林勇士"), Clothes, 3, {{Feather, 7}, {Leather, 7}, {Silver, 1}}},
    {SuitId{209}, gbk("棒球明星"), Clothes, 3, {{IronWire, 3}, {CopperWire, 3}}},
    {SuitId{210}, gbk("文艺复兴"), Clothes, 4, {{Jewel, 2}, {Leather, 15}, {Feather, 15}}},
    {SuitId{211}, gbk("爵士"), Clothes, 4, {{Silver, 2}, {Jewel, 3}}},
    {SuitId{212}, gbk("秘密特工"), Clothes, 4, {{IronWire, 4}, {CopperWire, 6}}},
    {SuitId{301}, gbk("红色围巾"), Accessory, 2, {{Feather, 5}, {Leather, 5}}},
    {SuitId{302}, gbk("蓝色围巾"), Accessory, 2, {{Feather, 5}, {Leather, 5}}},
    {SuitId{303}, gbk("白色围巾"), Accessory, 2, {{Feather, 5}, {Leather, 5}}},
    {SuitId{304}, gbk("绿色围巾"), Accessory, 2, {{Feather, 5}, {Leather, 5}}},
    {SuitId{305}, gbk("阳光普照"), Accessory, 2, {{IronWire, 4}}},
    {SuitId{306}, gbk("丘比特眼镜"), Accessory, 2, {{CopperWire, 2}}},
    {SuitId{307}, gbk("夜礼服假面"), Accessory, 2, {{Feather, 2}, {IronWire, 3}}},
    {SuitId{308}, gbk("搞笑艺人"), Accessory, 2, {{Jewel, 1}}},
    {SuitId{309}, gbk("小丑鼻子"), Accessory, 2, {{IronWire, 1}, {CopperWire, 2}}},
    {SuitId{310}, gbk("蝴蝶结"), Accessory, 2, {{Feather, 12}}},
    {SuitId{401}, gbk("法老王"), FullSet, SuitInfo::MAX_GRADE, {}},
    {SuitId{402}, gbk("木乃伊"), FullSet, SuitInfo::MAX_GRADE, {}},
    {SuitId{403}, gbk("蜘蛛侠"), FullSet, SuitInfo::MAX_GRADE, {}},
    {SuitId{404}, gbk("超人"), FullSet, SuitInfo::MAX_GRADE, {}},
}};
// clang-format on
