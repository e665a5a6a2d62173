/*
 * Fills a rectangle with enemies, one at a time, and clears the battle zone tied to it once its
 * budget is spent and they are beaten. An update either waits, makes an enemy or, with none left
 * to make, looks for survivors. The zone finds its own enemies in the shared list by
 * `spawnZoneId`, on which both the pacing and the final check rely.
 */
#include "world/born_zone.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "foundation/globe.h"
#include "foundation/string_util.h"
#include "world/animation_object.h"
#include "world/battle_state.h"
#include "world/battle_zone.h"
#include "world/enemy.h"

using namespace engine;

namespace {

constexpr int kMostAliveWhenEndless = 10;
constexpr int kPlacesTried = 100;

float randomBelow(float limit) {
    return static_cast<float>(Globe::getRandom(static_cast<int>(limit)));
}

bool isFree(const Rect& feet) {
    return !touchesWall(feet) && std::ranges::none_of(BattleState::animationObjectVector, [&](const auto& scenery) {
        return scenery->isActive && scenery->getRect().intersects(feet);
    });
}

}  // namespace

std::shared_ptr<BornZone> BornZone::create(const std::shared_ptr<Node>& layer) {
    return std::make_shared<BornZone>(layer);
}

void BornZone::setContent(const MapContent& content, int amount, const std::string& kinds, float maxSeconds,
                          float minSeconds, const std::string& weights) {
    storeContent(content);
    spawnCount = amount;
    enemyKinds = StringUtil::str2IntVector(kinds, ",");
    kindWeights = StringUtil::str2IntVector(weights, ",");
    maxDelay = static_cast<int>(maxSeconds);
    minDelay = static_cast<int>(minSeconds);
    createDrawRect("BornZone", {{0, 255, 255}, colors::Yellow, colors::Yellow});
}

void BornZone::update(float /*dt*/) {
    if (!parent()) return;
    // `kEndless` is -1 and would pass for a spent budget, so it is ruled out first.
    if (spawnCount != kEndless && spawnCount <= 0) {
        clearWhenBeaten();
    } else if (isSpawnDue()) {
        spawn();
        if (spawnCount != kEndless) --spawnCount;
    }
}

bool BornZone::isSpawnDue() {
    const auto alive =
        std::ranges::count_if(BattleState::enemyVector, [this](const auto& enemy) { return enemy->spawnZoneId == id; });
    // The delay holds only while enemies of this zone are listed; with none left it is cut short.
    // The cooldown starts after it, so from 15 the enemy comes on the 16th update.
    if (waitFrames < delayFrames && alive > 0) {
        ++waitFrames;
        return false;
    }
    if (spawnCount == kEndless && alive >= kMostAliveWhenEndless) return false;
    if (cooldown == 0) return true;
    --cooldown;
    return false;
}

void BornZone::spawn() {
    // Reset before anything can fail, so a failed attempt waits too. With a budget it also uses up
    // one enemy, as `update` counts down regardless.
    cooldown = kCooldownFrames;
    waitFrames = 0;
    delayFrames = framesOf(minDelay) + Globe::getRandom(framesOf(maxDelay - minDelay));

    const auto kind = drawKind();
    if (!kind) {
        logWarning("Spawn zone ", id, " drew no kind of enemy");
        return;
    }
    const auto enemy = Enemy::create(ownerLayer.lock(), *kind);
    enemy->setContent({}, kNoMapId, id);
    enemy->isActive = true;
    const auto [spot, accepted] = place(*enemy);
    // An endless zone drops the enemy and tries again later; one with a budget takes the last
    // place drawn, free or not.
    if (!accepted && spawnCount == kEndless) {
        enemy->retire();
        return;
    }
    enemy->loadRes();
    enemy->setPatrolPoint(spot);
    BattleState::enlist(BattleState::enemyVector, enemy);
}

std::optional<EnemyKind> BornZone::drawKind() const {
    // Without a weight for each kind, and a kind for each weight, there is nothing to weigh.
    if (enemyKinds.size() != kindWeights.size()) return std::nullopt;
    // Weights 1, 3 and 6 add up to 10; a draw of 4 is not below the running sums 1 and 4, so it
    // takes the third kind at 10. A weight of 0 is never picked.
    const int drawn = Globe::getRandom(std::accumulate(kindWeights.begin(), kindWeights.end(), 0));
    int sum = 0;
    for (std::size_t i = 0; i < enemyKinds.size(); ++i) {
        sum += kindWeights[i];
        if (sum > drawn) return enemyKindOfNumber(enemyKinds[i]);
    }
    return std::nullopt;
}

std::pair<Vec2, bool> BornZone::place(Enemy& enemy) const {
    const Size feet = enemy.collisionRects[Figure::kFeet].size();
    for (int tried = 0;; ++tried) {
        const float heldBack = tried == 0 ? feet.width : feet.width / 2;
        const Vec2 spot{contentX + feet.width / 2 + randomBelow(contentWidth - heldBack),
                        contentY + enemy.footOffset + randomBelow(contentHeight - feet.height - enemy.footOffset)};
        // The feet rectangle is read from the enemy itself, so it has to move before the test.
        enemy.updatePosition(spot);
        // After 100 failed tries the next place is returned untested.
        if (tried == kPlacesTried) return {spot, false};
        if (isFree(enemy.getRects()[Figure::kFeet]) && isOnScreen(enemy.screenPosition(), feet)) return {spot, true};
    }
}

void BornZone::clearWhenBeaten() {
    const bool isFightOn = std::ranges::any_of(BattleState::enemyVector, [this](const auto& enemy) {
        return enemy->spawnZoneId == id && enemy->isActive && enemy->getStage() != EnemyStage::Dead;
    });
    if (isFightOn) return;
    for (const auto& zone : BattleState::battleZoneVector) {
        if (zone->bornZoneId == id && zone->isActive) zone->clear();
    }
    isActive = false;
}
