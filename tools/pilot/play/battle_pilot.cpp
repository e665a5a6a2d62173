/*
 * Plays one battle from loading to the screen that follows it. The loop in play looks at the
 * current screen in each pass and then waits, takes notes, leaves, or hands over to playOn, which
 * either lets the HeroPilot act or reads what is shown. Notes go into the record as the battle
 * runs, because the scene is gone once it is over. A standstill ends the loop, and the record then
 * tells who stood where.
 */
#include "pilot/play/battle_pilot.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <utility>

#include "battle/game_scene.h"
#include "battle/pause_scene.h"
#include "battle/result_scene.h"
#include "characters/player.h"
#include "data/data_manager.h"
#include "data/stage_table.h"
#include "engine/core/log.h"
#include "pilot/game_run.h"
#include "widgets/staged_screen.h"
#include "world/chest.h"
#include "world/enemy.h"

using namespace std::chrono_literals;
using enum engine::KeyCode;

namespace {

constexpr int SECONDS_PER_LINE = 2;
constexpr int SECONDS_PER_PICTURE = 3;
constexpr int STALL_FRAMES = framesOf(60);
// A fight that spawns without end always seems to get somewhere.
constexpr int LONGEST_STORY_FRAMES = framesOf(15 * 60);

bool isFreeMap() {
    return StageSelection::typeIndex == StageRow::Free;
}

// The sum has no meaning of its own; a change in it is what counts. An enemy that loses 20 health
// lowers it by 20, which is progress just as a kill is.
long progressOf(const GameScene& scene) {
    long sum = scene.killCount + scene.battleCoins + BattleState::player->hp + toInt(BattleState::stage);
    for (const auto& enemy : BattleState::enemyVector) sum += enemy->hp;
    return sum;
}

// As the map editor counts, from the top left.
std::string placeOf(const MapObject& object) {
    // The engine counts y upwards, so it is turned over: on a map 640 high, y 600 becomes 40.
    return engine::concat(std::lround(object.x()), ",", std::lround(BattleState::mapHeight - object.y()));
}

std::string describeStandstill() {
    if (!BattleState::player) return "outside a battle";
    std::string text =
        engine::concat("battle stage ", toInt(BattleState::stage), ", hero at ", placeOf(*BattleState::player));
    for (const auto& enemy : BattleState::enemyVector) {
        if (!enemy->isActive) continue;
        text += engine::concat("; enemy ", enemyNumber(enemy->kind), " in stage ", toInt(enemy->getStage()), " at ",
                               placeOf(*enemy));
    }
    return text;
}

template <typename Screen>
void awaitPhase(GameRun& game, typename Screen::Phase phase) {
    // The screen is looked up afresh in each frame, since it may not be there yet when the waiting
    // begins.
    const auto hasCome = [phase] { return GameRun::screen<Screen>() && GameRun::screen<Screen>()->phase == phase; };
    if (!game.runUntil(hasCome)) throw std::runtime_error("an overlay of the battle takes no key");
}

}  // namespace

const char* nameOf(Outcome outcome) {
    // The names must stand in the order of the Outcome enum, whose value is the index.
    return std::array{"won", "lost", "left", "stuck"}.at(toInt(outcome));
}

// The run may have had battles before, so frames are counted from here.
BattlePilot::BattlePilot(GameRun& game, BattleOrders orders)
    : game(game), orders(std::move(orders)), firstFrame(game.frames()) {}

int BattlePilot::frames() const {
    return game.frames() - firstFrame;
}

BattleRecord BattlePilot::play() {
    while (!isStuck()) {
        record.frames = frames();
        if (GameRun::screen<ResultScene>()) {
            record.outcome = confirmResult();
            return record;
        }
        // Not a share in it: a battle must be able to end while the pilot acts.
        const GameScene* scene = GameRun::screen<GameScene>().get();
        // The HeroPilot was built for one scene, so it is dropped while the next map loads, and
        // playOn builds a new one.
        if (!scene || BattleState::stage == BattleStage::Loading) {
            game.releaseAll();
            hero.reset();
            game.step();
            continue;
        }
        takeNotes(*scene);
        if (BattleState::stage == BattleStage::Playing && hasHadEnough()) {
            record.outcome = leaveByPauseMenu();
            return record;
        }
        playOn(*scene);
    }
    // Reached just when stuck; the outcome needs no setting because a new record starts out as
    // Stuck.
    takePicture();
    record.standstill = describeStandstill();
    return record;
}

void BattlePilot::playOn(const GameScene& scene) {
    // The frame count shifts the seed, so that each map gets its own, while a run that repeats
    // frame by frame gets the same ones again.
    if (!hero) hero.emplace(game, scene, orders.style, orders.seed + game.frames());
    if (BattleState::stage == BattleStage::Playing) return hero->act();

    hero->letGo();
    if (BattleState::isDialog) {
        readAndConfirm(SECONDS_PER_LINE);
    } else if (Chest::canEndChestAni ||
               (BattleState::stage == BattleStage::TutorialPicture && scene.tutorial.isWaitingForOk())) {
        readAndConfirm(SECONDS_PER_PICTURE);
    } else {
        game.step();
    }
}

void BattlePilot::readAndConfirm(int seconds) {
    game.step(framesOf(seconds));
    takePicture();
    game.tap(Enter);
}

void BattlePilot::takeNotes(const GameScene& scene) {
    // Until then the hero does not know his level.
    if (BattleState::stage == BattleStage::Starting) return;
    const Player& player = *BattleState::player;
    if (record.level == 0) record.level = static_cast<int>(DataManager::playerInfo.level);
    record.kills = scene.killCount;
    record.biscuits = scene.battleCoins;
    // Adds up losses alone: from 100 to 70 adds 30, from 70 to 90 adds nothing. As lastHp starts
    // at 0, the first look adds nothing either.
    record.damageTaken += std::max(0, std::exchange(lastHp, player.hp) - player.hp);
    // The lowest value so far is the upper bound, so the figure can just fall. With 45 of 60
    // health it becomes 75, and later healing leaves it there.
    record.lowestHpPercent = std::clamp(player.hp * 100 / player.maxHp, 0, record.lowestHpPercent);
    if (!std::exchange(wasUsingItem, player.isUsingItem) && player.isUsingItem) ++record.rescueItemsUsed;

    if (const long now = progressOf(scene); std::exchange(progress, now) != now) lastProgressFrame = frames();
    if (frames() - lastPictureFrame >= framesOf(orders.secondsBetweenPictures)) takePicture();
}

bool BattlePilot::hasHadEnough() const {
    // On a free map the order must be set, since calling an empty std::function throws.
    if (isFreeMap()) return orders.hasHadEnough(frames());
    return orders.givesUpAnEndlessStory && isEndless();
}

bool BattlePilot::isEndless() const {
    return !isFreeMap() && frames() > LONGEST_STORY_FRAMES;
}

// Loading and the start of a map note no progress, so they too count as stuck after a minute.
bool BattlePilot::isStuck() const {
    return GameRun::hasEnded() || frames() - lastProgressFrame > STALL_FRAMES ||
           (isEndless() && !orders.givesUpAnEndlessStory);
}

void BattlePilot::takePicture() {
    // Noted even when no pictures are wanted, so that the next one falls due a full interval
    // later.
    lastPictureFrame = frames();
    if (orders.pictures.empty()) return;
    GameRun::screenshot(
        engine::concat(orders.pictures.string(), "_", std::setfill('0'), std::setw(3), ++pictureCount, ".png"));
}

Outcome BattlePilot::confirmResult() {
    game.releaseAll();
    awaitPhase<ResultScene>(game, ResultScene::Phase::WaitingForOk);
    // Read before Enter is tapped, as the result screen goes away after that.
    const bool isWon = GameRun::screen<ResultScene>()->type == ResultType::Success;
    game.run(1s);
    takePicture();
    if (orders.atResult) orders.atResult();
    game.tap(Enter);
    awaitNextScreen();
    return isWon ? Outcome::Won : Outcome::Lost;
}

Outcome BattlePilot::leaveByPauseMenu() {
    game.releaseAll();
    game.step();
    game.tap(Back);
    // A skill, a line of the story or the hero's death may have come first.
    while (!GameRun::screen<PauseScene>()) {
        if (GameRun::screen<ResultScene>()) return confirmResult();
        if (isStuck()) return Outcome::Stuck;
        game.tap(BattleState::isDialog ? Enter : Back);
    }
    // Some frames have passed since the last notes, and the scene is still there to ask.
    record.biscuits = GameScene::getInstance()->battleCoins;
    awaitPhase<PauseScene>(game, PauseScene::Phase::Choosing);
    game.tap(Left);
    // The first Enter picks the entry on the left and brings up the question, the second one below
    // confirms it.
    game.tap(Enter);
    awaitPhase<PauseScene>(game, PauseScene::Phase::Confirming);
    takePicture();
    game.tap(Enter);
    awaitNextScreen();
    return Outcome::Left;
}

void BattlePilot::awaitNextScreen() {
    if (!game.runUntilScreen<StagedScreen>()) throw std::runtime_error("no screen follows the battle");
}
