/*
 * Reports kills, biscuits, stage clears, levels and suits to AchievementRecords and reads the
 * outcome from Achievement::updateInfo. The tests compare whole lists of completed ids, so an
 * achievement that completes unexpectedly fails them too. All of this is static state, so each
 * test relies on starting with nothing recorded.
 */
#include "data/achievement.h"

#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "data/ownership.h"
#include "foundation/spine_utils.h"
#include "pilot/game_run.h"
#include "support/blank_screen.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

using Records = AchievementRecords;

std::vector<int> completed() {
    std::vector<int> ids;
    for (int id = 1; id <= ACHIEVEMENT_COUNT; ++id) {
        if (Achievement::updateInfo[id - 1].completed) ids.push_back(id);
    }
    return ids;
}

// Leaves out achievements at zero, so comparing the whole map also proves that no other one has
// moved.
std::map<int, int> progress() {
    std::map<int, int> byId;
    for (int id = 1; id <= ACHIEVEMENT_COUNT; ++id) {
        if (const int amount = Achievement::updateInfo[id - 1].progress) byId[id] = amount;
    }
    return byId;
}

// Counts only direct children of the screen; a notice nested deeper would not be found.
int noticesOn(const engine::Node& screen) {
    return std::ranges::count_if(screen.children(),
                                 [](auto& child) { return dynamic_cast<SpineUtils*>(child.get()) != nullptr; });
}

TEST(Achievements, KillsCountByWeaponAndOpenTheNextTier) {
    Records::reportKill(WeaponId::BurstImpact);
    Records::reportKill(WeaponId::MagneticCannon);
    EXPECT_THAT(progress(), ElementsAre(Pair(12, 2), Pair(18, 1), Pair(19, 1), Pair(22, 1)));
    // Adds 99 kills to the two above, 101 in all. Id 12 stops at 100, while 13 stands at 2.
    for (int kills = 2; kills < 101; ++kills) Records::reportKill(WeaponId::PopcornGun);
    EXPECT_THAT(completed(), ElementsAre(12));
    EXPECT_EQ(progress()[12], 100);
    EXPECT_EQ(progress()[13], 2);
}

TEST(Achievements, BiscuitsCompleteSeveralTiersAndAClearKeepsTheBest) {
    Records::reportBiscuits(2100);
    Records::reportStageClear(18, 2100);
    Records::reportStageClear(1, 30);
    EXPECT_THAT(completed(), ElementsAre(8, 9, 10));
    EXPECT_EQ(progress()[11], 2100);
}

TEST(Achievements, PartnerLevelsCompleteOneTierAtEachSave) {
    DataManager::partnerLv[2] = 20;
    PartnerOwnership::isBought[2] = true;
    Records::reportPartners();
    EXPECT_THAT(completed(), ElementsAre(25, 29));
    // Nothing has changed since the first report, yet id 30 completes now, because a report
    // advances a chain by one tier.
    Records::reportPartners();
    EXPECT_THAT(completed(), ElementsAre(25, 29, 30));
}

TEST(Achievements, WeaponLevelsCountByFamily) {
    DataManager::weaponAttributeLv = DataManager::weaponAttributeMaxLv;
    DataManager::weaponAttributeLv[8] = DataManager::weaponAttributeLv[9] = {2, 2, 1};
    WeaponOwnership::isBought[12] = true;
    Records::reportWeapons();
    EXPECT_THAT(completed(), ElementsAre(37, 39, 41, 42, 45, 46));
    EXPECT_EQ(progress()[43], 13);
}

TEST(Achievements, ANoticeShowsOnceAndOnTheScreenInViewWhenTheNewestHasGone) {
    GameRun game({.firstScreen = std::nullopt});
    const auto screen = BlankScreen::show();
    auto menu = BlankScreen::create();
    screen->openOverlay(menu);
    game.step();
    // Empties the test's own pointer, so that it does not keep the closed overlay alive during the
    // next step.
    std::exchange(menu, nullptr)->closeOverlay();
    game.step();

    DataManager::wornSuit(SuitSlot::FullSet) = SuitId::Mummy;
    Records::reportCostume();
    Records::reportCostume();
    EXPECT_THAT(completed(), ElementsAre(48));
    EXPECT_EQ(noticesOn(*screen), 1);
}

}  // namespace
