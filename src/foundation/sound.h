#pragma once

#include <array>
#include <string>

#include "foundation/enum_util.h"

// Every tune and effect. The number in a name is the id of its partner or weapon, or its enemy's kind plus one.
// clang-format off
enum class Sound {
    MenuMusic = 0, TownMusic = 1, CityMusic = 2, TvStationMusic = 3,
    MarketMusic = 4, LakeMusic = 5, ParkMusic = 6, BossMusic = 7,

    HeroHurt = 8, HeroDead = 9, LevelUp = 10, Reload = 11, UseItem = 12,
    Ufo = 13, Storm1 = 14, Storm2 = 15, Chili = 16,

    Partner1Dead = 17, Partner2Dead = 18, Partner3Dead = 19,
    Partner4Dead = 20, Partner5Dead = 21, Partner6Dead = 22,
    Partner1Attack = 23, Partner2Attack = 24, Partner3Attack = 25,
    Partner4Attack = 26, Partner5Attack = 27, Partner6Attack = 28,
    PartnerSkillStart = 29, Partner1Skill1 = 30, Partner1Skill2 = 31, Partner2Skill = 32,
    Partner3Skill1 = 33, Partner3Skill2 = 34, Partner4Skill = 35,
    Partner5Skill1 = 36, Partner5Skill2 = 37, Partner6Skill = 38,

    Weapon10 = 39, Weapon12 = 40, Weapon13 = 41,
    Weapon20 = 42, Weapon21 = 43, Weapon22 = 44, Weapon23 = 45,
    Weapon30 = 46, Weapon31 = 47, Weapon32 = 48, Weapon40 = 49, Weapon41 = 50,
    Weapon50Fire = 51, Weapon50Blast = 52, Weapon51Fire = 53, Weapon51Blast = 54,

    Enemy1Dead = 55, Enemy1Attack = 56, Enemy2Dead = 57, Enemy2Attack = 58,
    Enemy3Dead = 59, Enemy3Attack = 60, Enemy3Summon = 61, Enemy3Flee = 62,
    Enemy4Attack = 63, Enemy4Dead = 64, Enemy5Dead = 65, Enemy6Attack = 66, Enemy6Dead = 67,
    Enemy7Attack1 = 68, Enemy7Attack2 = 69, Enemy7Dead = 70, Enemy8Attack = 71, Enemy8Dead = 72,
    Enemy9Attack1 = 73, Enemy9Attack2 = 74, Enemy9Attack3 = 75, Enemy9Angry = 76, Enemy9Dead = 77,

    Click = 78, Move = 79, Cancel = 80, Shopping = 81, Get = 82,
    Upgrade = 83, Friends = 84, AddScore = 85, Stars = 86, LevelEnd = 87,
    Partner1Voice = 88, Partner2Voice = 89, Partner3Voice = 90,
    Partner4Voice = 91, Partner5Voice = 92, Partner6Voice = 93,

    TreasureBox = 94, Broken = 95, GetBiscuit = 96, Tomato = 97, Door = 98, WeaponSwitch = 99, Dialog = 100,
};
// clang-format on

// The sound so many places after another: Sound::Partner1Dead + partnerIndex(id).
constexpr Sound operator+(Sound first, int offset) {
    return static_cast<Sound>(toInt(first) + offset);
}

// The file of each sound. SceneUtils derives from this.
struct SoundTable {
    static constexpr const char* musicFormat = ".ogg";
    static const std::array<const char*, toInt(Sound::Dialog) + 1> musicResName;  // by Sound, without the extension

    static std::string path(Sound sound) { return musicResName.at(toInt(sound)); }
};
