/*
 * Buys packs of rescue items until the cheese runs out, then restarts to check that goods and
 * price were both kept.
 */
#include "support/test_screens.h"

using testing::ElementsAre;

TEST(Shop, SellsPacksOfThreeDownToTheLastCheese) {
    // Two packs at 300 each use up all the cheese, and the third lacks its whole price.
    TestScreens screens([] { cheese() = 600, DataManager::itemCount(ItemId::HellChili) = 4; });
    EXPECT_TRUE(screens.buyRescueItems(ItemId::HellChili));
    EXPECT_TRUE(screens.buyRescueItems(ItemId::UfoSupport));
    EXPECT_FALSE(screens.buyRescueItems(ItemId::StormRemote));
    EXPECT_EQ(screens.lastTip(), "还差300个奶酪");
    for (const int counter : {136, 137, 138}) EXPECT_THAT(screens.counted(counter), ElementsAre(1)) << counter;
    EXPECT_THAT(screens.counted(202), ElementsAre(300, 300));

    screens.restart();
    // Four and the pack of three make seven.
    EXPECT_THAT(DataManager::itemNumInGame, ElementsAre(0, 0, 3, 0, 7, 0, 0, 0, 0, 0, 0));
}
