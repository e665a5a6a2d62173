#pragma once

#include <array>

#include "data/ids.h"

// What the player owns. The equipment screens derive from these structs, so WeaponScene::isBought is the array below,
// while the battle and the save code reach it without knowing a screen.

enum class WeaponNovelty { Locked = 0, New = 1, Seen = 2 };

// What to do next on the way to a weapon. The actions are those of the confirmation dialog.
struct UnlockHint {
    enum class Action { None = -1, Buy = 13, RaiseToMax = 14 };

    Action action = Action::None;
    WeaponId target = WeaponId::None;

    bool operator==(const UnlockHint&) const = default;
};

// Every array goes by weapon index.
struct WeaponOwnership {
    // A new player has the first weapon of each of the first two families.
    static constexpr std::array<bool, WEAPON_COUNT> ownedFromStart = {true, false, false, false, true};
    static std::array<bool, WEAPON_COUNT> isBought;  // starts as ownedFromStart
    static std::array<bool, WEAPON_COUNT> isUnLock;  // may be bought; derived by updateUnlock, never saved
    static std::array<WeaponNovelty, WEAPON_COUNT> isNew;
    static std::array<bool, WEAPON_COUNT> isExtremeUnlock;  // all levels at their maxima, so its skill is active
    static constexpr std::array<int, WEAPON_COUNT> price = {0,   150, 260, 380, 0,   150, 260, 380,
                                                            150, 260, 380, 260, 380, 260, 380};  // in cheese
    static constexpr std::array<int, WEAPON_COUNT> starNum = {1, 2, 3, 0, 1, 2, 3, 0, 2, 3, 0, 3, 0, 3, 0};  // 0: ACE
    static inline bool isInWeaponScene = false;  // the firing demo is running

    // Unlocks what the owned weapons and their levels have earned and marks it as new. Nothing ever locks again.
    static void updateUnlock();
    static UnlockHint unlock(int weaponIndex);
    // The story's gift. It goes into the second slot, unless a player who replays that stage carries it in the first.
    static void receiveSecondWeapon();
    // Bought, or had from the start, which holds even when a saved game says that it was never bought.
    static bool mayCarry(WeaponId id);
};

struct LevelUpCost {
    int biscuits;
    int cheese;
};

struct PartnerOwnership {
    static inline std::array<bool, PARTNER_COUNT> isBought = {};  // by partnerIndex
    // Entry L is the price of the step from level L to L + 1.
    static const std::array<LevelUpCost, MAX_PARTNER_LEVEL> levelUpCost;

    // The price of every step from a level to the top.
    static LevelUpCost costToMaxLevel(int level);
};

struct SuitOwnership {
    static inline std::array<bool, SUIT_COUNT> isBought = {};  // by row of DataManager::suitInfo
};
