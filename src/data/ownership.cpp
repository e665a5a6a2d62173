/*
 * Decides which weapons may be bought, what the player should do next to reach a locked one, and
 * what it costs to raise a partner to the top. A weapon is earned either by a sum of levels or by
 * owning all weapons that are not ACEs. updateUnlock applies these rules forwards to set isUnLock
 * and isNew, while HintSearch follows them backwards from a locked weapon to one that can be
 * bought or raised now. The search relies on isUnLock, so updateUnlock has to run after a change
 * of ownership or levels and before a hint is asked for.
 */
#include "data/ownership.h"

#include <algorithm>
#include <vector>

#include "data/data_manager.h"

namespace {

using enum WeaponId;
using enum WeaponNovelty;

// A weapon that is earned by raising others.
struct LevelRule {
    WeaponId unlocks;
    int levelSum;
    std::vector<WeaponId> raised;  // the levels of a lone weapon count even when it is not owned
};

// hintForLocked takes the first rule it finds for a weapon, so a weapon should appear only once as
// `unlocks`.
const std::vector<LevelRule>& levelRules() {
    static const std::vector machineGuns = {PopcornGun, EggShooter, MeatStriker, PeanutGatling};
    static const std::vector shotguns = {CornConeGun, ToastCannon, ButterBomb, BurstImpact};
    static const std::vector<LevelRule> rules = {
        {MeatStriker, 10, machineGuns},
        {SodaLauncher, 15, machineGuns},
        {ButterBomb, 10, shotguns},
        {ChocolateSprayer, 15, shotguns},
        {MagneticCannon, 10, {SodaLauncher}},
        {RainbowLightning, 10, {MagneticCannon}},
        {CoconutCannon, 10, {ChocolateSprayer}},
    };
    return rules;
}

// Earned by owning every weapon that is not an ACE.
constexpr std::array COLLECTOR_WEAPONS = {PeanutGatling, BurstImpact, ChiliSprayer, DandelionAssassin};

int indexOf(WeaponId id) {
    return DataManager::getWeaponIndex(id);
}

// The index is used unchecked, so the id must be that of a real weapon; mayCarry checks it first.
bool isOwned(WeaponId id) {
    return WeaponOwnership::isBought[indexOf(id)];
}

// An owned PopcornGun with a level sum of 6 and an owned EggShooter with 4 make 10, which earns
// MeatStriker but not SodaLauncher, which needs 15.
bool isMet(const LevelRule& rule) {
    int sum = 0;
    for (const WeaponId id : rule.raised) {
        if (rule.raised.size() == 1 || isOwned(id)) sum += DataManager::weaponAttributeLv[indexOf(id)].sum();
    }
    return sum >= rule.levelSum;
}

// ACEs are left out because the weapons this rule unlocks are ACEs; asking for them would make it
// impossible to meet.
bool ownsEveryOrdinaryWeapon() {
    return std::ranges::all_of(DataManager::weaponInfo, [](const WeaponInfo& w) { return w.isAce || isOwned(w.id); });
}

// The hints of two weapons can lead to each other, so the search remembers the weapons it is working on.
class HintSearch {
public:
    UnlockHint hintFor(WeaponId id) {
        if (WeaponOwnership::isUnLock[indexOf(id)]) return {UnlockHint::Action::Buy, id};
        // MeatStriker belongs to the very family that unlocks it, so the search can come back to
        // it. The empty answer ends that branch instead of recursing for ever.
        if (std::ranges::count(open, id) > 0) return {};
        open.push_back(id);
        const UnlockHint hint = hintForLocked(id);
        // `open` holds only the current path, so another branch may still look at this weapon.
        open.pop_back();
        return hint;
    }

private:
    UnlockHint hintForLocked(WeaponId id) {
        if (std::ranges::count(COLLECTOR_WEAPONS, id) > 0) return hintForCollection();
        const auto rule = std::ranges::find(levelRules(), id, &LevelRule::unlocks);
        if (rule == levelRules().end()) return {};
        if (rule->raised.size() > 1) return hintForFamily(rule->raised);
        const WeaponId raised = rule->raised.front();
        // RainbowLightning needs MagneticCannon, which needs SodaLauncher. If the first two are
        // locked and only SodaLauncher is owned, the hint is to raise SodaLauncher.
        return isOwned(raised) ? UnlockHint{UnlockHint::Action::RaiseToMax, raised} : hintFor(raised);
    }

    UnlockHint hintForFamily(const std::vector<WeaponId>& family) {
        // Raising a weapon that is already owned comes before getting another one.
        for (const WeaponId id : family) {
            if (isOwned(id) && !DataManager::isWeaponMaxed(indexOf(id))) return {UnlockHint::Action::RaiseToMax, id};
        }
        UnlockHint last;
        for (const WeaponId id : family) {
            const UnlockHint hint = isOwned(id) ? UnlockHint{} : hintFor(id);
            // The last weapon of the list that yields a hint wins; an empty hint does not replace
            // one already found.
            if (hint.action != UnlockHint::Action::None) last = hint;
        }
        return last;
    }

    UnlockHint hintForCollection() {
        for (const WeaponInfo& weapon : DataManager::weaponInfo) {
            const bool isDone = WeaponOwnership::isUnLock[indexOf(weapon.id)] && isOwned(weapon.id);
            // Only the first unfinished weapon is followed, even if its hint turns out to be
            // empty.
            if (!weapon.isAce && !isDone) return hintFor(weapon.id);
        }
        return {};
    }

    std::vector<WeaponId> open;
};

}  // namespace

// clang-format off
std::array<bool, WEAPON_COUNT> WeaponOwnership::isBought = ownedFromStart;
// The entries that are not listed are false.
std::array<bool, WEAPON_COUNT> WeaponOwnership::isUnLock = {
    true, true, false, false,
    true, true, false, false,
};
// The entries that are not listed are zero, which is Locked.
std::array<WeaponNovelty, WEAPON_COUNT> WeaponOwnership::isNew = {
    Seen, Seen, Locked, Locked,
    Seen, Seen, Locked, Locked,
};
// True at indices 3, 7, 10, 12 and 14, the ACEs, whose starNum is 0.
std::array<bool, WEAPON_COUNT> WeaponOwnership::isExtremeUnlock = {
    false, false, false, true,
    false, false, false, true,
    false, false, true,
    false, true,
    false, true,
};

const std::array<LevelUpCost, MAX_PARTNER_LEVEL> PartnerOwnership::levelUpCost = {{
    {100, 0},  {500, 0},  {500, 0},  {1000, 0}, {0, 5},
    {1500, 0}, {1500, 0}, {2000, 0}, {3000, 0}, {0, 15},
    {4000, 0}, {4000, 0}, {5000, 0}, {6000, 0}, {0, 25},
    {0, 10},   {0, 10},   {0, 10},   {0, 10},   {0, 0},
}};
// clang-format on

void WeaponOwnership::receiveSecondWeapon() {
    constexpr WeaponId GIFT = WeaponId::CornConeGun;
    isBought.at(DataManager::getWeaponIndex(GIFT)) = true;
    if (DataManager::weaponIdInGame[0] != GIFT) DataManager::weaponIdInGame[1] = GIFT;
}

bool WeaponOwnership::mayCarry(WeaponId id) {
    const int index = indexOf(id);
    // The index is tested first because a negative one must not reach the arrays.
    return index >= 0 && (isBought[index] || ownedFromStart[index]);
}

void WeaponOwnership::updateUnlock() {
    for (const LevelRule& rule : levelRules()) {
        if (isMet(rule)) isUnLock[indexOf(rule.unlocks)] = true;
    }
    if (ownsEveryOrdinaryWeapon()) {
        for (const WeaponId id : COLLECTOR_WEAPONS) isUnLock[indexOf(id)] = true;
    }
    // Runs after both kinds of rule so that it sees all new unlocks. Only Locked turns into New,
    // so a weapon that was Seen stays so.
    for (int index = 0; index < WEAPON_COUNT; ++index) {
        if (isUnLock[index] && isNew[index] == Locked) isNew[index] = New;
    }
}

UnlockHint WeaponOwnership::unlock(int weaponIndex) {
    const WeaponId id = DataManager::getWeaponIdByIndex(weaponIndex);
    return id == None ? UnlockHint{} : HintSearch().hintFor(id);
}

// From level 17 the entries 17, 18 and 19 add up to no biscuits and 20 cheese. From the top level
// on the loop does not run and the total is zero; a negative level makes `at` throw.
LevelUpCost PartnerOwnership::costToMaxLevel(int level) {
    LevelUpCost total = {0, 0};
    for (; level < MAX_PARTNER_LEVEL; ++level) {
        total.biscuits += levelUpCost.at(level).biscuits;
        total.cheese += levelUpCost.at(level).cheese;
    }
    return total;
}
