#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/game_scene.h"
#include "characters/partner.h"
#include "characters/player.h"
#include "pilot/game_run.h"
#include "support/test_map.h"
#include "world/enemy.h"

using namespace std::chrono_literals;

struct BattleOptions {
    WeaponId weapon = WeaponId::PopcornGun;
    WeaponId secondWeapon = WeaponId::None;
    std::vector<PartnerId> partners{};  // by team slot
    std::vector<ItemAmount> items{};
    int heroLevel = 1;
    // 1 to 20 in the story, 21 to 24 for the free maps. It decides how strong the enemies are.
    int stage = 1;
    std::vector<MapItem> objects{};
    // Plays the stage's own map in place of the generated one.
    bool realMap = false;
    // Further assets by name, such as cut-scenes and maps.
    std::map<std::string, std::string> files{};
    // Runs when the other options are in the data model, before that is saved and the battle is built.
    std::function<void()> prepare{};
    // Opens an off-screen display, which `screenshot` needs.
    bool draws = false;
    // Otherwise the constructor returns at once, with the battle still loading.
    bool waitsForStart = true;
    int seed = 1;
};

// The assets of a TestBattle; a base class, because they must be there before its game starts.
class TestBattleAssets {
protected:
    explicit TestBattleAssets(const BattleOptions& options);

    AssetOverlay overlay;
};

// A real battle on a small generated map, with real frames, real keys and the real server. The tutorial is over. When
// the constructor returns, the cover has lifted and play has run for half a second.
class TestBattle : private TestBattleAssets, public GameRun {
public:
    explicit TestBattle(const BattleOptions& options = {});
    explicit TestBattle(WeaponId weapon) : TestBattle(BattleOptions{.weapon = weapon}) {}

    // These throw when there is no battle, or no such partner.
    static GameScene& scene();
    static Player& hero();
    static Partner& partner(int index = 0) { return *BattleState::partnerVector.at(index); }
    // Where the hero stands, from his start point.
    static engine::Vec2 walked() { return hero().position() - test_map::kStart; }

    // An enemy at an offset from the hero. It wakes like any that is placed on a map; an inactive one only stands
    // there.
    std::shared_ptr<Enemy> spawn(EnemyKind kind, engine::Vec2 offset, bool active = true);
    // The hit points that a spawned enemy began with.
    int fullHp(const std::shared_ptr<Enemy>& enemy) const { return startingHp.at(enemy); }
    // Takes away the hero's range until his weapon is next refreshed, so that enemies get to act.
    static void holdFire() { hero().weapon->range = 0; }

    // Fails the test when the time is up first.
    bool runUntil(const Condition& isDone, GameTime limit = 60s);
    [[nodiscard]] bool happensWithin(GameTime limit, const Condition& isDone) {
        return GameRun::runUntil(isDone, limit);
    }
    bool runUntilStage(BattleStage stage) {
        return runUntil([stage] { return BattleState::stage == stage; });
    }
    // Until a battle, the next one if this is leaving, has loaded and its cover has lifted.
    void waitForStart();

    // Holds the key for that many frames, and runs one more in which it is let go.
    void holdFor(engine::KeyCode key, int frames);
    // Presses back and waits until the pause overlay takes keys.
    void pause();
    // Presses back again and waits until the battle goes on.
    void resume();

private:
    std::map<std::shared_ptr<Enemy>, int> startingHp;
};
