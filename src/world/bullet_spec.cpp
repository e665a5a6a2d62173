/*
 * Holds the fixed table that gives each kind of bullet its flight, skeleton, animations and
 * sounds, and looks rows up by kind. Columns follow the field order of BulletSpec, and a row that
 * leaves out a sound gets an empty optional, so callers must check before playing it. The blasts
 * name one animation for both flight and end, which means a blast is over once that animation has
 * played. Missile and Impact are names of both a kind and a flight; the Kind:: prefix tells them
 * apart.
 */
#include "world/bullet_spec.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

using Kind = BulletKind;
using enum BulletFlight;

// clang-format off
constexpr std::array<BulletSpec, 23> kSpecs{{
    {Kind::Popcorn,   Straight, "zidan_10", "1zidan1",  "2zidanhuohua1", Sound::Weapon10},
    {Kind::Egg,       Straight, "zidan_11", "1zidan1",  "2zidanhuohua1", Sound::Weapon10},
    {Kind::Meat,      Straight, "zidan_12", "1zidan1",  "2zidanhuohua1", Sound::Weapon12},
    {Kind::Peanut,    Straight, "zidan_13", "1zidan1",  "2zidanhuohua1", Sound::Weapon13},
    {Kind::Cornet,    Blast,    "zidan_20", "1zidan1",  "1zidan1",       Sound::Weapon20},
    {Kind::Toast,     Blast,    "zidan_21", "1zidan1",  "1zidan1",       Sound::Weapon21},
    {Kind::Butter,    Blast,    "zidan_22", "1zidan1",  "1zidan1",       Sound::Weapon22},
    {Kind::Burst,     Blast,    "zidan_23", "1zidan1",  "1zidan1",       Sound::Weapon23},
    {Kind::Soda,      Laser,    "zidan_30", "1zidan1",  "2zidanxiaoshi", Sound::Weapon30},
    {Kind::Magnet,    Laser,    "zidan_31", "1zidan1",  "2zidanxiaoshi", Sound::Weapon31},
    {Kind::Rainbow,   Laser,    "zidan_32", "1zidan1",  "2zidanxiaoshi", Sound::Weapon32},
    {Kind::Chocolate, Flame,    "zidan_40", "1fashe",   "3jieshu",       Sound::Weapon40},
    {Kind::Chili,     Flame,    "zidan_41", "1fashe",   "3jieshu",       Sound::Weapon41},
    {Kind::Coconut,   Grenade,  "zidan_50", "1flyling", "2explosion",    Sound::Weapon50Fire, Sound::Weapon50Blast},
    {Kind::Dandelion, Grenade,  "zidan_51", "1flyling", "2explosion",    Sound::Weapon51Fire, Sound::Weapon51Blast},

    {Kind::Spell, Straight, "enbullet_3", "1arrow", "2hit"},
    {Kind::Arrow, Straight, "enbullet_7", "1arrow", "2hit"},

    {Kind::Pie,          Straight, "partner_zidan_1", "partner_zidan_1",         "partner_zidan_2hit"},
    {Kind::Bubble,       Straight, "partner_zidan_3", "partner_zidan_1paopao",   "partner_zidan_2hit"},
    {Kind::WoolBall,     Straight, "partner_zidan_4", "partner_zidan_1qiu",      "partner_zidan_2hit"},
    {Kind::Missile,      Missile,  "partner_zidan_5", "partner_zidan_1daodan",   "partner_zidan_2baozha"},
    {Kind::SkillMissile, Missile,  "partner_skill_5", "partner_skill_1daodan",   "partner_skill_2baozha"},
    {Kind::Impact,       Impact,   "partner_skill_6", "partner_skill_6_2impact", "partner_skill_6_3impact"},
}};
// clang-format on

}  // namespace

// The reference points into a constant table, so it stays valid for the whole run and may be kept.
const BulletSpec& bulletSpec(BulletKind kind) {
    // Searches by the kind stored in the row, not by position, so rows may be reordered freely. If
    // two rows shared a kind, the first would win.
    const auto* spec = std::ranges::find(kSpecs, kind, &BulletSpec::kind);
    // Reached when a kind has no row: a new BulletKind needs one here, and the array size has to
    // grow with it.
    if (spec == kSpecs.end()) throw std::invalid_argument("no such kind of bullet");
    return *spec;
}
