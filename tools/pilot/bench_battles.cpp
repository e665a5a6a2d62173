/*
 * Plays a series of story battles in one process and reports how its memory grows. ScreenWalk goes
 * through the menus and BattlePilot fights, while a hook after each frame draws now and then and
 * tracks the peak. Memory is sampled back in the hub, so that the first and last samples compare
 * the same screen.
 */
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "engine/graphics/texture.h"
#include "engine/scene/director.h"
#include "pilot/commands.h"
#include "pilot/play/battle_pilot.h"
#include "pilot/profiles.h"
#include "pilot/screen_walk.h"
#include "services/json_text.h"

namespace {

constexpr double MEGABYTE = 1024 * 1024;
constexpr int FRAMES_BETWEEN_DRAWINGS = 300;
// Shares no factor with the number of stages, so each has its turn and the first few are already far apart.
constexpr int STAGE_STRIDE = 7;

// The second number in statm is the resident size in pages, hence the multiplication by the page
// size.
double residentMb() {
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / MEGABYTE;
}

Json::Value memoryNow() {
    const auto heap = mallinfo2();
    Json::Value memory;
    memory["rss_mb"] = residentMb();
    // uordblks covers what malloc has handed out from its arenas, hblkhd the large blocks that it
    // maps separately.
    memory["heap_mb"] = static_cast<double>(heap.uordblks + heap.hblkhd) / MEGABYTE;
    memory["texture_mb"] = static_cast<double>(engine::Texture::bytesInUse()) / MEGABYTE;
    return memory;
}

}  // namespace

Report benchBattles(const PilotOptions& options, int count) {
    GameRun game({.firstScreen = SceneId::Hub,
                  .profile = profileWith(ownsEverything),
                  .seed = options.seed,
                  .display = engine::DisplayMode::OffScreen,
                  .assets = options.assets});
    ScreenWalk walk(game);
    double peakMb = 0;
    game.afterFrame = [&] {
        if (game.frames() % FRAMES_BETWEEN_DRAWINGS != 0) return;
        engine::director().draw();
        engine::director().finishDrawing();
        peakMb = std::max(peakMb, residentMb());
    };

    Report report;
    Json::Value& figures = report.figures;
    for (int battle = 1; battle <= count; ++battle) {
        walk.startStage(StageRow::Story, battle * STAGE_STRIDE % STORY_STAGE_COUNT);
        const Outcome outcome = BattlePilot(game, {.seed = battle}).play().outcome;
        if (outcome == Outcome::Stuck) throw std::runtime_error("battle " + std::to_string(battle) + " has no end");
        // Samples fall on multiples of FEWEST_BENCH_BATTLES and on the last battle. The count has
        // to reach the first multiple, or there is no "first" to compare with.
        if (battle % FEWEST_BENCH_BATTLES != 0 && battle != count) continue;

        walk.goToHub();
        // Among 300 frames in a row one has a number divisible by 300, so the hook draws the hub
        // once before memory is measured.
        game.step(FRAMES_BETWEEN_DRAWINGS);
        figures["last"] = memoryNow();
        std::cout << "after " << battle << " battles: " << compactJson(figures["last"]) << std::flush;
        if (battle == FEWEST_BENCH_BATTLES) figures["first"] = figures["last"];
    }
    // Going from 200 MB to 210 MB gives 210 / 200 - 1 = 0.05, reported as 5 percent.
    const double growth = figures["last"]["rss_mb"].asDouble() / figures["first"]["rss_mb"].asDouble() - 1;
    figures["growth_percent"] = 100 * growth;
    figures["peak_rss_mb"] = peakMb;
    figures["frames"] = game.frames();
    return report;
}
