/*
 * Runs the whole game through `GameRun`, from login through hub and intro to the battle, and then
 * through a full disk and a refused request. VETERAN carries values that are easy to recognise, so
 * chapter 9 or 4321 biscuits prove that a save was applied. The two failure tests take a copy of
 * the saves, provoke the popup, confirm it and compare the saves again after a restart.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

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
    // A step in the background must not count as a frame. The first one after the return adds
    // exactly one, so missed frames are not made up for.
    director.step();
    EXPECT_EQ(director.frameNumber(), frame);
    director.onForeground();
    director.step();
    EXPECT_EQ(director.frameNumber(), frame + 1);
}

TEST(Launch, TheHubsSixLoadsAreAppliedTogether) {
    GameRun game({.profile = VETERAN});
    // The limit of 300 taps lets a screen that hangs fail the assertion below instead of looping
    // forever.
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

// While it lives, every write of this process to a file fails, as it would on a full disk.
class FullDisk {
public:
    FullDisk() {
        // A write beyond the size limit raises SIGXFSZ, which ends the process by default. Once
        // ignored, the write just returns an error that the game can report. The signal stays
        // ignored after this object is gone.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &normal);
        // Only the soft limit drops to zero. An ordinary process cannot raise a lowered hard limit
        // again, so the destructor could not restore it.
        const rlimit none = {.rlim_cur = 0, .rlim_max = normal.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &normal); }

private:
    rlimit normal{};
};

TEST(Launch, AStoreThatCannotBeWrittenSaysSoAndEndsTheGame) {
    // Entering the hub at this progress opens the weapon button and saves that.
    GameRun game({.firstScreen = SceneId::Hub, .profile = {{SaveType::Tutorial, R"({"introStage":1})"}}});
    const Profile before = game.saves();
    {
        // The limit ends with this block, so the confirmation and the restart below can write
        // again.
        const FullDisk full;
        ASSERT_TRUE(game.runUntil([] { return !GameRun::popupText().empty(); }, 10s));
    }
    EXPECT_EQ(GameRun::popupText(), "存档无法写入导致游戏中断，请检查磁盘空间并重试");
    game.tap(KeyCode::Enter);
    EXPECT_TRUE(GameRun::hasEnded());
    game.restart(std::nullopt);
    EXPECT_EQ(game.saves(), before);
}

TEST(Launch, AFailedRequestShowsOverTheBattleAndTheWeaponScreenAndCostsNoSave) {
    for (const SceneId screen : {SceneId::Battle, SceneId::Weapon}) {
        GameRun game({.firstScreen = screen, .profile = VETERAN});
        game.run(3s);
        ASSERT_TRUE(GameRun::screen());
        const Profile before = game.saves();
        // The wrong key is in place only for the call below; later requests find the right one
        // again.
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
