/*
 * Turns game events into achievement progress. Route tables pair a deed with an achievement id,
 * and most reports end in updateState, either adding one or setting an absolute amount. Live
 * records are fetched by id and built on first use. Nothing here saves to disk, so that remains
 * with the caller.
 */
#include <algorithm>
#include <numeric>

#include "data/achievement.h"
#include "data/data_manager.h"
#include "data/ownership.h"

namespace {

using enum WeaponId;

template <typename Deed>
struct Route {
    Deed deed;
    int achievement;
};

// A hidden achievement ignores reports, so the order of the tiers in these lists decides whether one report can
// complete several of them.
constexpr std::array ANY_KILL = {12, 13};
constexpr int ACE_KILL = 22;
constexpr std::array BISCUITS_IN_ONE_BATTLE = {9, 10, 11};
constexpr int FIRST_PARTNER_JOINED = 23;
// Highest first. If 30 waits for 29, it is visited while still hidden, so the report that
// completes 29 leaves 30 for the next one. ANY_KILL runs upward, so there a tier opened by a kill
// can count that same kill.
constexpr std::array PARTNER_LEVEL_SUM = {33, 32, 31, 30, 29};

constexpr Route<WeaponId> KILL_WITH[] = {
    {EggShooter, 14},   {MeatStriker, 15},    {ToastCannon, 16},      {ButterBomb, 17},    {BurstImpact, 18},
    {SodaLauncher, 18}, {MagneticCannon, 19}, {ChocolateSprayer, 20}, {CoconutCannon, 21},
};
// Each pair is a stage index, then an achievement id: index 4 feeds achievement 3. An index that
// is not listed, such as 1, feeds none.
constexpr Route<int> STAGE_INDEX_CLEARED[] = {{0, 1}, {2, 2}, {4, 3}, {8, 4}, {13, 5}, {14, 6}, {19, 7}, {18, 8}};
constexpr Route<WeaponId> ACE_OWNED[] = {
    {PeanutGatling, 34}, {BurstImpact, 35}, {RainbowLightning, 36}, {ChiliSprayer, 37}, {DandelionAssassin, 38},
};
constexpr Route<WeaponFamily> FAMILY_LEVEL_SUM[] = {
    {WeaponFamily::MachineGun, 40}, {WeaponFamily::MachineGun, 39}, {WeaponFamily::Shotgun, 41},
    {WeaponFamily::Shotgun, 42},    {WeaponFamily::Laser, 43},      {WeaponFamily::Laser, 44},
};
constexpr Route<WeaponId> WEAPON_LEVEL_SUM[] = {{ChocolateSprayer, 45}, {CoconutCannon, 46}};
constexpr Route<SuitId> FULL_SET_WORN[] = {
    {SuitId::Pharaoh, 47}, {SuitId::Mummy, 48}, {SuitId::SpiderHero, 49}, {SuitId::CapedHero, 50}};

// The reference holds only until the next rebuildAchievements, which clears the vector.
Achievement& record(int id) {
    if (AchievementRecords::achievementVector.empty()) AchievementRecords::rebuildAchievements();
    return *AchievementRecords::achievementVector.at(id - 1);
}

void addOne(int id) {
    record(id).updateState(1, false);
}

void setProgress(int id, int amount) {
    record(id).updateState(amount, true);
}

template <typename Routes, typename Deed>
void addOneFor(const Routes& routes, Deed deed) {
    // Does not stop at the first match, so one deed may feed several achievements.
    for (const auto& route : routes) {
        if (route.deed == deed) addOne(route.achievement);
    }
}

// The weapon must have a row, because the index is not checked. At starting levels the sum is 1 +
// 1 + 1 = 3.
int levelSum(WeaponId id) {
    return DataManager::weaponAttributeLv[DataManager::getWeaponIndex(id)].sum();
}

// Counts every weapon of the family, owned or not: the four machine guns at starting levels give
// 12.
int levelSum(WeaponFamily family) {
    int sum = 0;
    for (const WeaponInfo& weapon : DataManager::weaponInfo) {
        if (weapon.family == family) sum += levelSum(weapon.id);
    }
    return sum;
}

}  // namespace

void AchievementRecords::reportKill(WeaponId weapon) {
    for (const int id : ANY_KILL) addOne(id);
    addOneFor(KILL_WITH, weapon);
    const int index = DataManager::getWeaponIndex(weapon);
    if (index >= 0 && DataManager::weaponInfo[index].isAce) addOne(ACE_KILL);
}

void AchievementRecords::reportBiscuits(int battleTotal) {
    for (const int id : BISCUITS_IN_ONE_BATTLE) {
        // Below the target nothing is written; reportStageClear records partial results.
        if (battleTotal >= record(id).target) setProgress(id, record(id).target);
    }
}

void AchievementRecords::reportStageClear(int stageIndex, int battleBiscuits) {
    addOneFor(STAGE_INDEX_CLEARED, stageIndex);
    for (const int id : BISCUITS_IN_ONE_BATTLE) {
        AchievementState& state = record(id).savedState();
        // Keeps the best battle: after 40, a battle of 25 leaves 40. Writing past updateState lets
        // hidden tiers take the number too, and completes nothing.
        if (!state.completed) state.progress = std::max(state.progress, battleBiscuits);
    }
}

void AchievementRecords::reportPartners() {
    for (int index = 0; index < PARTNER_COUNT; ++index) {
        // Index 0 feeds achievement 23 and index 5 feeds 28. Later reports visit the same partner
        // again, but updateState ignores a completed achievement.
        if (PartnerOwnership::isBought[index]) addOne(FIRST_PARTNER_JOINED + index);
    }
    const int sum = std::accumulate(DataManager::partnerLv.begin(), DataManager::partnerLv.end(), 0);
    // Sets the sum as an absolute amount, so repeated reports do not pile up.
    for (const int id : PARTNER_LEVEL_SUM) setProgress(id, sum);
}

void AchievementRecords::reportWeapons() {
    for (const auto& [weapon, id] : ACE_OWNED) {
        if (WeaponOwnership::isBought[DataManager::getWeaponIndex(weapon)]) addOne(id);
    }
    for (const auto& [family, id] : FAMILY_LEVEL_SUM) setProgress(id, levelSum(family));
    for (const auto& [weapon, id] : WEAPON_LEVEL_SUM) setProgress(id, levelSum(weapon));
}

void AchievementRecords::reportCostume() {
    addOneFor(FULL_SET_WORN, DataManager::wornSuit(SuitSlot::FullSet));
}
