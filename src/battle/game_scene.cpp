/*
 * Drives a battle from loading to its result. Every update that is not held up by the server runs
 * the method of the current stage, then refreshes the HUD, the drawing order and the skeletons
 * unless the scene is suspended. Methods change the stage through enterStage and leaveStage, so a
 * stage change takes effect in updateStage on the next frame. The world is shared through
 * BattleState: initVariables empties it for a new battle, and clear releases it if this battle is
 * still the current one.
 */
#include "battle/game_scene.h"

#include <cstdlib>

#include "battle/pause_scene.h"
#include "battle/result_scene.h"
#include "characters/partner.h"
#include "characters/player.h"
#include "data/data_manager.h"
#include "data/stage_table.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/graphics/shader.h"
#include "foundation/globe.h"
#include "foundation/spine_utils.h"
#include "services/http_utils.h"
#include "world/battle_zone.h"
#include "world/chest.h"
#include "world/enemy.h"

using namespace engine;

namespace {

// Globe::gameFrame runs from 0 to 10239 and then starts at 0 again, so a later frame can have a
// smaller number.
constexpr int kGameFrameWrap = 10240;

}  // namespace

GameScene* GameScene::getInstance() {
    return dynamic_cast<GameScene*>(m_pInstanceGameScene);
}

GameScene::~GameScene() {
    GameScene::clear();
}

bool GameScene::init() {
    initObjectManager();
    initVariables();
    SceneUtils::init();
    initLoading();
    return true;
}

void GameScene::initVariables() {
    releaseWorld();
    m_pInstanceGameScene = this;
    srand48(wallTime());
    stage = BattleStage::Loading;
    resultStage = ResultStage::NotAsked;
    mapX = mapY = mapSpeedX = mapSpeedY = 0;
    isShake = isDialog = canExchange = isForceChangeWeapon = Chest::canEndChestAni = false;
    currentParNum = weaponSlotIndex = 0;
    hurtShader = Shader::create("shader/common.vsh", "shader/hurt.fsh");
    resetGameData();

    mapName = m_bInOneChapter ? m_strMapName : StageSelection::selectedStage().mapName;
    // Stored only on the first map of a chapter. On later maps partnerIdInGame may hold partners
    // lent by the story, which would replace the player's own choice that clear puts back.
    if (!m_bInOneChapter) chosenTeam = DataManager::partnerIdInGame;
    isFreePlay = StageSelection::typeIndex == StageRow::Free;
}

void GameScene::update(float dt) {
    if (baseLayer->isFrozen()) thawWorld();
    updateNextReleaseKey();
    // While a request is open the battle stands still, but loading goes on. Keys are followed
    // above this line, so they are tracked during the wait too.
    if (!HttpUtils::getInstance()->isFinished && stage != BattleStage::Loading) return;

    Globe::gameFrame = (Globe::gameFrame + 1) % kGameFrameWrap;
    updateZoneCountdown(dt);
    updateStage(dt);
    if (isSuspended()) return;

    if (isEntered) {
        redrawHud();
        sortElements();
        updateSpine(dt);
    }
    if (player) player->changeSuit();
    // A skill is only flagged when it starts, so one that starts outside Playing waits until play
    // is back.
    if (isPartnerSkillOn && stage == BattleStage::Playing) enterStage(BattleStage::PartnerSkill);
}

void GameScene::onBattleZoneDisappear(float seconds, const std::shared_ptr<BattleZone>& zone) {
    zoneCountdown = {seconds, zone};
}

// It runs only while the hero is free to move, so that the zone's cut-scene interrupts nothing and is never lost.
void GameScene::updateZoneCountdown(float dt) {
    if (!zoneCountdown || stage != BattleStage::Playing || itemWheel->isInUse()) return;
    zoneCountdown->secondsLeft -= dt;
    if (zoneCountdown->secondsLeft > 0) return;

    const auto zone = zoneCountdown->zone;
    // The countdown is cleared before the trigger fires, so it cannot run out twice. The local
    // pointer keeps the zone alive until it has been removed.
    zoneCountdown.reset();
    player->inBattleZone = false;
    if (!zone) return;
    if (zone->cinema != 0) activeTrigger(TriggerCommand::Cutscene, zone->cinema, zone->cinemaFrames);
    zone->removeFromParent();
}

void GameScene::updateStage(float dt) {
    switch (stage) {
        case BattleStage::Loading: updateLoading(); break;
        case BattleStage::Starting: startBattle(); break;
        case BattleStage::Playing: updatePlaying(dt); break;
        case BattleStage::Cutscene: updateCutscene(dt); break;
        case BattleStage::ChestOpening: updateChestDisplay(dt); break;
        case BattleStage::RescueItem: updateRescueItem(dt); break;
        case BattleStage::CameraPan: updateCameraPan(dt); break;
        case BattleStage::PartnerSkill: updatePartnerSkill(dt); break;
        case BattleStage::Result: updateResult(); break;
        case BattleStage::Pause: openPause(); break;
        case BattleStage::TutorialPicture: updateTutorial(); break;
    }
}

// Only now is the server sure to have answered with the hero's level.
void GameScene::startBattle() {
    player->updateRoleInfo();
    player->hp = player->maxHp;
    // Must follow the refill of hp, which would otherwise overwrite the health carried over from
    // the last map.
    if (m_bInOneChapter) restoreCarryOver();
    redrawHud();
    startScene(true);
    leaveStage(BattleStage::Starting);
}

// The hero first takes the step that the last frame has worked out and cleared of obstacles.
void GameScene::updatePlaying(float dt) {
    // Counted only here, so cut-scenes, pauses and pans add nothing to the time shown with the
    // result.
    ++battleFrames;
    myupdatePlayerMove();
    updateControl();
    // The camera holds still between the clearing of a zone and the end of its countdown.
    if (!zoneCountdown) camera->updateMapMove(dt);
    camera->updateShake();
    updateMapElements(dt);
    stopHeroAtObstacles();
    collisionWithMapElements();
}

void GameScene::updateCutscene(float dt) {
    updateCG();
    updateCGElements(dt);
    player->reloadTip->setVisible(false);
    for (const auto& enemy : enemyVector) {
        if (enemy->getStage() == EnemyStage::Dead) enemy->setVisible(false);
    }
}

// An open dialog halts the script, as no frame is played until OK closes it. The end is tested
// before playing: a length of 90 plays frames 0 to 89, and the call after that leaves the stage.
// The hero is not reset in Result, where his last animation still has to end.
void GameScene::updateCG() {
    camera->showScenery();
    if (isDialog) {
        if (isKeyPressed(KEYBIT_OK)) closeDialogs();
        return;
    }
    if (cutscene->hasEnded()) {
        leaveStage(BattleStage::Cutscene);
    } else {
        cutscene->playFrame();
    }
    // A command may end the cut-scene as well, by starting a pan or a tutorial picture.
    if (stage != BattleStage::Cutscene && stage != BattleStage::Result) CutscenePlayer::resetToLogic();
}

void GameScene::closeDialogs() {
    isDialog = false;
    for (const auto& object : objectTable->objects()) object->closeDialog();
    // Keys count while held, so without this the same press of OK would act again in the next
    // frame.
    keyReset();
}

void GameScene::updateChestDisplay(float dt) {
    updateChest(dt);
    // OK does nothing until the chest's animation allows it; the flag is then cleared for the next
    // chest.
    if (!Chest::canEndChestAni || !isKeyPressed(KEYBIT_OK)) return;
    Chest::canEndChestAni = false;
    leaveStage(BattleStage::ChestOpening);
    keyReset();
}

void GameScene::updateRescueItem(float dt) {
    const auto item = player->useItem;
    item->update(dt);
    if (item->getStage() == UseItemStage::Finished) {
        player->removeRescueItem();
    } else {
        updateMapElements(dt);
    }
}

void GameScene::updateCameraPan(float dt) {
    updateCGElements(dt);
    myupdatePlayerMove();
    updateControl();
    camera->updateMapMove(dt);
    updateMapElements(dt);
    player->update(dt);
    stopHeroAtObstacles();
    collisionWithMapElements();
}

void GameScene::updatePartnerSkill(float dt) {
    // Walks a copy, so that the loop survives a change to the team during updateSkill. Other than
    // bullets, the map's elements are updated during a skill only if Gorm is in the team.
    for (const auto& partner : List<Partner>(partnerVector)) {
        partner->updateSkill();
        if (partner->partnerId == PartnerId::Gorm) updateMapElements(dt);
    }
    updateBullet(dt);
}

// The hero asks for the overlay when his last animation has ended.
void GameScene::updateResult() {
    itemWheel->putAway();
    if (isDialog) closeDialogs();
    // Comes before the overlay is opened, so Shown lasts until the next update and only then
    // becomes Done.
    if (resultStage == ResultStage::Shown) resultStage = ResultStage::Done;
    if (resultStage != ResultStage::Asked) return;

    resultStage = ResultStage::Shown;
    const bool isWon = player->getStage() == PlayerStage::Victory;
    const auto result = ResultScene::create();
    result->setType(isWon ? ResultType::Success : ResultType::Failure);
    result->coinTotal = battleCoins;
    result->timeTotal = battleFrames;
    if (isWon) bankCoins();
    audio::stopAllEffects();
    openOverlay(result);
}

// The next update, which comes when the overlay has closed, thaws the world.
void GameScene::openPause() {
    leaveStage(BattleStage::Pause);
    baseLayer->setFrozen(true);
    // Remembers which loops were paused, so that thawWorld resumes just those.
    silencedLoops = audio::pauseLoopingEffects();
    openOverlay(PauseScene::create());
}

void GameScene::thawWorld() {
    baseLayer->setFrozen(false);
    for (const audio::EffectId effect : silencedLoops) audio::resumeEffect(effect);
}

void GameScene::updateTutorial() {
    if (tutorial.isWaitingForOk()) {
        if (isKeyPressed(KEYBIT_OK)) tutorial.dismiss();
        // Drops the keys on every waiting frame, after OK has been read, so that none of them
        // leaks into play.
        keyReset();
    } else if (tutorial.update()) {
        leaveStage(BattleStage::TutorialPicture);
    }
}

void GameScene::redrawHud() {
    ammoCounter->showBulletNum(player->weapon->bulletsLeft);
    itemWheel->updateItemNum();
    hud->updatePlayerInfo();
    if (stage != BattleStage::Cutscene) guideArrow->updateGuideArrow();
}

// Adds only what has not been banked yet: with 30 banked out of 50, it adds 20. A won free map can
// therefore bank at the result and again in clear without counting coins twice.
void GameScene::bankCoins() {
    DataManager::addItem(ItemId::Biscuits, battleCoins - bankedCoins);
    bankedCoins = battleCoins;
    HttpUtils::getInstance()->saveGameData(SaveType::Items);
}

void GameScene::clear() {
    // A second call finds null, and a newer battle has put itself here. In both cases the shared
    // world is no longer this scene's to release.
    if (m_pInstanceGameScene != this) return;
    HttpUtils::getInstance()->saveGameData(SaveType::Achievements);
    // At a map exit the biscuits and the team travel on with the hero.
    if (!isSwitchingMap) {
        if (isFreePlay) bankCoins();
        DataManager::partnerIdInGame = chosenTeam;
        Globe::playBgSound(Sound::MenuMusic);
    }

    audio::stopAllEffects();
    if (physicsLayer) physicsLayer->removeAllChildren();
    objectTable->releaseALlMemory();
    releaseWorld();
    SpineUtils::clear();
    m_pInstanceGameScene = nullptr;
}
