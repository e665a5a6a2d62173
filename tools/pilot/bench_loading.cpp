/*
 * Measures how long the game makes a player wait: from process start to the title, and then the
 * longest frame on the way to each screen and map. LoadingBench drives one game through the whole
 * tour, and note closes each leg by storing its figure under the place's name. The order matters:
 * launch comes first because it measures from process start, and visitScreens leaves a battle
 * running, from which visitMap then switches.
 */
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <set>

#include "battle/game_scene.h"
#include "engine/graphics/texture.h"
#include "frontend/index_scene.h"
#include "pilot/commands.h"
#include "pilot/paced_frames.h"
#include "pilot/profiles.h"
#include "pilot/screen_walk.h"

using namespace std::chrono_literals;

namespace {

// From before the libraries were loaded.
double millisecondsSinceProcessStart() {
    // Field 22 is the start time in clock ticks since boot. At 100 ticks a second, 123450 means
    // 1234.5 s; if the boot clock now shows 1236.0 s, the result is 1500 ms. Splitting at blanks
    // counts on a process name without any.
    constexpr int START_TICKS_FIELD = 22;
    std::ifstream status("/proc/self/stat");
    const double ticks = std::stod(*std::next(std::istream_iterator<std::string>(status), START_TICKS_FIELD - 1));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const auto sinceBoot = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    const std::chrono::duration<double> start(ticks / static_cast<double>(sysconf(_SC_CLK_TCK)));
    return std::chrono::duration<double, std::milli>(sinceBoot - start).count();
}

std::set<std::string> mapsIn(const std::filesystem::path& assets) {
    const std::filesystem::path folder = assets / "gameScene/map";
    std::set<std::string> maps;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        // Turns town/1_town_1.tmx into town/1_town_1, the form that visitMap takes. The set sorts
        // the names, so the tour does not depend on the order in which the folder is read.
        if (file.path().extension() == ".tmx") maps.insert(file.path().lexically_relative(folder).replace_extension());
    }
    return maps;
}

// Goes to every screen and map, and notes the longest frame from leaving the one before until a moment after arriving.
class LoadingBench {
public:
    explicit LoadingBench(const PilotOptions& options)
        : game({.profile = profileWith(ownsEverything),
                .seed = options.seed,
                .display = engine::DisplayMode::OffScreen,
                .assets = options.assets}) {}

    void launch() {
        // The title is drawn once its pictures are decoded.
        await([] { return GameRun::screen<IndexScene>() && !engine::Texture::isAnyDecoding(); });
        game.step();
        // Read before note, whose extra 300 ms would otherwise count as part of the launch.
        figures["launch_ms"] = millisecondsSinceProcessStart();
        note("title");
    }

    void visitScreens() {
        constexpr std::array<const char*, HUB_BUTTON_COUNT> NAMES = {"shop",     "stage_map", "weapons",
                                                                     "partners", "costumes",  "achievements"};
        walk.goToHub();
        note("hub");
        walk.press(engine::KeyCode::Back);
        note("menu");
        for (int button = 0; button < HUB_BUTTON_COUNT; ++button) {
            // The number is cast to a HubButton, so NAMES has to keep the order of that enum, or
            // figures land under the wrong names.
            walk.open(static_cast<HubButton>(button));
            note(NAMES.at(button));
        }
        walk.startStage(StageRow::Free, 0);
        awaitBattle();
        note("first_battle");
    }

    // As a map's exit leads there.
    void visitMap(const std::string& map) {
        GameScene::m_bInOneChapter = true;
        GameScene::m_strMapName = map;
        GameScene::m_stGameSaveData = {.partnerHp = {100, 100}, .heroHp = 100};
        GameScene::getInstance()->endAndSwitchScene(SceneId::Battle, false);
        // The old battle is still entered just after the switch is asked for, so awaitBattle alone
        // could return at once. The flag set above being cleared tells that the new one has taken
        // over.
        await([] { return !GameScene::m_bInOneChapter; });
        awaitBattle();
        note(map);
    }

    Json::Value figures;

private:
    void await(const GameRun::Condition& condition) {
        if (!game.runUntil(condition)) throw std::runtime_error("a loading has no end");
    }

    void awaitBattle() {
        await([] { return GameScene::getInstance() && GameScene::getInstance()->isEntered; });
    }

    void note(const std::string& place) {
        // Frames just after arrival can still be slow, so they are counted with this place and not
        // with the next.
        game.run(300ms);
        const double longest = frames.takeLongest();
        figures["loading_ms"][place] = std::lround(longest);
        // On the first call the maximum is a null value, which reads as 0. The comparison uses the
        // unrounded time, and on a tie the earlier place stays the slowest.
        if (longest <= figures["loading_ms_max"].asDouble()) return;
        figures["loading_ms_max"] = longest;
        figures["slowest"] = place;
    }

    // walk and frames are built from game, so it has to be declared before them.
    GameRun game;
    ScreenWalk walk{game};
    PacedFrames frames{game};
};

}  // namespace

Report benchLoading(const PilotOptions& options) {
    LoadingBench bench(options);
    bench.launch();
    bench.visitScreens();
    for (const std::string& map : mapsIn(options.assets)) bench.visitMap(map);
    return {.figures = bench.figures};
}
