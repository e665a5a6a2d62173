#include <cmath>

#include "world/enemy.h"

using namespace engine;

namespace {

constexpr int kSummonFrames = framesOf(3);
constexpr int kSummonCooldownFrames = framesOf(30);
constexpr int kFewestMinions = 3;
constexpr int kMostMinions = 5;
constexpr int kPlacesTried = 100;

// A place free of walls, 50 to 100 pixels from the minion on both axes.
std::optional<Vec2> findPlaceFor(const Enemy& minion) {
    constexpr int kFarthest = 100;
    constexpr float kNearest = 50;
    for (int tried = 0; tried < kPlacesTried; ++tried) {
        const Vec2 offset{Globe::getRandom(2 * kFarthest) - kFarthest, Globe::getRandom(2 * kFarthest) - kFarthest};
        if (std::abs(offset.x) < kNearest || std::abs(offset.y) < kNearest) continue;
        if (!touchesWall(minion.collisionRects[Figure::kFeet].movedBy(offset))) return minion.position() + offset;
    }
    return std::nullopt;
}

}  // namespace

void Enemy::startSummon() {
    summonTimer = kSummonFrames + 1;
    summonCooldown = kSummonCooldownFrames;
    summonsLeft = kFewestMinions + Globe::getRandom(kMostMinions - kFewestMinions + 1);
    showMark(Mark::Portal, "1chixu", true);
    playFacingDown(EnemyAction::Summon, true);
}

void Enemy::updateSummon() {
    if (summonTimer <= 0) return setStage(EnemyStage::SummonEnd);
    if (summonsLeft > 0 && summonTimer % (kSummonFrames / summonsLeft) == 1) {
        summonMinion();
        --summonsLeft;
    }
    --summonTimer;
}

// The minion wakes where its summoner stands; only being sent to run out would take it to its place.
void Enemy::summonMinion() {
    const auto minion = makeChild(EnemyKind::Jelly, position());
    minion->moveToPoint = findPlaceFor(*minion).value_or(position());
}

void Enemy::endSummon() {
    attach();
    showMark(Mark::Portal, "2jieshu", false);
    playFacingDown(EnemyAction::Idle, true);
}
