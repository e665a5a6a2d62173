/*
 * Builds a battle for a test: it writes the assets, starts a game run on them, sets the equipment
 * and stage in the static data, and shows the battle scene. The order matters, since the game
 * needs the overlay's path when it starts and the scene comes up with what was set before it. The
 * other methods step the running game until a condition holds, or reach into the battle's shared
 * state.
 */
#include "support/test_battle.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/pause_scene.h"
#include "data/data_manager.h"
#include "data/ownership.h"
#include "data/stage_table.h"
#include "engine/scene/color_layer.h"
#include "services/http_utils.h"

using namespace engine;

namespace {

void equip(const BattleOptions& options) {
    DataManager::weaponIdInGame = {options.weapon, options.secondWeapon};
    for (const WeaponId weapon : DataManager::weaponIdInGame) {
        // Whatever is equipped is also marked as bought, as the game would have it; an empty slot
        // has no index to mark.
        if (weapon != WeaponId::None) WeaponOwnership::isBought.at(DataManager::getWeaponIndex(weapon)) = true;
    }
    for (std::size_t slot = 0; slot < options.partners.size(); ++slot) {
        const PartnerId partner = DataManager::partnerIdInGame.at(slot) = options.partners[slot];
        if (partner != PartnerId::None) PartnerOwnership::isBought.at(partnerIndex(partner)) = true;
    }
    for (const auto& [item, count] : options.items) DataManager::itemCount(item) = count;
    DataManager::playerInfo = {.level = static_cast<float>(options.heroLevel), .exp = 0};
}

void select(int stage) {
    const bool isStory = stage <= STORY_STAGE_COUNT;
    StageSelection::typeIndex = isStory ? StageRow::Story : StageRow::Free;
    // Stages count from 1 and run on from story to free ones, so stage STORY_STAGE_COUNT + 1 is
    // index 0 of the free row. The chapter is left alone for a free stage.
    StageSelection::index = (stage - 1) % STORY_STAGE_COUNT;
    if (isStory) StageSelection::chapterIndex = StageSelection::index;
}

}  // namespace

TestBattleAssets::TestBattleAssets(const BattleOptions& options) {
    if (!options.realMap) {
        // The test map takes the file name of the stage's own map, so the game loads it without
        // knowing.
        const std::string& mapName = StageSelection::mapInfo.at(options.stage - 1).mapName;
        overlay.write("gameScene/map/" + mapName + ".tmx", test_map::tmx(options.objects));
    }
    for (const auto& [name, content] : options.files) overlay.write(name, content);
}

TestBattle::TestBattle(const BattleOptions& options)
    : TestBattleAssets(options),
      GameRun({.firstScreen = std::nullopt,
               .seed = options.seed,
               .display = options.draws ? DisplayMode::OffScreen : DisplayMode::None,
               .assets = overlay.path()}) {
    equip(options);
    select(options.stage);
    HttpUtils::introStage = HttpUtils::TUTORIAL_DONE;
    // Runs after the defaults, so that it can override them, and before the saves, so that its
    // changes to these four types are saved too.
    if (options.prepare) options.prepare();
    for (const SaveType type : {SaveType::Hero, SaveType::Items, SaveType::Chapter, SaveType::Tutorial}) {
        HttpUtils::getInstance()->saveGameData(type);
    }

    Screens::show(SceneId::Battle);
    if (!options.waitsForStart) return;
    waitForStart();
    if (options.draws && !options.realMap) {
        BattleState::physicsLayer->add(ColorLayer::create({126, 158, 118}, test_map::kSize), {.z = -3});
    }
}

GameScene& TestBattle::scene() {
    if (!GameScene::getInstance()) throw std::logic_error("there is no battle");
    return *GameScene::getInstance();
}

Player& TestBattle::hero() {
    if (!BattleState::player) throw std::logic_error("there is no hero");
    return *BattleState::player;
}

std::shared_ptr<Enemy> TestBattle::spawn(EnemyKind kind, Vec2 offset, bool active) {
    auto enemy = Enemy::create(BattleState::physicsLayer, kind);
    enemy->setContent(hero().position() + offset);
    enemy->loadRes();
    enemy->setActive(active);
    BattleState::enlist(BattleState::enemyVector, enemy);
    // Noted after loadRes and before any further step, so that later damage can be measured
    // against it.
    startingHp[enemy] = enemy->hp;
    return enemy;
}

bool TestBattle::runUntil(const Condition& isDone, GameTime limit) {
    if (happensWithin(limit, isDone)) return true;
    // Does not stop the test; a caller that cannot go on has to look at the result.
    ADD_FAILURE() << "still waiting after " << limit.count() << " ms, in battle stage " << toInt(BattleState::stage);
    return false;
}

void TestBattle::waitForStart() {
    runUntil([] { return GameScene::getInstance() && BattleState::stage == BattleStage::Loading; });
    runUntil([] { return GameScene::getInstance() && GameScene::getInstance()->isEntered; });
}

void TestBattle::holdFor(KeyCode key, int frames) {
    hold(key);
    step(frames);
    // The extra step after this lets the game see the key released before the test goes on.
    release(key);
    step();
}

void TestBattle::pause() {
    tap(KeyCode::Back);
    runUntil([] { return screen<PauseScene>() && screen<PauseScene>()->phase == PauseScene::Phase::Choosing; });
}

void TestBattle::resume() {
    tap(KeyCode::Back);
    runUntil([] { return screen<GameScene>() != nullptr; });
}
