/*
 * Photographs the game's screens, one stop after another in a fixed order. Each stop gets a visit
 * with its own game, which is launched from a prepared profile, moved along by the screen walk or
 * by bare taps, and photographed on the way. A visit must launch before anything else, since that
 * makes the game and the walk. Without a folder for the shots nothing is drawn or written, but the
 * same steps run and the shots are still counted.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <thread>

#include "battle/pause_scene.h"
#include "battle/result_scene.h"
#include "data/achievement.h"
#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "engine/scene/director.h"
#include "foundation/message_scene.h"
#include "frontend/index_scene.h"
#include "frontend/recommend_scene.h"
#include "pilot/commands.h"
#include "pilot/play/battle_pilot.h"
#include "pilot/profiles.h"
#include "pilot/screen_walk.h"
#include "services/http_utils.h"
#include "world/battle_state.h"

using namespace std::chrono_literals;
using engine::concat;
using enum engine::KeyCode;

namespace {

// One part of the tour: a game of its own, and the pictures taken in it.
class Visit {
public:
    Visit(const PilotOptions& options, std::string name, int& shots)
        : options(options), name(std::move(name)), shots(shots) {}

    void title();
    void hub();
    void menu();
    void map();
    void offers();
    void achievements();
    void weapons();
    void upgrades();
    void partners();
    void costumes();
    void shop();
    void battle();
    void victory();

private:
    void launch(const std::function<void()>& player, SceneId firstScreen = SceneId::Hub);
    void shoot(const std::string& subject, GameRun::GameTime after = 600ms);
    void await(const GameRun::Condition& condition, GameRun::GameTime limit = 60s);
    void showOffer(const std::string& subject, const std::function<void()>& player);

    // The options and the counter belong to the caller and must outlive the visit.
    const PilotOptions& options;
    std::string name;
    int& shots;
    // Made anew by each launch.
    std::unique_ptr<GameRun> game;
    // Refers to the game, so it is declared after it and destroyed before it.
    std::unique_ptr<ScreenWalk> walk;
};

void Visit::launch(const std::function<void()>& player, SceneId firstScreen) {
    // The walk goes before the game it refers to. The old game must be gone before the new profile
    // is made, because making one overwrites the data model that a running game uses.
    walk.reset();
    game.reset();
    game = std::make_unique<GameRun>(RunOptions{
        .firstScreen = firstScreen,
        .profile = profileWith(player),
        .seed = options.seed,
        .display = options.shots.empty() ? engine::DisplayMode::None : engine::DisplayMode::OffScreen,
        .assets = options.assets,
    });
    walk = std::make_unique<ScreenWalk>(*game);
}

void Visit::shoot(const std::string& subject, GameRun::GameTime after) {
    // The delay is game time and counts from the previous step, so successive delays add up.
    game->run(after);
    const std::string file = concat(name, "-", subject, ".png");
    if (!options.shots.empty()) GameRun::screenshot(std::filesystem::path(options.shots) / file);
    ++shots;
}

void Visit::await(const GameRun::Condition& condition, GameRun::GameTime limit) {
    if (!game->runUntil(condition, limit)) throw std::runtime_error("the tour has stalled in " + name);
}

void Visit::title() {
    launch(halfway, SceneId::Login);
    await([] { return GameRun::screen<IndexScene>() != nullptr; });
    // The title stays black until its pictures are decoded, which takes time on the machine's clock and none on the
    // game's; the pictures are let finish so that the shots show the title's entry rather than a black screen.
    while (engine::Texture::isAnyDecoding()) std::this_thread::sleep_for(10ms);
    shoot("entering");
    // With the delays added up, the four shots fall at 0.6, 4.6, 7.2 and 10.2 seconds after the
    // wait.
    shoot("chase", 4s);
    shoot("shot", 2600ms);
    shoot("return", 3s);
}

void Visit::hub() {
    launch([] { HttpUtils::introStage = 1; });
    // Taken before the walk settles, as settling would run past the loading.
    shoot("loading", 50ms);
    walk->settle();
    shoot("unlocking", 300ms);
    walk->focusCard(toInt(HubButton::Partners));
    shoot("locked");

    launch(halfway);
    walk->settle();
    shoot("open", 1s);
    // A tap does not wait for the game to settle, as a press would, so the next shot can catch
    // what is still moving. The other bare taps before a shot serve the same end.
    game->tap(Up);
    shoot("video", 2s);
    await([] { return !GameRun::popupText().empty(); });
    shoot("video-reward");
    walk->closeTip();
    game->tap(Enter);
    shoot("leaving", 300ms);
    walk->goToHub();
    MessageBox_NetError();
    shoot("network-error");
}

void Visit::menu() {
    launch(halfway);
    walk->press(Back);
    shoot("items");
    // Ends one entry further on, ready for the next call. The sound entry is handled apart,
    // without the Back.
    const auto showPage = [this](const char* page) {
        walk->press(Enter);
        shoot(page);
        walk->press(Back);
        walk->press(Right);
    };
    showPage("instructions");
    walk->press(Enter);
    shoot("sound-off");
    walk->press(Right);
    showPage("about");
    showPage("exit");
}

void Visit::map() {
    launch(halfway, SceneId::StageMap);
    walk->settle();
    shoot("frontier");
    walk->selectStage(StageRow::Free, 1);
    shoot("free");

    launch(ownsEverything, SceneId::StageMap);
    for (const int stage : {20, 16, 13, 10, 7, 4, 1}) {
        // Stages count from 1 and the map's index from 0.
        walk->selectStage(StageRow::Story, stage - 1);
        shoot(concat("stage-", stage));
    }
}

// Each offer needs its own launch, because it depends on what the player has. Throws if Enter on
// the stage where the map opens brings no offer.
void Visit::showOffer(const std::string& subject, const std::function<void()>& player) {
    launch(player, SceneId::StageMap);
    walk->press(Enter);
    ScreenWalk::in<RecommendScene>();
    shoot(subject);
}

void Visit::offers() {
    showOffer("weapon", halfway);
    showOffer("partner", [] {
        halfway();
        DataManager::weaponIdInGame[1] = WeaponId::CornConeGun;
    });
    showOffer("partner-level", ownsEverything);
    showOffer("weapon-level", [] {
        ownsEverything();
        DataManager::weaponAttributeLv[DataManager::getWeaponIndex(WeaponId::MeatStriker)] = {};
        // Leaves nothing to pay with, so that accepting this offer is refused and the refusal can
        // be shown.
        DataManager::itemCount(ItemId::Biscuits) = 0;
    });
    walk->press(Enter);
    shoot("too-dear");
}

void Visit::achievements() {
    launch(halfway, SceneId::Achievements);
    walk->settle();
    shoot("claimable");
    game->tap(Enter);
    shoot("reward", 2s);
    for (int id = 2; id <= ACHIEVEMENT_COUNT; id += 4) {
        walk->focusCard(id - 1);
        shoot(concat("card-", id));
    }
}

void Visit::weapons() {
    launch(halfway, SceneId::Weapon);
    walk->settle();
    game->run(1s);
    for (const WeaponInfo& weapon : DataManager::weaponInfo) {
        walk->focusWeapon(weapon.id);
        game->run(500ms);
        // Catches the moment after a shot; a flame never stops.
        const WeaponDemo& demo = ScreenWalk::in<WeaponScene>().firingDemo();
        // Counted once the weapon is in focus, so that the wait is for a new shot and not for one
        // already fired.
        const int shotsBefore = demo.shotCount();
        await([&] { return demo.shotCount() > shotsBefore || weapon.family == WeaponFamily::Flamethrower; });
        shoot(concat(toInt(weapon.id)), 150ms);
    }
}

void Visit::upgrades() {
    launch(halfway, SceneId::Weapon);
    walk->focusWeapon(WeaponId::MeatStriker);
    walk->press(Enter);
    shoot("prerequisite");
    walk->press(Back);
    walk->focusWeapon(WeaponId::EggShooter);
    walk->press(Enter);
    shoot("buy");
    // Buys the weapon, which the steps below need: the sub-menu opens only for what is owned.
    game->tap(Enter);
    shoot("bought", 2s);

    walk->openWeaponMenu(WeaponId::EggShooter, WeaponButton::OneKeyUpgrade);
    shoot("one-key");
    walk->focusSubButton(toInt(WeaponButton::Reload));
    shoot("step");
    walk->press(Enter);
    shoot("celebration");
    // Ends the celebration, so that the sub-menu takes keys again.
    walk->press(Enter);
    walk->focusSubButton(toInt(WeaponButton::Equip));
    // Done key by key instead of with carryWeapon, which would confirm the slot before it could be
    // shown.
    walk->press(Enter);
    walk->press(Down);
    shoot("slots");
    walk->press(Enter);
    walk->maxOutWeapon(WeaponId::EggShooter);
    walk->press(Back);
    shoot("maxed");
}

void Visit::partners() {
    launch(halfway, SceneId::Partner);
    for (int index = 0; index < PARTNER_COUNT; ++index) {
        walk->focusPartner(partnerAt(index));
        // Waits for the preview to reach its skill, so that each partner is caught in the same
        // phase.
        await([] { return ScreenWalk::in<PartnerScene>().preview().phase() == PartnerPreview::Phase::Skill; });
        shoot(concat(index + 1), 1s);
    }
    // The loop has left the focus on the last partner, so these keys act on that one.
    walk->press(Enter);
    shoot("bought");
    walk->press(Enter);
    walk->openPartnerMenu(PartnerId::Gorm, PartnerButton::LevelUp);
    shoot("level-up", 5600ms);  // after the achievement's notice

    launch(ownsEverything, SceneId::Partner);
    walk->openPartnerMenu(PartnerId::Gorm, PartnerButton::Deploy);
    shoot("top-level");
    // Gorm is already in a slot in this profile, so the first Enter can take him out; the second
    // then leads to the choice of a slot.
    walk->press(Enter);
    walk->press(Enter);
    shoot("slots");
}

void Visit::costumes() {
    launch(halfway, SceneId::Costume);
    for (const int id : {101, 105, 109, 202, 206, 210, 302, 306, 310, 402}) {
        walk->focusCostume(static_cast<SuitId>(id));
        shoot(concat(id));
    }
    // Each costume comes twice, because one use may only obtain it and another is then needed to
    // put it on.
    for (const int id : {101, 101, 202, 202, 306, 306}) walk->useCostume(static_cast<SuitId>(id));
    shoot("dressed");
    walk->focusCostume(static_cast<SuitId>(110));
    // Plain Enter instead of useCostume, which would close the tip before the shot.
    walk->press(Enter);
    shoot("short-of-materials");
}

void Visit::shop() {
    launch(halfway, SceneId::Shop);
    walk->settle();
    shoot("first");
    walk->focusCard(2);
    shoot("last");
    game->tap(Enter);
    shoot("delivery", 2s);
}

// A hero who stands still on the hardest free map is overrun in the end.
void Visit::battle() {
    launch(halfway, SceneId::StageMap);
    walk->startStage(StageRow::Free, 2);
    shoot("loading", 200ms);
    const auto isPlaying = [] { return BattleState::stage == BattleStage::Playing; };
    await(isPlaying);
    shoot("opening", 3s);
    constexpr int mostLines = 10;
    // Taps Enter after each two seconds in which the battle has not gone back to playing, ten
    // times at the most. A battle that is already playing needs no tap.
    for (int line = 0; line < mostLines && !game->runUntil(isPlaying, 2s); ++line) game->tap(Enter);
    shoot("playing", 5s);

    // Gives back a condition that holds its own copy of the phase, so it stays valid after this
    // call returns.
    const auto pauseIsIn = [](PauseScene::Phase phase) {
        return [phase] { return GameRun::screen<PauseScene>() && GameRun::screen<PauseScene>()->phase == phase; };
    };
    game->tap(Back);
    await(pauseIsIn(PauseScene::Phase::Choosing));
    shoot("pause");
    game->tap(Right);
    game->tap(Enter);
    await(pauseIsIn(PauseScene::Phase::Confirming));
    shoot("pause-question");
    // Backs out of the question and then out of the pause, so that the battle goes on to its
    // defeat.
    game->tap(Back);
    await(pauseIsIn(PauseScene::Phase::Choosing));
    game->tap(Back);

    await(
        [] {
            return GameRun::screen<ResultScene>() &&
                   GameRun::screen<ResultScene>()->phase == ResultScene::Phase::WaitingForOk;
        },
        20min);
    shoot("defeat");
    game->tap(Enter);
    await([] { return GameRun::screen<RecommendScene_Ads>() != nullptr; });
    walk->settle();
    shoot("advice");
}

void Visit::victory() {
    launch(ownsEverything, SceneId::StageMap);
    walk->startStage(StageRow::Story, 0);
    // The shot is taken from inside the pilot's play, while the result is still in view;
    // afterwards it would be too late.
    const BattleOrders orders{.seed = options.seed, .atResult = [this] { shoot("result"); }};
    if (BattlePilot(*game, orders).play().outcome != Outcome::Won) throw std::runtime_error("the tour has not won");
}

struct Stop {
    // Chooses the stop on request and also begins the file names of its shots.
    const char* name;
    void (Visit::*visit)();
};

// The size must match the entries: with one too few, the last stop would hold null pointers.
constexpr std::array<Stop, 13> STOPS = {{
    {"title", &Visit::title},
    {"hub", &Visit::hub},
    {"menu", &Visit::menu},
    {"map", &Visit::map},
    {"offers", &Visit::offers},
    {"achievements", &Visit::achievements},
    {"weapons", &Visit::weapons},
    {"upgrades", &Visit::upgrades},
    {"partners", &Visit::partners},
    {"costumes", &Visit::costumes},
    {"shop", &Visit::shop},
    {"battle", &Visit::battle},
    {"victory", &Visit::victory},
}};

}  // namespace

std::vector<std::string> tourStops() {
    std::vector<std::string> names;
    names.reserve(STOPS.size());
    for (const Stop& stop : STOPS) names.emplace_back(stop.name);
    return names;
}

Report tour(const PilotOptions& options, const std::vector<std::string>& only) {
    int shots = 0;
    for (const Stop& stop : STOPS) {
        // An empty list means every stop. Otherwise names must match exactly, and the order stays
        // that of the table, whatever the order or repetition in the list.
        if (!only.empty() && std::ranges::count(only, stop.name) == 0) continue;
        // Lives for one turn of the loop, so its game is gone before the next stop launches
        // another.
        Visit visit(options, stop.name, shots);
        (visit.*stop.visit)();
    }
    Report report;
    report.figures["shots"] = shots;
    return report;
}
