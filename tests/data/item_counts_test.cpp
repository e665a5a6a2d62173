/*
 * Earns items in five different ways, each starting at or just below the cap, and checks that the
 * count stops there. Every helper sets up its own game or battle, makes the gain through the
 * game's own code and returns the count found in the saved text. The test at the end runs them
 * from a table and compares both the save and the live count with the cap.
 */
#include <thread>

#include "battle/battle_fixture.h"
#include "frontend/map_scene.h"
#include "services/host_bridge.h"
#include "services/json_text.h"
#include "services/my_vedio_ads.h"
#include "support/blank_screen.h"
#include "support/test_screens.h"
#include "world/drop.h"

namespace {

constexpr int CAP = DataManager::MAX_ITEM_COUNT;
constexpr int FREE_MAP = 21;
constexpr int RESCUE_ITEMS_GIFT = 1;  // what the tutorial's trigger hands out

// The count of an item in the server's text, which the next start-up loads.
std::int64_t savedCount(const GameRun& game, ItemId item) {
    // Unreadable text gives -1, which can never pass for the cap.
    const auto save = parseJsonObject(game.saved(SaveType::Items));
    return save ? (*save)["itemNum"][DataManager::getItemIndexById(item)].asInt64() : -1;
}

void clearFreeMap(TestBattle& battle) {
    battle.scene().activeTrigger(TriggerCommand::LevelClear);
    dismissResult(battle);
    EXPECT_TRUE(battle.runUntilScreen<MapScene>());
}

std::int64_t watchRewardVideo(ItemId item) {
    GameRun game{{.firstScreen = std::nullopt, .profile = profileWith([] { cheese() = CAP - 5; })}};
    Host::current = nullptr;  // the test answers the video
    BlankScreen::show();
    MyVedioAds::requestAds();
    // Delivers the answer from a thread other than the game's. The join makes sure that it has
    // arrived before the game steps on.
    std::thread(backAction, "requestVedioAds1", "reward").join();
    game.step(2);
    return savedCount(game, item);
}

std::int64_t buyAPackOfThree(ItemId item) {
    // One below the cap, so a pack of three would overshoot by two if nothing held it back.
    TestScreens screens([item] { cheese() = 300, DataManager::itemCount(item) = CAP - 1; });
    EXPECT_TRUE(screens.buyRescueItems(item));
    return savedCount(screens.game, item);
}

std::int64_t receiveTheTutorialsRescueItems(ItemId item) {
    TestBattle battle{{.prepare = [item] { DataManager::itemCount(item) = CAP - 1; }}};
    battle.scene().activeTrigger(TriggerCommand::TutorialGift, RESCUE_ITEMS_GIFT);
    battle.step(2);
    return savedCount(battle, item);
}

std::int64_t pickUpAMaterialAndWin(ItemId item) {
    TestBattle battle{{.stage = FREE_MAP, .prepare = [item] { DataManager::itemCount(item) = CAP; }}};
    // Drop kinds count from 0 and these item ids from 1, hence the subtraction.
    Drop::throwOut(battle.hero(), static_cast<DropKind>(toInt(item) - 1), 1);
    const auto drop = BattleState::dropVector.back();
    // The hero moves onto the drop only once it has finished popping out.
    battle.runUntil([&] { return drop->getStage() != DropStage::Popping; });
    battle.hero().setPosition(drop->position());
    battle.runUntil([&] { return drop->isRetired(); }, 2s);
    clearFreeMap(battle);
    return savedCount(battle, item);
}

std::int64_t bankTheBiscuitsOfAWin(ItemId item) {
    TestBattle battle{{.stage = FREE_MAP, .prepare = [item] { DataManager::itemCount(item) = CAP - 10; }}};
    // Ten below the cap plus 37 would end 27 above it.
    battle.scene().battleCoins = 37;
    clearFreeMap(battle);
    return savedCount(battle, item);
}

TEST(ItemCounts, StopAtTheMostThatALoadTakesWhereverTheyRise) {
    const struct {
        const char* gain;
        ItemId item;
        std::int64_t (*earn)(ItemId);
    } cases[] = {
        {"a reward video", ItemId::Cheese, watchRewardVideo},
        {"the reward dialog", ItemId::UfoSupport, buyAPackOfThree},
        {"the tutorial's gift", ItemId::StormRemote, receiveTheTutorialsRescueItems},
        {"a material drop", ItemId::Leather, pickUpAMaterialAndWin},
        {"the biscuits of a battle", ItemId::Biscuits, bankTheBiscuitsOfAWin},
    };
    for (const auto& [gain, item, earn] : cases) {
        // The gain must come first, as the next line reads the static count that it leaves behind.
        EXPECT_EQ(earn(item), CAP) << gain;
        EXPECT_EQ(DataManager::itemCount(item), CAP) << gain;
    }
}

}  // namespace
