#include <gmock/gmock.h>

#include "battle/game_scene.h"
#include "data/data_manager.h"
#include "data/ownership.h"
#include "data/stage_table.h"
#include "engine/scene/director.h"
#include "frontend/index_scene.h"
#include "frontend/main_scene.h"
#include "pilot/game_run.h"
#include "services/http_utils.h"

using namespace std::chrono_literals;
using engine::KeyCode;
using testing::HasSubstr;

namespace {

const Profile VETERAN = {
    {SaveType::Chapter, R"({"chapterIndex":9})"},   {SaveType::Items, R"({"itemNum":[4321]})"},
    {SaveType::Weapons, R"({"isBattle":[20,10]})"}, {SaveType::Achievements, R"({"achievementInfo":[[0,1,1,1]]})"},
    {SaveType::Partners, R"({"lv":[3]})"},          {SaveType::Costumes, R"({"isBought":[true]})"},
};

TEST(Launch, LogsInAndStandsStillInTheBackground) {
    GameRun game;
    EXPECT_EQ(game.commands().front(), "0#0");
    ASSERT_TRUE(game.runUntilScreen<IndexScene>(1s));

    engine::Director& director = engine::director();
    const auto frame = director.frameNumber();
    director.onBackground();
    director.step();
    EXPECT_EQ(director.frameNumber(), frame);
    director.onForeground();
    director.step();
    EXPECT_EQ(director.frameNumber(), frame + 1);
}

TEST(Launch, TheHubsSixLoadsAreAppliedTogether) {
    GameRun game({.profile = VETERAN});
    for (int taps = 0; taps < 300 && !GameRun::screen<MainScene>(); ++taps) game.tap(KeyCode::Enter);
    ASSERT_TRUE(GameRun::screen<MainScene>());
    game.step(3);
    EXPECT_TRUE(HttpUtils::getInstance()->isFinished);
    EXPECT_EQ(StageSelection::chapterIndex, 9);
    EXPECT_TRUE(SuitOwnership::isBought[0]);
}

TEST(Launch, TheIntroLeadsIntoTheFirstStageWithTheProgressLoaded) {
    GameRun game({.profile = VETERAN, .intro = true});
    ASSERT_TRUE(game.runUntilScreen<GameScene>(20s));
    EXPECT_EQ(StageSelection::index, 0);
    EXPECT_EQ(StageSelection::chapterIndex, 9);
    EXPECT_EQ(DataManager::itemCount(ItemId::Biscuits), 4321);
}

TEST(Launch, AFailedRequestShowsOverTheBattleAndTheWeaponScreenAndCostsNoSave) {
    for (const SceneId screen : {SceneId::Battle, SceneId::Weapon}) {
        GameRun game({.firstScreen = screen, .profile = VETERAN});
        game.run(3s);
        ASSERT_TRUE(GameRun::screen());
        const Profile before = game.saves();
        const std::string key = std::exchange(HttpUtils::gameKey, "wrong");
        HttpUtils::getInstance()->getGameData(SaveType::Items);
        HttpUtils::gameKey = key;
        game.step(2);
        EXPECT_THAT(GameRun::popupText(), HasSubstr("网络"));
        game.tap(KeyCode::Enter);
        EXPECT_TRUE(GameRun::hasEnded());
        game.restart(std::nullopt);
        EXPECT_EQ(game.saves(), before);
    }
}

}  // namespace
