/*
 * Checks which weapons count as unlocked, what the unlock hints advise and what a partner still
 * costs. The tests write levels and purchases straight into the static arrays of DataManager and
 * WeaponOwnership, have updateUnlock() derive the unlocked flags from them, and compare flags or
 * hints. The arrays go by weapon index while the expectations name ids, so the helpers convert
 * between the two.
 */
#include "data/ownership.h"

#include <gmock/gmock.h>

#include "data/data_manager.h"

using testing::ElementsAre;
using Action = UnlockHint::Action;

namespace {

// Recomputes the flags first, so a test may change levels and ask at once. The ids come in index
// order, which ElementsAre relies on.
std::vector<int> unlocked() {
    WeaponOwnership::updateUnlock();
    std::vector<int> ids;
    for (int i = 0; i < WEAPON_COUNT; ++i) {
        if (WeaponOwnership::isUnLock[i]) ids.push_back(toInt(DataManager::getWeaponIdByIndex(i)));
    }
    return ids;
}

UnlockHint hintFor(WeaponId id) {
    return WeaponOwnership::unlock(DataManager::getWeaponIndex(id));
}

TEST(Weapons, TheStorysGiftIsNeverCarriedTwice) {
    WeaponOwnership::receiveSecondWeapon();
    EXPECT_THAT(DataManager::weaponIdInGame, ElementsAre(WeaponId::PopcornGun, WeaponId::CornConeGun));
    // With both weapons carried in the other order, a second gift must neither add a duplicate nor
    // reorder the slots.
    DataManager::weaponIdInGame = {WeaponId::CornConeGun, WeaponId::PopcornGun};
    WeaponOwnership::receiveSecondWeapon();
    EXPECT_THAT(DataManager::weaponIdInGame, ElementsAre(WeaponId::CornConeGun, WeaponId::PopcornGun));
}

TEST(Weapons, AreUnlockedByTheLevelsOfThoseThatAreOwned) {
    DataManager::weaponAttributeLv[0] = {4, 3, 2};
    EXPECT_THAT(unlocked(), ElementsAre(10, 11, 20, 21));
    DataManager::weaponAttributeLv[0] = {4, 4, 2};
    EXPECT_THAT(unlocked(), ElementsAre(10, 11, 12, 20, 21));
    EXPECT_EQ(WeaponOwnership::isNew[2], WeaponNovelty::New);
    EXPECT_EQ(WeaponOwnership::isNew[1], WeaponNovelty::Seen);

    // Weapon index 1 is unlocked but not bought, so its levels must not count until the purchase
    // below.
    DataManager::weaponAttributeLv[1] = {3, 1, 1};
    EXPECT_THAT(unlocked(), ElementsAre(10, 11, 12, 20, 21));
    WeaponOwnership::isBought[1] = true;
    EXPECT_THAT(unlocked(), ElementsAre(10, 11, 12, 20, 21, 30));
}

TEST(Weapons, HintsNameTheNextStep) {
    EXPECT_EQ(hintFor(WeaponId::PeanutGatling), (UnlockHint{Action::Buy, WeaponId::EggShooter}));
    EXPECT_EQ(hintFor(WeaponId::CoconutCannon), (UnlockHint{Action::RaiseToMax, WeaponId::CornConeGun}));
    WeaponOwnership::isBought[1] = true;
    EXPECT_EQ(hintFor(WeaponId::PeanutGatling), (UnlockHint{Action::RaiseToMax, WeaponId::PopcornGun}));
    EXPECT_EQ(WeaponOwnership::unlock(-1), UnlockHint{});

    WeaponOwnership::isBought.fill(false);  // as a saved game may say
    EXPECT_EQ(hintFor(WeaponId::MeatStriker).action, Action::Buy);
}

TEST(Weapons, FollowingTheHintsLeadsToEveryWeapon) {
    for (int wanted = WEAPON_COUNT - 1; wanted >= 0; --wanted) {
        // A Buy and a RaiseToMax for each weapon make at most 2 * WEAPON_COUNT useful steps; more
        // would mean that the hints go round in circles.
        for (int steps = 0; !WeaponOwnership::isBought[wanted]; ++steps) {
            const UnlockHint hint = WeaponOwnership::unlock(wanted);
            ASSERT_TRUE(hint.action != Action::None && steps < 2 * WEAPON_COUNT) << wanted;
            const int target = DataManager::getWeaponIndex(hint.target);
            if (hint.action == Action::Buy) {
                ASSERT_TRUE(WeaponOwnership::isUnLock[target]);
                WeaponOwnership::isBought[target] = true;
            } else {
                ASSERT_TRUE(WeaponOwnership::isBought[target]);
                DataManager::weaponAttributeLv[target] = DataManager::weaponAttributeMaxLv[target];
            }
            // The next Buy asserts the flag of its target, so the flags must follow the step just
            // taken.
            WeaponOwnership::updateUnlock();
        }
    }
}

TEST(Partners, CostTheSumOfTheirRemainingLevels) {
    EXPECT_THAT(PartnerOwnership::costToMaxLevel(1), testing::FieldsAre(29000, 85));
    EXPECT_THAT(PartnerOwnership::costToMaxLevel(19), testing::FieldsAre(0, 0));
}

}  // namespace
