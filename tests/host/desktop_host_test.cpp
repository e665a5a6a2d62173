/*
 * Tests the desktop host at two levels. The Desktop tests and launchShowsIntro run the game inside
 * the test process, advance it frame by frame and read the director's cover to learn whether a
 * clip is showing. The Program tests start the built executable as a child process and judge it by
 * its output, exit status and data folder. Account, title stage and server address are globals, so
 * the in-process tests set what they need before each launch.
 */
#include "host/desktop/desktop_host.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <csignal>
#include <fstream>
#include <future>

#include "data/data_manager.h"
#include "data/session_state.h"
#include "engine/files/files.h"
#include "engine/http/http.h"
#include "engine/scene/director.h"
#include "host/common/hosted_game.h"
#include "pilot/game_run.h"
#include "pilot/load_time_state.h"
#include "services/http_utils.h"
#include "services/my_vedio_ads.h"
#include "services/scripted_server.h"
#include "support/blank_screen.h"
#include "support/child_process.h"
#include "support/log_capture.h"

using namespace std::chrono_literals;
using engine::KeyCode;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Desktop : public testing::Test {
protected:
    // Both clips become four seconds of nothing.
    Desktop() {
        std::filesystem::create_directory(assets / "host");
        EXPECT_TRUE((engine::Image{1, 1, {engine::Color{}}}.savePng(assets / "host/page.png")));
        // The last key lies at time 4, which gives each clip its length. The skeleton has a bone
        // but nothing attached to it, so nothing is drawn.
        for (const std::string clip : {"host/intro", "host/reward"}) {
            std::ofstream(assets / (clip + ".atlas")) << "\npage.png\nsize: 1,1\n";
            std::ofstream(assets / (clip + ".json")) << R"({"bones": [{"name": "root"}], "animations": {"play":
                {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 4, "angle": 1}]}}}}})";
        }
        // Besides the clips, only fonts and music can be found in this folder; a test that needs
        // other assets has to add them here.
        for (const char* folder : {"fonts", "music"}) {
            std::filesystem::create_directory_symlink(std::filesystem::path(TAMO_ASSETS) / folder, assets / folder);
        }
        engine::files::setAssetFolder(assets.path());
        BlankScreen::show();
        game.step();
    }

    static bool isShowingClip() { return engine::director().cover() != nullptr; }

    // Declared before the game, so the folder is still there while the game is being destroyed.
    TempFolder assets;
    GameRun game{{.firstScreen = std::nullopt}};
};

TEST_F(Desktop, OpensOnlyAnAccountsFirstLaunchWithTheIntro) {
    const TempFolder folder;
    // Each call makes a new host on the same folder, as a later launch would. Down skips a clip
    // that is showing. The stage then reads IntroEnded exactly when there was a clip to end, and
    // otherwise keeps the Showing set at the start.
    const auto launchShowsIntro = [&](const std::string& account, std::optional<bool> intro = {}) {
        TitleState::stage = TitleStage::Showing;
        DesktopHost host({.account = account, .dataDir = folder.path(), .intro = intro});
        host.callJava("0#0");
        game.step(2);
        const bool wasShown = isShowingClip();
        game.tap(KeyCode::Down);
        game.step();
        EXPECT_FALSE(isShowingClip());
        EXPECT_EQ(HttpUtils::account, account);
        EXPECT_EQ(TitleState::stage == TitleStage::IntroEnded, wasShown);
        return wasShown;
    };
    // The folder remembers "ann" from the first launch. "an" still counts as new, so names are
    // compared whole and not by their beginning. An explicit option overrules the record both
    // ways: true shows the intro to the known "ann", false withholds it from the new "bob".
    EXPECT_TRUE(launchShowsIntro("ann"));
    EXPECT_FALSE(launchShowsIntro("ann"));
    EXPECT_TRUE(launchShowsIntro("an"));
    EXPECT_TRUE(launchShowsIntro("ann", true));
    EXPECT_FALSE(launchShowsIntro("bob", false));
}

TEST_F(Desktop, ARewardClipPaysUnlessBackCutsItShort) {
    MyVedioAds::requestAds();
    game.step(2);
    game.tap(KeyCode::Back);
    game.step(2);
    EXPECT_EQ(GameRun::popupText(), "获得奶酪失败");
    game.tap(KeyCode::Enter);

    MyVedioAds::requestAds();
    game.step(2);
    // Enter, unlike Back, must not end the clip. The reward then comes when the four seconds have
    // run out, well within the 10 s allowed.
    game.tap(KeyCode::Enter);
    EXPECT_TRUE(isShowingClip());
    // Exactly 20 also shows that the clip cut short above paid nothing.
    EXPECT_TRUE(game.runUntil([] { return DataManager::itemCount(ItemId::Cheese) == 20; }, 10s));
    EXPECT_THAT(game.consumptions(), testing::ElementsAre("DunmoroVideo"));
}

TEST_F(Desktop, LogsUsageCounters) {
    const LogCapture log;
    SceneUtils::countUsage(Usage::StoryStageStarted + 2, 40);
    // The sum of the counter and 2 goes out as 112, and the count of 40 follows behind the bar.
    EXPECT_EQ(game.commands().back(), "10#saveGameCount#112|40");
    EXPECT_THAT(log.text, HasSubstr("112|40"));
}

// The player leaves right after a purchase, whose saves the built-in server answers at once, and while a save to
// another server hangs behind them. That save's time-out is longer than the test waits for the game to end.
TEST_F(Desktop, LeavingKeepsWhatTheServerAnswersAtOnceAndDoesNotWaitForASaveThatHangs) {
    // Twice the 60 s given to the exit below, so an exit within that time cannot be due to the
    // request timing out.
    HttpUtils::timeout = 120s;
    HttpUtils::introStage = 4;
    HttpUtils::getInstance()->saveGameData(SaveType::Tutorial);
    DataManager::itemCount(ItemId::Biscuits) = 7;
    HttpUtils::getInstance()->saveGameData(SaveType::Items);
    ScriptedServer hanging({.isSilent = true});
    // The two saves above belong to the built-in server. Only the weapons save goes to the silent
    // one, which must see a single request, of type 2.
    HttpUtils::loginUrl = hanging.url();
    HttpUtils::getInstance()->saveGameData(SaveType::Weapons);

    // The restart runs on another thread so that this one can time it. If it does get stuck on the
    // silent server, the answer given below releases it, and the test fails at its check where it
    // would otherwise hang.
    auto leaving = std::async(std::launch::async, [&] { game.restart(std::nullopt); });
    const bool endedWhileSilent = leaving.wait_for(60s) == std::future_status::ready;
    hanging.answerWith({});
    leaving.wait();

    EXPECT_TRUE(endedWhileSilent);
    EXPECT_THAT(hanging.takeRequests(), ElementsAre(HasSubstr("&Type=2&")));
    EXPECT_EQ(HttpUtils::introStage, 4);
    EXPECT_EQ(DataManager::itemCount(ItemId::Biscuits), 7);
}

// Launches the game as the desktop program does, on the data folder, and tells whether it opens with the intro.
// A shown intro is skipped, after which the host counts the account as known.
bool launchShowsIntro(const std::filesystem::path& dataDir) {
    // Several launches share this process, so the globals that one leaves behind are reset before
    // the next host is made.
    restoreLoadTimeState();
    const Settings settings = {
        .account = "ann", .dataDir = dataDir, .assets = TAMO_ASSETS, .display = engine::DisplayMode::None};
    DesktopHost host(settings);
    HostedGame game(host);
    game.start(settings);
    // Outstanding requests finish before each frame, so the number of frames needed does not
    // depend on how fast the HTTP replies come.
    const auto advance = [](int frames) {
        for (; frames > 0; --frames) {
            engine::http::waitUntilIdle();
            engine::director().advance();
        }
    };
    advance(30);
    const bool wasShown = engine::director().cover() != nullptr;
    // A frame runs between press and release, so the game gets to see the key held down.
    engine::director().keys().press(KeyCode::Down);
    advance(1);
    engine::director().keys().release(KeyCode::Down);
    advance(1);
    return wasShown;
}

TEST(NewStore, OpensWithTheIntroWhateverTheAccountsListSays) {
    const TempFolder folder;
    EXPECT_TRUE(launchShowsIntro(folder.path()));
    EXPECT_FALSE(launchShowsIntro(folder.path()));
    // Only the database goes; the list of accounts stays and still holds "ann". The new store
    // brings the intro back for one launch, and the next launch is an ordinary one again.
    std::filesystem::remove(HostedGame::databaseIn(folder.path()));
    EXPECT_TRUE(launchShowsIntro(folder.path()));
    EXPECT_FALSE(launchShowsIntro(folder.path()));
}

// Runs the built game on a temporary folder with no window or sound device. The verbose output is
// what the tests wait on to learn how far the start has come.
class Program : public testing::Test {
protected:
    // Without the leak check, which the GL driver does not pass. Root ignores the modes of files, so a test of them
    // runs the game as a user of no rights, who owns the folder.
    ChildProcess launch(const std::filesystem::path& dataDir, bool asPlayer = false) {
        std::vector<std::string> command = {
            ChildProcess::built("tamo"), "--no-intro", "--verbose", "--data-dir", dataDir, "--assets", TAMO_ASSETS};
        // A user other than root is already bound by file modes and needs no switch. For root, the
        // folder and everything in it change owner first, as the game could not write there
        // otherwise.
        if (asPlayer && geteuid() == 0) {
            command.insert(command.begin(), {"setpriv", "--reuid=" + std::to_string(NOBODY),
                                             "--regid=" + std::to_string(NOBODY), "--clear-groups"});
            for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
                EXPECT_EQ(chown(entry.path().c_str(), NOBODY, NOBODY), 0);
            }
            EXPECT_EQ(chown(dataDir.c_str(), NOBODY, NOBODY), 0);
        }
        return ChildProcess(command,
                            {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    }

    // The program has to end by itself with status 1, naming both the folder and the cause. A game
    // that started after all would keep wait from returning 1.
    void expectRefusal(const std::filesystem::path& dataDir, const std::string& cause, bool asPlayer = false) {
        ChildProcess game = launch(dataDir, asPlayer);
        EXPECT_EQ(game.wait(), 1);
        EXPECT_THAT(game.output(), AllOf(HasSubstr(dataDir.string()), HasSubstr(cause)));
    }

    // SIGTERM is held back until the log shows that the data is being loaded, so the exit tested
    // is that of a started game. A failed ASSERT_TRUE leaves only this helper; the calling test
    // goes on.
    void playAndEnd(bool asPlayer = false) {
        ChildProcess game = launch(folder.path(), asPlayer);
        ASSERT_TRUE(game.readPast("DataManager::init()")) << game.output();
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(), 0) << game.output();
    }

    static constexpr uid_t NOBODY = 65534;
    TempFolder folder;
};

TEST_F(Program, KeepsASecondGameOutOfItsFolderAndEndsCleanly) {
    ChildProcess first = launch(folder.path());
    // The second launch has to wait for this line, or it might reach the folder before the first
    // game has claimed it.
    ASSERT_TRUE(first.readPast("DataManager::init()")) << first.output();
    expectRefusal(folder.path(), "in use by another");
    first.signal(SIGTERM);
    EXPECT_EQ(first.wait(), 0) << first.output();
}

TEST_F(Program, SaysWhatIsWrongWithItsDataFolder) {
    std::ofstream(folder / "saves.db") << std::string(2000, '?');
    expectRefusal(folder.path(), "not a database");
    EXPECT_EQ(std::filesystem::file_size(folder / "saves.db"), 2000);
    // saves.db is a plain file here, so no folder can be made beneath it, whatever the permissions
    // are.
    expectRefusal(folder / "saves.db/below", "cannot make the data folder");
}

TEST_F(Program, NamesWhatItCannotWriteAfterAFirstRun) {
    using std::filesystem::perms;
    // This run creates the store and its lock file, which must exist before their write permission
    // can be taken away.
    playAndEnd(true);
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {folder.path(), "its folder " + folder.path().string() + " cannot be written"},
        {folder / "saves.db.lock", "cannot write " + (folder / "saves.db.lock").string()},
    };
    for (const auto& [readOnly, cause] : cases) {
        // One permission is removed at a time and given back after the check, so each refusal has
        // a single cause and the last run can succeed.
        std::filesystem::permissions(readOnly, perms::owner_write, std::filesystem::perm_options::remove);
        expectRefusal(folder.path(), cause, true);
        std::filesystem::permissions(readOnly, perms::owner_write, std::filesystem::perm_options::add);
    }
    playAndEnd(true);
}

TEST_F(Program, LeavesADamagedStoreAndSaysThatMovingItAsideStartsAfresh) {
    std::ofstream(folder / "saves.db") << std::string(2000, '?');
    expectRefusal(folder.path(), "move it out of " + folder.path().string());
    // Follows the advice in the refusal: with the damaged file out of the way the game makes a new
    // store, and the old file keeps its 2000 bytes.
    std::filesystem::rename(folder / "saves.db", folder / "saves-damaged.db");
    playAndEnd();
    EXPECT_EQ(std::filesystem::file_size(folder / "saves-damaged.db"), 2000);
}

}  // namespace
