/*
 * Answers two questions about a kind of enemy: what its figures are, and what its animations are
 * called. The figures stand in a constant table, while the names are put together from each kind's
 * list of clips on the first request and then kept by kind, view and action. Both tables are
 * indexed by the value of `EnemyKind`, so the rows of figures must stay in the order of that enum.
 * The lookups are checked, and a kind, view or action out of range throws.
 */
#include "world/enemy_kind.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "foundation/enum_util.h"
#include "world/geometry.h"

namespace {

// clang-format off
constexpr std::array<EnemyStats, kEnemyKindCount> enemyData{{
    // sight  limit attack  reach speed    hp  exp damage coins
    {    300,  1000,   500,   100,    6,  120,   2,     5,    1},
    {    300,  1000,   500,   100,    6,  240,   8,    10,    2},
    {    400,  1000,   250,   600,    6,  850,  40,    10,   10},
    {   1200,  2000,   500,   100,    5,   60,  10,    10,    2},
    {   1200,  2000,   300,   100,    5,  600,  20,    15,    5},
    {      0,     0,   800,  3000,    0, 1800,   0,    20,   20},
    {    800,  1500,   250,   100,    4,  800,  20,    15,    5},
    {    800,  1500,   500,   100,    8,  600,  40,    10,    3},
    {   1200,  2000,   500,   100,    5, 4000, 100,    25,    0},
    {   1200,  2000,   500,   100,    5, 8000, 200,    40,    0},
}};
// clang-format on

// An animation's name without the kind and the view that it begins with.
struct Clip {
    EnemyAction action;
    // The number at its front belongs to the asset and differs between kinds: `Dead` is "5_dead"
    // for the jelly but "10_dead" for the overlords.
    std::string_view ending;
};

// An action left out here ends up with an empty name, which is how callers learn that the kind
// lacks it.
std::vector<Clip> clipsOf(EnemyKind kind) {
    using enum EnemyAction;
    // clang-format off
    switch (kind) {
        case EnemyKind::Jelly:
            return {{Idle, "1_idle"}, {Run, "2_run"}, {Attack, "3_attack1"}, {Attack2, "4_attack2"}, {Dead, "5_dead"},
                    {Encourage, "6_encourage"}, {Flee, "7_flee"}};
        case EnemyKind::Summoner:
            return {{Idle, "1_idle"}, {Run, "2_run"}, {Attack, "3_attack1"}, {Summon, "4_summon"}, {Dead, "5_dead"},
                    {Scare, "6_scare"}, {Flee, "7_flee"}};
        case EnemyKind::Launcher:
            return {{Idle, "1_idle"}, {Attack, "3_attack"}, {Dead, "4_dead"}};
        case EnemyKind::Archer:
            // `Daze` and `Flee` borrow the idle and run clips, so for this kind one animation name
            // can stand for two actions.
            return {{Idle, "1_idle"}, {Walk, "2_walk"}, {Run, "3_run"}, {Attack, "4_attack1"}, {Attack2, "5_attack2"},
                    {Dead, "6_dead"}, {Daze, "1_idle"}, {Flee, "3_run"}};
        case EnemyKind::Brawler:
            return {{Idle, "1_idle"}, {Walk, "2_walk"}, {Run, "3_run"}, {Attack, "4_attack1"}, {Attack2, "5_attack2"},
                    {Daze, "6_daze"}, {Dead, "7_dead"}};
        case EnemyKind::Overlord:
        case EnemyKind::WhirlingOverlord:
            return {{Idle, "1_idle"}, {Run, "2_run"}, {Attack, "3_attack1"}, {Attack2, "4_attack2"},
                    {WhirlBegin, "5_whirling_begin"}, {Whirl, "6_whirling_progress"}, {WhirlStun, "7_whirling_stun"},
                    {WhirlEnd, "8_whirling_end"}, {Dead, "10_dead"}};
        // Serves the gummy bear and both bombs. A new kind without a case of its own gets these
        // endings too, whether or not its skeleton has them.
        default:
            return {{Idle, "1_idle"}, {Run, "2_run"}, {Attack, "3_attack"}, {Dead, "4_dead"}};
    }
    // clang-format on
}

using ViewNames = std::array<std::string, toInt(EnemyAction::Count)>;
using NameTable = std::array<std::array<ViewNames, kViewCount>, kEnemyKindCount>;

NameTable buildNames() {
    NameTable names;
    for (int row = 0; row < kEnemyKindCount; ++row) {
        const auto kind = static_cast<EnemyKind>(row);
        for (const Clip& clip : clipsOf(kind)) {
            for (int view = 0; view < kViewCount; ++view) {
                // Views count from 0 in the table and from 1 in asset names: a jelly running in
                // view 0 is "e2_1_2_run". The launcher's entries repeat its one drawn view, so its
                // idle is "e6_3_1_idle" in every view and callers need no special case.
                const int viewNumber = kind == EnemyKind::Launcher ? kLauncherView : view + 1;
                names[row][view][toInt(clip.action)] =
                    engine::concat("e", enemyNumber(kind), "_", viewNumber, "_", clip.ending);
            }
        }
    }
    return names;
}

}  // namespace

const EnemyStats& enemyStats(EnemyKind kind) {
    return enemyData.at(toInt(kind));
}

const std::string& enemyAnimationName(EnemyKind kind, int view, EnemyAction action) {
    // Built once and kept until the program ends, so the returned references stay valid.
    static const NameTable animationNameData = buildNames();
    return animationNameData.at(toInt(kind)).at(view).at(toInt(action));
}
