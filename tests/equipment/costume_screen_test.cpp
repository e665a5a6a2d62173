/*
 * Walks through the costume screen as a player would and checks what he owns, wears and has left.
 * Using a costume acts by its state: one that is not owned is made or bought, an owned one is put
 * on, and a worn one is taken off. Each test gives the player just enough means for the changes it
 * makes, and a restart shows what was really saved.
 */
#include "data/achievement.h"
#include "equipment/suit_scene.h"
#include "support/test_screens.h"

using testing::ElementsAre;

namespace {

constexpr SuitId CHEF_HAT{101};
constexpr SuitId SANTA_HAT{105};
constexpr SuitId HAWAII_SHIRT{201};
constexpr SuitId CLOWN_NOSE{309};

// Reads the text from the costume screen, so that screen must be the one showing.
std::string stateOf(SuitId costume) {
    return ScreenWalk::in<SuitScene>().stateText(DataManager::getSuitIndexById(costume));
}

}  // namespace

TEST(CostumeScreen, CraftingUsesUpMaterialsAndWearingLasts) {
    TestScreens screens(
        [] { DataManager::itemCount(ItemId::Leather) = 5, DataManager::itemCount(ItemId::IronWire) = 3; });
    screens.open(HubButton::Costumes);
    EXPECT_EQ(stateOf(SANTA_HAT), "可合成");
    ASSERT_TRUE(screens.useCostume(CHEF_HAT));
    EXPECT_EQ(stateOf(CHEF_HAT), "可装备");
    EXPECT_EQ(stateOf(SANTA_HAT), "材料不足");
    EXPECT_FALSE(screens.useCostume(SANTA_HAT));
    EXPECT_EQ(screens.lastTip(), "还差1个皮革");
    // The hat is owned by now, so the same call puts it on.
    screens.useCostume(CHEF_HAT);

    screens.restart();
    EXPECT_EQ(DataManager::wornSuit(SuitSlot::Hat), CHEF_HAT);
    EXPECT_EQ(std::ranges::count(SuitScene::isBought, true), 1);
    EXPECT_EQ(DataManager::itemCount(ItemId::Leather), 0);
    EXPECT_EQ(DataManager::itemCount(ItemId::IronWire), 3);

    screens.useCostume(CHEF_HAT);
    EXPECT_EQ(DataManager::wornSuit(SuitSlot::Hat), SuitId::None);
}

TEST(CostumeScreen, SavesTheCostumesAndThenTheItemCountsAtEveryChange) {
    SaveRecorder recorder;
    TestScreens screens(recorder, [] { DataManager::itemCount(ItemId::Leather) = 5; });
    screens.open(HubButton::Costumes);
    // Drops what starting the game and opening the screen saved, so that the loop sees only its
    // own changes.
    recorder.takeSaves();
    for (const char* change : {"crafted", "worn", "taken off"}) {
        ASSERT_TRUE(screens.useCostume(CHEF_HAT)) << change;
        // The same three saves in the same order each time, also for putting on and taking off,
        // which cost nothing.
        EXPECT_THAT(recorder.takeSaves(), ElementsAre(2, 4, 5)) << change;
    }
}

TEST(CostumeScreen, AFullSetIsBoughtAndReplacesAllButTheAccessory) {
    TestScreens screens([] {
        // The first place is for a full set; hat, shirt and accessory follow.
        DataManager::suitIdInGame = {SuitId::None, CHEF_HAT, HAWAII_SHIRT, CLOWN_NOSE};
        // Fills up to the Pharaoh but not including it, so that this set still has to be paid for.
        std::fill_n(SuitScene::isBought.begin(), DataManager::getSuitIndexById(SuitId::Pharaoh), true);
        // One set costs 300, so the second purchase fails with a single cheese left.
        cheese() = 301;
    });
    ASSERT_TRUE(screens.useCostume(SuitId::Mummy));
    EXPECT_EQ(cheese(), 1);
    EXPECT_FALSE(screens.useCostume(SuitId::Pharaoh));
    screens.useCostume(SuitId::Mummy);
    // The set clears the hat and the shirt and leaves the nose.
    EXPECT_THAT(DataManager::suitIdInGame, ElementsAre(SuitId::Mummy, SuitId::None, SuitId::None, CLOWN_NOSE));
    EXPECT_EQ(stateOf(CHEF_HAT), "可装备");
    EXPECT_EQ(stateOf(CLOWN_NOSE), "已装备");
    EXPECT_TRUE(Achievement::updateInfo[47].completed);

    screens.useCostume(CHEF_HAT);
    // Putting on a hat takes off the whole set, and the shirt that the set replaced does not come
    // back.
    EXPECT_THAT(DataManager::suitIdInGame, ElementsAre(SuitId::None, CHEF_HAT, SuitId::None, CLOWN_NOSE));
    EXPECT_EQ(stateOf(SuitId::Mummy), "可装备");
}

TEST(CostumeScreen, OpensOnTheFirstTabWithSomethingToCraft) {
    TestScreens screens([] { DataManager::itemCount(ItemId::Jewel) = 1; });
    screens.open(HubButton::Costumes);
    EXPECT_EQ(screens.in<SuitScene>().tipText(), "红色围巾");
}
