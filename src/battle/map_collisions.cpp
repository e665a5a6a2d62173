/*
 * Decides what the hero's surroundings do to him and he to them. stopHeroAtObstacles cuts his step
 * short at walls, enemies, scenery and fences; collisionWithMapElements ends bullets in walls,
 * runs triggers, takes exits and starts fights. What counts for the hero on triggers, exits and
 * battle zones is the rectangle of his feet. An exit leads to switchMap, which packs the state of
 * the battle into m_stGameSaveData, and restoreCarryOver unpacks it for the next map.
 */
#include <algorithm>

#include "battle/game_scene.h"
#include "battle/map_objects.h"
#include "battle/object_state.h"
#include "characters/partner.h"
#include "characters/player.h"
#include "services/http_utils.h"
#include "world/animation_object.h"
#include "world/battle_zone.h"
#include "world/born_zone.h"
#include "world/bullet.h"
#include "world/enemy.h"

using namespace engine;

namespace {

// An object taken out of the scene may still be in its list, so having a parent is checked as well
// as being active.
bool isLive(const MapObject& object) {
    return object.parent() && object.isActive;
}

bool isUnderHero(const MapObject& object) {
    return object.getRect().intersects(BattleState::player->collisionRects[Figure::kFeet]);
}

// The walls, enemies, scenery and fence tiles in an area. A fence also holds while it fades: the next fight may raise
// another in its place, and a hero standing in that one could be shut in.
std::vector<Rect> obstaclesIn(const Rect& area, const BattleZone* fadingZone) {
    std::vector<Rect> obstacles;
    const auto consider = [&](const Rect& rect) {
        if (rect.intersects(area)) obstacles.push_back(rect);
    };
    for (const Collision* wall : BattleState::m_pInstanceGameScene->getCollisions(area, false)) {
        consider(wall->getRect());
    }
    for (const auto& enemy : BattleState::enemyVector) {
        // An enemy blocks with its feet alone, so the hero can pass close behind or in front of
        // it.
        if (enemy->isFighting() && !enemy->isOnLauncher) consider(enemy->getRects()[Figure::kFeet]);
    }
    for (const auto& scenery : BattleState::animationObjectVector) {
        const bool isPassable = scenery->type == kDoorType || scenery->type == kPassableType;
        if (isLive(*scenery) && !isPassable) consider(scenery->getRect());
    }
    for (const auto& zone : BattleState::battleZoneVector) {
        // A fading zone no longer has to be live to hold. With no countdown running, fadingZone is
        // null and matches no zone.
        if (!isLive(*zone) && zone.get() != fadingZone) continue;
        for (const auto& tile : zone->fenceSprites) consider(tile->bounds());
    }
    return obstacles;
}

void stopBulletsInWalls(const MyMap& grid) {
    for (const auto& bullet : BattleState::List<Bullet>(BattleState::bulletVector)) {
        if (bullet->isFlying() && grid.getCollisionBullet(bullet->position())) bullet->setStage(BulletStage::Hitting);
    }
}

// Whether the trigger runs its command in this frame: once for each time that the hero walks in, as its state allows.
bool fires(Trigger& trigger) {
    const ObjectState state = stateOf(trigger);
    if (!isUnderHero(trigger)) {
        // Walking off arms the trigger again. One that fires only the first time is left as it is,
        // so once fired it stays fired.
        if (state != ObjectState::OnlyTheFirstTime) trigger.setStage(MapObject::kArmed);
        return false;
    }
    // Both values are used up even if the command does not run. A NotTheFirstTime trigger thus
    // stays silent on the first visit, is armed again when the hero leaves, and fires on the
    // second. In the later frames of one visit the stage is already kFired, so nothing repeats.
    const bool isFirstTime = std::exchange(trigger.isFresh, false);
    const bool wasArmed = std::exchange(trigger.stage, MapObject::kFired) == MapObject::kArmed;
    return wasArmed && state != ObjectState::Never && (state != ObjectState::NotTheFirstTime || !isFirstTime);
}

// The pointer belongs to mapPointVector; it is null when the hero stands on no usable exit.
const MapPoint* exitUnderHero() {
    const auto& exits = BattleState::mapPointVector;
    const auto found = std::ranges::find_if(exits, [](const auto& exit) {
        return isLive(*exit) && stateOf(*exit) != ObjectState::Never && exit->getStage() == MapObject::kArmed &&
               isUnderHero(*exit);
    });
    return found == exits.end() ? nullptr : found->get();
}

void startFight(BattleZone& zone) {
    // Keeps the fight from starting again in the next frame, while the hero still stands in the
    // zone.
    zone.setStage(MapObject::kFired);
    zone.raiseFence();
    for (const auto& spawnZone : BattleState::bornZoneVector) {
        // Several spawn zones may carry the same id, so the loop does not stop at the first match.
        if (spawnZone->id != zone.bornZoneId || !spawnZone->parent()) continue;
        spawnZone->state = toInt(ObjectState::OnlyTheFirstTime);
        if (answersNow(*spawnZone)) spawnZone->setActive(true);
    }
}

}  // namespace

// Has to run before myupdatePlayerMove, which adds the remaining speed to the position. The axes
// are stopped separately: a hero who walks diagonally into a wall on his right loses speedX, keeps
// speedY and slides along it.
void GameScene::stopHeroAtObstacles() {
    Mover step = player->moverFor({player->speedX, player->speedY});
    if (step.velocity == Vec2{}) return;
    const BattleZone* fadingZone = zoneCountdown ? zoneCountdown->zone.get() : nullptr;
    // Only obstacles within reach of this step are collected.
    const Mover::Stopped stopped = step.stopBefore(obstaclesIn(step.reach(), fadingZone));
    player->setPosition(step.position);
    if (stopped.x) player->speedX = 0;
    if (stopped.y) player->speedY = 0;
}

// Whatever has taken over from play in this frame is not interrupted: what the hero stands on waits for its end.
void GameScene::collisionWithMapElements() {
    if (stage != BattleStage::Playing || itemWheel->isInUse()) return;
    stopBulletsInWalls(*grid);
    if (isLoaded) fireTriggers();

    if (const MapPoint* exit = exitUnderHero()) {
        // The stage is tested again because a trigger fired just above may have ended the battle.
        if (isEntered && stage != BattleStage::Result) switchMap(exit->nextMap);
        // An exit goes before a fight: no battle zone starts while the hero stands on one, even if
        // he may not leave yet.
        return;
    }
    for (const auto& zone : battleZoneVector) {
        if (isLive(*zone) && zone->getStage() == MapObject::kArmed && isUnderHero(*zone)) startFight(*zone);
    }
}

void GameScene::fireTriggers() {
    for (const auto& trigger : triggerVector) {
        // The order of the tests matters, since fires changes the trigger: one that is not live
        // must not be used up.
        if (!isLive(*trigger) || !fires(*trigger)) continue;
        activeTrigger(trigger->command, trigger->param1, trigger->param2, trigger->param3, trigger->param4);
    }
}

void GameScene::switchMap(const std::string& nextMap) {
    m_bInOneChapter = isSwitchingMap = true;
    m_strMapName = nextMap;
    m_stGameSaveData = {.parSkillComplete = parSkillComplete,
                        .partnerDeath = partnerDeath,
                        .currentParNum = currentParNum,
                        .battleCoins = battleCoins,
                        .heroCoins = player->coinTotal,
                        .killCount = killCount,
                        .heroHp = player->hp};
    // Partners present on this map overwrite their entries. For the others, partnerDeath keeps
    // what it held before.
    for (const auto& partner : partnerVector) {
        m_stGameSaveData.partnerHp.at(partner->slotIndex) = partner->hp;
        m_stGameSaveData.partnerDeath.at(partner->slotIndex) = !partner->isAlive();
    }
    // The next map loads the hero's level from the server.
    HttpUtils::getInstance()->saveGameData(SaveType::Hero);
    endAndSwitchScene(SceneId::Battle, true);
}

// Writes into the player and the partners, so they must already exist; a partner created later
// would not get his saved health. Clearing the flag first means the data is used for one map only.
void GameScene::restoreCarryOver() {
    m_bInOneChapter = false;
    const GameSaveData& saved = m_stGameSaveData;
    parSkillComplete = saved.parSkillComplete;
    partnerDeath = saved.partnerDeath;
    currentParNum = saved.currentParNum;
    battleCoins = saved.battleCoins;
    killCount = saved.killCount;
    player->coinTotal = saved.heroCoins;
    player->hp = saved.heroHp;
    for (const auto& partner : partnerVector) partner->hp = saved.partnerHp.at(partner->slotIndex);
}
