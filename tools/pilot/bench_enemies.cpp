/*
 * Measures what a frame costs while a crowd of constant size fights on a free map. benchEnemies
 * sets the selection, loads the battle and then runs its own frame loop, in which EndlessFight
 * tops up the crowd before the world advances and is drawn. The loop calls the renderer itself, so
 * that it can tell the game's own work from the time spent in GL. Frames from the warm-up, or from
 * moments when the battle is not in play, are run but not counted.
 */
#include <GLES2/gl2.h>
#include <sys/resource.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "battle/game_scene.h"
#include "characters/partner.h"
#include "characters/player.h"
#include "data/data_manager.h"
#include "data/stage_table.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/scene/director.h"
#include "foundation/globe.h"
#include "pilot/commands.h"
#include "pilot/game_run.h"
#include "pilot/timings.h"
#include "world/enemy.h"

using namespace engine;

namespace {

constexpr int WarmUpFrames = 90;
constexpr int MeasuredFrames = 600;
// Caps the frames run, counted or not, so that a battle which never returns to Playing ends in an
// error instead of an endless loop.
constexpr int MostFrames = 6000;
constexpr double Megabyte = 1024 * 1024;

// Enemies are taken in this order, over and over. Gummy and Jelly stand here twice, so ten spawns
// in a row bring two of each and one of each other kind.
constexpr std::array Crowd = {
    EnemyKind::Gummy,      EnemyKind::Jelly, EnemyKind::Archer,    EnemyKind::Brawler, EnemyKind::Summoner,
    EnemyKind::CherryBomb, EnemyKind::Gummy, EnemyKind::MelonBomb, EnemyKind::Jelly,   EnemyKind::Launcher,
};

// A fight that never ends: whoever of the enemies falls is replaced, and nobody of the team can die.
class EndlessFight {
public:
    explicit EndlessFight(int size) : size(size) {}

    // Has to run before each advance: health is filled up again before the next blows land, and
    // the crowd has its full size when the frame is timed.
    void keepGoing() {
        BattleState::player->hp = Unkillable;
        for (const auto& partner : BattleState::partnerVector) partner->hp = Unkillable;
        for (int count = onScreen(); count < size; ++count) spawn();
        // Summoners and launchers add to the crowd; the oldest make room.
        for (auto& enemies = BattleState::enemyVector; onScreen() > size; enemies.erase(enemies.begin())) {
            // Retired while the list still holds it. An entry without a parent was not in the
            // count, so dropping it does not lower the count and the loop goes on to the next.
            enemies.front()->retire();
        }
    }

private:
    static constexpr int Unkillable = 100'000;
    static constexpr int Margin = 100;

    // Counts the enemies that have a parent node; one that is listed but already detached counts
    // as fallen and is replaced.
    static int onScreen() { return static_cast<int>(std::ranges::count_if(BattleState::enemyVector, &Enemy::parent)); }

    void spawn() {
        const Vec2 place{Margin + Globe::getRandom(static_cast<int>(kScreenWidth) - 2 * Margin),
                         Margin + Globe::getRandom(static_cast<int>(kScreenHeight) - 2 * Margin)};
        const auto enemy = Enemy::create(BattleState::physicsLayer, Crowd.at(spawned++ % Crowd.size()));
        // The place was picked in screen coordinates, and taking away the camera's offset turns it
        // into one in the layer, so newcomers appear in view wherever the camera is.
        enemy->setContent(place - BattleCamera::offset());
        enemy->loadRes();
        enemy->setActive(true);
        enemy->attach();
        // onScreen looks through this list, so without this step the enemy would not count and
        // keepGoing would spawn another in each frame.
        BattleState::enlist(BattleState::enemyVector, enemy);
    }

    int size;
    std::size_t spawned = 0;
};

// Writes the static choices that the menus would otherwise make, so it has to come before
// loadBattle.
void equipForAFreeMap() {
    StageSelection::typeIndex = StageRow::Free;
    StageSelection::index = 0;
    DataManager::weaponIdInGame = {WeaponId::PeanutGatling, WeaponId::None};
    DataManager::partnerIdInGame = {PartnerId::Pim, PartnerId::Tikk};
}

// Waits for loading to end, then taps Enter until the scene is entered and the battle is in play,
// so that timing does not start during an introduction.
void loadBattle(GameRun& game) {
    Screens::show(SceneId::Battle);
    if (!game.runUntil([] { return BattleState::stage != BattleStage::Loading; })) {
        throw std::runtime_error("the map did not load");
    }
    while (!GameScene::getInstance()->isEntered || BattleState::stage != BattleStage::Playing) game.tap(KeyCode::Enter);
}

// Linux gives ru_maxrss in kilobytes. It is the highest value since the process started, so
// loading is included.
double peakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

Report benchEnemies(const PilotOptions& options, int count) {
    GameRun game({.firstScreen = SceneId::StageMap,
                  .seed = options.seed,
                  .display = DisplayMode::OffScreen,
                  .assets = options.assets});
    // As for a player, the battle is not the first thing that GL draws.
    game.run(std::chrono::seconds(5));
    director().draw();
    director().finishDrawing();
    equipForAFreeMap();
    loadBattle(game);

    EndlessFight fight(count);
    Timings logic;
    Timings whole;
    int mostDrawCalls = 0;
    Renderer& renderer = *director().renderer();
    for (int frame = 0, measured = 0; measured < MeasuredFrames; ++frame) {
        if (frame == MostFrames) throw std::runtime_error("the fight has come to a stop");
        const auto start = std::chrono::steady_clock::now();
        const auto glBefore = renderer.timeInGl();
        fight.keepGoing();
        director().advance();
        renderer.begin({DESIGN_SIZE, static_cast<int>(DESIGN_SIZE.width), static_cast<int>(DESIGN_SIZE.height)});
        director().scene()->render(renderer, {});
        renderer.end();
        // Taken before finishDrawing, so that waiting for the drawing to finish is left out of the
        // logic time.
        const auto beforeShowing = std::chrono::steady_clock::now();
        director().finishDrawing();

        // A partner's skill holds the world still, which would flatter the figures.
        if (frame < WarmUpFrames || BattleState::stage != BattleStage::Playing) continue;
        ++measured;
        // If 12 ms have passed up to here and 5 of them went to GL, the logic took 7.
        logic.add(beforeShowing - start - (renderer.timeInGl() - glBefore));
        whole.add(std::chrono::steady_clock::now() - start);
        mostDrawCalls = std::max(mostDrawCalls, director().drawCalls());
    }
    // Taken after the loop, so that writing the picture does not weigh on the timings.
    if (!options.shots.empty()) GameRun::screenshot(std::filesystem::path(options.shots) / "bench.png");

    Report report;
    report.figures["logic_ms_p50"] = logic.percentile(50);
    report.figures["logic_ms_p99"] = logic.percentile(99);
    report.figures["frame_ms_p50"] = whole.percentile(50);
    report.figures["draw_calls"] = mostDrawCalls;
    report.figures["texture_mb"] = static_cast<double>(Texture::bytesInUse()) / Megabyte;
    report.figures["rss_mb"] = peakMemoryMb();
    // What the figures were measured on.
    report.figures["gl_renderer"] = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    report.figures["cores"] = std::thread::hardware_concurrency();
    return report;
}
