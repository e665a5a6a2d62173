/*
 * Looks over the running game once a frame and stops the run with a Fault when something is out of
 * order. checkFrame names the screen in view, checks the saved progress, and during a battle also
 * notes and checks the battle. Then it counts the frames in which no key had an effect. The Watch
 * keeps values from the frame before, so that a step, a finished dialog or a new battle state
 * shows up as a change.
 */
#include "pilot/monkey/watch.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/game_scene.h"
#include "battle/pause_scene.h"
#include "characters/partner.h"
#include "characters/player.h"
#include "data/data_manager.h"
#include "data/session_state.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "foundation/message_scene.h"
#include "pilot/screen_walk.h"
#include "services/http_utils.h"
#include "world/enemy.h"

using engine::concat;

namespace {

constexpr int STALL_FRAMES = framesOf(60);

void require(bool holds, const char* otherwise) {
    if (!holds) throw Fault(otherwise);
}

std::string classOf(const engine::Node& node) {
    // typeid finds the class of the object behind the reference. The demangler allocates the
    // readable name with malloc, so it must be released with free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

// The battle checks read the hero and his weapon, so a scene that is still loading does not count
// yet.
bool isInBattle() {
    return GameScene::getInstance() && BattleState::stage != BattleStage::Loading;
}

std::string mapName() {
    return BattleState::m_bInOneChapter ? GameScene::m_strMapName : StageSelection::selectedStage().mapName;
}

// Needs a GameScene, since it reads the item wheel. A pause is named first, whatever the stage of
// the battle beneath it.
const char* battleState() {
    if (GameRun::screen<PauseScene>()) return "pause";
    const bool isWheelOpen = GameScene::getInstance()->itemWheel->phase() >= ItemWheel::Phase::Open;
    switch (BattleState::stage) {
        case BattleStage::Cutscene: return "cutscene";
        case BattleStage::ChestOpening: return "chest";
        case BattleStage::RescueItem: return "rescue_item";
        case BattleStage::CameraPan: return "camera_pan";
        case BattleStage::PartnerSkill: return isWheelOpen ? "skill_over_wheel" : "skill";
        case BattleStage::TutorialPicture: return "lesson";
        case BattleStage::Result: return BattleState::player->getStage() == PlayerStage::Dead ? "death" : "victory";
        case BattleStage::Starting: return BattleState::m_bInOneChapter ? "next_map" : "start";
        default: return isWheelOpen ? "wheel" : "play";
    }
}

// The hero could walk, but nobody asks him to.
bool isLeftAlone() {
    using enum engine::KeyCode;
    const auto isDown = [](engine::KeyCode key) { return engine::director().keys().isDown(key); };
    return GameRun::screen<GameScene>() && BattleState::stage == BattleStage::Playing &&
           !GameScene::getInstance()->itemWheel->isInUse() &&
           std::ranges::none_of(std::array{Left, Right, Up, Down}, isDown);
}

void checkProgress() {
    for (const int count : DataManager::itemNumInGame) require(count >= 0, "an item's count is negative");
    const auto [firstPartner, secondPartner] = DataManager::partnerIdInGame;
    require(firstPartner == PartnerId::None || firstPartner != secondPartner, "a partner is deployed twice");
    const auto [firstWeapon, secondWeapon] = DataManager::weaponIdInGame;
    // Two empty slots are equal as well, so this one comparison also catches a hero without a
    // weapon. One weapon beside an empty slot passes.
    require(firstWeapon != secondWeapon, "the hero carries no weapon, or one twice");
    require(!LoginState::m_bShowMessageExit, "a request has failed");
}

bool isOnMap(const engine::Node& figure) {
    return engine::Rect{0, 0, BattleState::mapWidth, BattleState::mapHeight}.contains(figure.position());
}

// Looser than isOnMap: partners and enemies may stand beyond the edge, but a coordinate that is
// NaN or infinite is an error.
bool isSomewhere(const engine::Node& figure) {
    return std::isfinite(figure.x()) && std::isfinite(figure.y());
}

void checkBattle() {
    const Player& hero = *BattleState::player;
    require(isOnMap(hero), "the hero is outside the map");
    require(hero.hp <= hero.maxHp || BattleState::stage == BattleStage::Starting,
            "the hero has more than his full health");
    require(hero.weapon->bulletsLeft >= 0, "the clip holds less than nothing");
    require(GameScene::getInstance()->battleCoins >= 0, "the battle's biscuits are negative");
    for (const auto& partner : BattleState::partnerVector) require(isSomewhere(*partner), "a partner is nowhere");
    for (const auto& enemy : BattleState::enemyVector) require(isSomewhere(*enemy), "an enemy is nowhere");
}

}  // namespace

void Watch::checkFrame() {
    noteScreen();
    try {
        checkProgress();
        if (isInBattle()) {
            noteBattle();
            checkBattle();
        }
        // Time in which the hero is left alone halts the count without resetting it; that takes a
        // key that counts.
        if (!isLeftAlone()) ++framesWithoutKeys;
        // Asked whatever the count is, because the call can also renew the remembered place,
        // dialog and item flags.
        if (takesKeys()) framesWithoutKeys = 0;
        require(framesWithoutKeys < STALL_FRAMES, "no key has counted for a minute");
    } catch (const Fault& fault) {
        // Without a loaded battle there is no hero or map to tell of, so the text ends with the
        // screen.
        if (!isInBattle()) throw Fault(concat(fault.what(), " on ", screen));
        const engine::Vec2 hero = BattleState::player->position();
        throw Fault(concat(fault.what(), " on ", screen, ", ", map, ", ", battleState(), ", the hero at ", hero.x, ",",
                           hero.y));
    }
}

// What lies on top wins: a message, then a clip, then the screen itself. When none of them is
// found, the last name stays.
void Watch::noteScreen() {
    if (!MessageScene::m_pInstance.expired()) {
        screen = "MessageScene";
    } else if (engine::director().cover()) {
        screen = "Clip";
    } else if (const auto shown = GameRun::screen()) {
        screen = classOf(*shown);
    }
    screens.insert(screen);
}

void Watch::noteBattle() {
    for (const auto& partner : BattleState::partnerVector) partners.insert(toInt(partner->partnerId));
    if (BattleState::player->rescueKind != RescueKind::None) rescueItems.insert(toInt(BattleState::player->rescueKind));
    // The exchange stores the new state and returns the old one, so the lines below run just on a
    // change. The sequence play, play, pause, play counts play twice and pause once.
    if (std::exchange(lastBattleState, battleState()) == battleState()) return;
    ++timesEntered[lastBattleState];
    if (BattleState::stage == BattleStage::Starting) maps.insert(map = mapName());
}

// A tip, a clip or a result has to end: the monkey presses OK many times a minute.
bool Watch::takesKeys() {
    if (!MessageScene::m_pInstance.expired() || engine::director().cover()) return false;
    if (const auto staged = GameRun::screen<StagedScreen>()) return staged->takesKeys();
    if (const auto pause = GameRun::screen<PauseScene>()) return pause->phase != PauseScene::Phase::Moving;
    return GameRun::screen<GameScene>() && isInBattle() && battleTakesKeys();
}

// The hero has got anywhere by an arrow key, a rescue item has been called in, or a line of the story has been read.
bool Watch::battleTakesKeys() {
    const Player& hero = *BattleState::player;
    // The exchanges stand on lines of their own because a short circuit in the final condition
    // would skip some of them and leave an old value for the next frame.
    const bool hasWalked = std::exchange(lastHeroPlace, hero.position()) != hero.position() && hero.isMoving;
    const bool hasRead = std::exchange(wasInDialog, BattleState::isDialog) && !BattleState::isDialog;
    const bool hasCalled = !std::exchange(wasUsingItem, hero.isUsingItem) && hero.isUsingItem;
    return hasRead || hasCalled || (hasWalked && BattleState::stage == BattleStage::Playing);
}

// The sets give each entry once and in order. An empty one leaves its key out of the figures.
void Watch::report(Json::Value& figures) const {
    for (const std::string& name : screens) figures["screens"].append(name);
    for (const std::string& name : maps) figures["maps"].append(name);
    for (const int id : partners) figures["partners"].append(id);
    for (const int kind : rescueItems) figures["rescue_items"].append(kind);
    for (const auto& [state, times] : timesEntered) figures["battle_states"][state] = times;
}
