/*
 * Gives the objects on the map their turns, in the full pass of a battle or the reduced pass of a
 * cut-scene, and takes out those that have ended. `runList` serves the lists whose objects come
 * and go, `cullAndUpdate` those that stay. The lists are shared through `BattleState`, so the
 * order of the calls decides whether something added during a pass still gets a turn in it.
 * Skeletons, drawing depth and the opening of a chest have calls of their own.
 */
#include <algorithm>

#include "battle/game_scene.h"
#include "characters/partner.h"
#include "characters/player.h"
#include "data/achievement.h"
#include "world/animation_object.h"
#include "world/battle_zone.h"
#include "world/born_zone.h"
#include "world/bullet.h"
#include "world/chest.h"
#include "world/effect.h"
#include "world/enemy.h"
#include "world/special_object.h"

using namespace engine;

namespace {

constexpr float kChestReach = 100;

// While a rescue item plays, its actors stand above its dark layer.
enum class ItemShowDepth { DarkLayer = 10001, FirstEnemy = 100002, Dust = 100003, Item = 100004, Hero = 100008 };

// Gives every object of a list its turn, also those that join meanwhile, and takes those out of the battle for which
// `hasEnded` holds when their turn comes.
template <class Object, class HasEnded, class Turn>
void runList(BattleState::List<Object>& list, HasEnded hasEnded, Turn turn) {
    // The size is read anew each round because a turn may append. After a removal the index stays:
    // if B of A, B, C ends at index 1, C moves to 1 and is next. The local shared pointer keeps
    // the object alive even if its turn changes the list.
    for (std::size_t i = 0; i < list.size();) {
        const std::shared_ptr<Object> object = list[i];
        if (hasEnded(*object)) {
            object->retire();
            std::erase(list, object);
        } else {
            turn(*object);
            ++i;
        }
    }
}

template <class Object, class HasEnded>
void updateActive(BattleState::List<Object>& list, float dt, HasEnded hasEnded) {
    runList(list, hasEnded, [dt](Object& object) {
        if (object.isActive) object.update(dt);
    });
}

enum class OffScreen { Runs, Rests };

// For what stays on the map to the end.
template <class Object>
void cullAndUpdate(const BattleState::List<Object>& list, float dt, OffScreen offScreen) {
    for (const auto& object : list) {
        object->updatePosition();
        // An object without a parent counts as off the screen; `Rests` then skips its update, but
        // not `updatePosition`.
        if (object->isActive && (offScreen == OffScreen::Runs || object->parent())) object->update(dt);
    }
}

void updateScenery(float dt) {
    updateActive(BattleState::animationObjectVector, dt, [](AnimationObject& scenery) {
        // Positioning is part of the end test so that it reaches inactive scenery too, whose
        // update is skipped.
        scenery.updatePosition();
        return scenery.getStage() == SceneryStage::Finished;
    });
}

void updateDrops(float dt) {
    updateActive(BattleState::dropVector, dt, [](Drop& drop) {
        // Undoes the freeze that the cut-scene pass puts on drops.
        drop.setFrozen(false);
        return drop.updatePosition() || drop.getStage() == DropStage::Finished;
    });
}

void updateEffects(float dt) {
    updateActive(BattleState::effectVector, dt,
                 [](const Effect& effect) { return effect.getStage() == EffectStage::Finished; });
}

void clearZone(BattleZone& zone) {
    zone.clear();
    BattleState::player->inBattleZone = false;
    for (const auto& spawnZone : BattleState::bornZoneVector) {
        if (spawnZone->id != zone.bornZoneId) continue;
        // Detaching alone would not stop it: spawn zones are updated without a parent too, as long
        // as they are active.
        spawnZone->setActive(false);
        spawnZone->removeFromParent();
    }
}

// Key enemies that fell before their zone was activated count as well.
void clearZonesWithoutKeyEnemies() {
    for (const auto& zone : BattleState::battleZoneVector) {
        // Without the `hasKeyEnemies` test, a zone that has none would count as cleared as soon as
        // it became active.
        if (!zone->hasKeyEnemies || !zone->isActive) continue;
        std::erase_if(zone->keyEnemies, [](const auto& enemy) { return !inPlay(enemy); });
        if (zone->keyEnemies.empty()) clearZone(*zone);
    }
}

}  // namespace

void GameScene::updateMapElements(float dt) {
    cullAndUpdate(specialObjectVector, dt, OffScreen::Runs);
    updateEnemies(dt);
    updateScenery(dt);
    updateChest(dt);
    updateDrops(dt);
    player->update(dt);
    if (isLoaded) updatePartners(dt);
    updateEffects(dt);
    cullAndUpdate(mapPointVector, dt, OffScreen::Runs);
    cullAndUpdate(cameraCollisionVector, dt, OffScreen::Rests);
    cullAndUpdate(battleZoneVector, dt, OffScreen::Rests);
    cullAndUpdate(triggerVector, dt, OffScreen::Rests);
    cullAndUpdate(bornZoneVector, dt, OffScreen::Runs);
    // Bullets go last, so one added to the list by the turns above gets its first turn in the same
    // pass.
    updateBullet(dt);
}

// The pass of a cut-scene: nobody thinks, and drops wait to be picked up afterwards.
void GameScene::updateCGElements(float dt) {
    if (player->isUsingItem) player->removeRescueItem();
    cullAndUpdate(specialObjectVector, dt, OffScreen::Runs);
    for (const auto& drop : dropVector) drop->setFrozen(true);
    for (const auto& enemy : enemyVector) enemy->attachIfOnScreen();
    updateScenery(dt);
    updateChest(dt);
    updateBullet(dt);
    updateEffects(dt);
}

void GameScene::updateEnemies(float dt) {
    updateActive(enemyVector, dt, [this](const Enemy& enemy) {
        // Returning true removes the enemy in the same step, so a kill is counted once. It is
        // credited to the weapon the player holds at that moment.
        if (enemy.getStage() != EnemyStage::Gone) return false;
        ++killCount;
        AchievementRecords::reportKill(player->weapon->id);
        return true;
    });
    clearZonesWithoutKeyEnemies();
}

void GameScene::updatePartners(float dt) {
    const auto hasFinishedDying = [this](Partner& partner) {
        if (!partner.isDeathFinished) return false;
        hud->updatePartnerInfo();
        partner.abortSkill();
        return true;
    };
    runList(partnerVector, hasFinishedDying, [dt](Partner& partner) {
        // A partner without health gets no more turns but stays in the list until
        // `isDeathFinished` is set.
        if (partner.hp != 0) partner.update(dt);
    });
}

void GameScene::updateBullet(float dt) {
    updateActive(bulletVector, dt, [](const Bullet& bullet) { return bullet.getStage() == BulletStage::Finished; });
}

void GameScene::updateChest(float dt) {
    // Collected anew on each pass: one active, closed chest nearer than 100 is enough, while one
    // at exactly 100 is out of reach.
    isChestInReach = false;
    updateActive(chestVector, dt, [this](Chest& chest) {
        chest.updatePosition();
        chest.inReach = chest.isActive && chest.getStage() == ChestStage::Closed &&
                        distance(chest.position(), player->position()) < kChestReach;
        isChestInReach = isChestInReach || chest.inReach;
        return chest.getStage() == ChestStage::Done;
    });
}

void GameScene::openChest() {
    // `inReach` dates from the last `updateChest`, so the stage is checked again. With several in
    // reach, the first in the list opens.
    const auto found = std::ranges::find_if(
        chestVector, [](const auto& chest) { return chest->inReach && chest->getStage() == ChestStage::Closed; });
    if (found == chestVector.end()) return;

    Chest& chest = **found;
    chest.setStage(ChestStage::Opening);
    isChestInReach = false;
    if (!chest.showsPicture()) return;
    Chest::canEndChestAni = false;
    enterStage(BattleStage::ChestOpening);
}

void GameScene::sortElements() {
    if (!player->isUsingItem) return;
    player->setZ(toInt(ItemShowDepth::Hero));
    player->itemLayer->setZ(toInt(ItemShowDepth::DarkLayer));
    player->useItem->setZ(toInt(ItemShowDepth::Item));
    for (int i = 0; i < std::ssize(enemyVector); ++i) {
        Enemy& enemy = *enemyVector[i];
        if (enemy.isActive && enemy.parent()) enemy.setZ(toInt(ItemShowDepth::FirstEnemy) + i);
    }
    for (const auto& child : physicsLayer->children()) {
        if (child->name() == "common_dust_small") child->setZ(toInt(ItemShowDepth::Dust));
    }
}

// The skeletons' listeners may change both lists.
void GameScene::updateSpine(float dt) {
    // Each loop walks a copy, which keeps its objects alive even if a listener removes them from
    // the list. The enemy copy is taken after the bullets are done and so includes the changes
    // they made.
    for (const auto& bullet : List<Bullet>(bulletVector)) bullet->updateSpine(dt);
    for (const auto& enemy : List<Enemy>(enemyVector)) {
        // A death plays on off the screen too: a fence waits for its end.
        if (enemy->parent() || enemy->getStage() == EnemyStage::Dead) enemy->updateSpine(dt);
    }
}
