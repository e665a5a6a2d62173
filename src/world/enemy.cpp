#include "world/enemy.h"

#include <cmath>
#include <utility>

#include "characters/player.h"
#include "data/stage_table.h"
#include "engine/contacts/body.h"
#include "world/battle_state.h"
#include "world/battle_zone.h"
#include "world/bullet.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

// In skeleton units.
constexpr Size kFigureSize{160, 260};

int scaledByStage(int base, float factor) {
    // The factor is a short decimal; as a float it lies a hair off, which the ceiling would turn into a whole point.
    constexpr double kDecimals = 10000;
    return static_cast<int>(std::ceil(base * (std::round(factor * kDecimals) / kDecimals)));
}

}  // namespace

Enemy::Enemy(const std::shared_ptr<Node>& layer, EnemyKind enemyKind, float scale)
    : Figure(layer, scale),
      kind(enemyKind),
      hp(scaledByStage(stats().hp, StageSelection::enemyStrengthStage().enemyHpFactor)),
      damage(scaledByStage(stats().damage, StageSelection::enemyStrengthStage().enemyAttackFactor)),
      exp(stats().exp),
      speed(stats().speed, stats().speed) {
    body()->group = BodyGroup::Targets;
    setName(std::string(ContactNodeName::Enemy));
}

Enemy::~Enemy() {
    stopWhirlSound();
}

// Off the screen an enemy is detached, and there its moves, jumps and fade-in go on; only its skeletons stand still.
// One that wakes out of sight is thus fully shown when it comes into view, and a jump finishes where it should.
std::shared_ptr<Enemy> Enemy::create(const std::shared_ptr<Node>& layer, EnemyKind kind, float scale) {
    auto enemy = std::make_shared<Enemy>(layer, kind, scale);
    enemy->actWhileAway(layer);
    return enemy;
}

void Enemy::setContent(Vec2 at, int mapId, int zoneId) {
    placeFigure({.x = at.x,
                 .y = at.y,
                 .width = kFigureSize.width * skeletonScale,
                 .height = kFigureSize.height * skeletonScale,
                 .id = mapId,
                 .active = false,
                 .type = MapObjectType::Enemy});
    spawnZoneId = zoneId;
    patrolPoint = at;
}

void Enemy::loadRes() {
    loadBody();
    // Nothing plays yet: a waking enemy, and one that the map places inactive, stands in its set-up pose.
    changeDirection(Direction::Down);
    if (kind == EnemyKind::Launcher) {
        attach();
        initCatapultPoint();
    }
    target = BattleState::player;
    setStage(BattleState::m_pInstanceGameScene ? EnemyStage::Waking : EnemyStage::Idle);
}

void Enemy::loadBody() {
    const std::string name = "enemy_" + std::to_string(enemyNumber(kind));
    if (kind == EnemyKind::Launcher) {
        addView(loadSkeleton(kEnemyFolder, name + "_" + std::to_string(kLauncherView), skeletonScale));
    } else {
        loadViews(kEnemyFolder, name, skeletonScale);
    }
    if (kind == EnemyKind::Gummy) {
        const std::string_view flavour = kGummyFlavours.at(Globe::getRandom(kGummyFlavours.size()));
        for (const auto& skeleton : bodySkeletons) skeleton->setSkin(flavour);
    }
    for (const auto& skeleton : bodySkeletons) {
        skeleton->setSelfAdvancing(!BattleState::m_pInstanceGameScene);
        skeleton->onComplete([this](int, const std::string& animation) { onBodyComplete(animation); });
        skeleton->onEvent([this](int, const AnimationEvent& event) { onBodyEvent(event.name); });
    }
}

void Enemy::play(EnemyAction action, bool loop) {
    for (int view = 0; view < std::ssize(bodySkeletons); ++view) {
        replay(*bodySkeletons[view], enemyAnimationName(kind, view, action), loop);
    }
}

void Enemy::playFacingDown(EnemyAction action, bool loop) {
    changeDirection(Direction::Down);
    replay(*currentSkeleton, enemyAnimationName(kind, 0, action), loop);
}

// Compared with the view in sight, which is the one that plays: an animation that all views play ends there too, also
// for an enemy that does not face down.
bool Enemy::isAnimation(std::string_view name, EnemyAction action) const {
    return name == enemyAnimationName(kind, skeletonIndex, action);
}

void Enemy::changeDirection(Direction facing) {
    if (kind != EnemyKind::Launcher) face(facing);
}

void Enemy::faceToward(Vec2 point) {
    changeDirection(directionToward(position(), point));
}

void Enemy::updateSpine(float dt) {
    const auto advanceShown = [dt](const auto& skeletons) {
        for (const auto& skeleton : skeletons) {
            if (skeleton && skeleton->isVisible()) skeleton->advance(dt);
        }
    };
    advanceShown(marks);
    // Also a body hidden in shattered ice: the end of its death is what takes the enemy out of the battle.
    if (enemyStage != EnemyStage::Stunned) currentSkeleton->advance(dt * bodyTimeScale);
    advanceShown(muzzleFlashes);
}

void Enemy::createPhysicsBody() {
    if (!hasHitBox(kHurtBoxTag)) addHitBox(*currentSkeleton, {"beigongjikuang"}, kHurtBoxTag);
    if ((enemyStage == EnemyStage::Strike || enemyStage == EnemyStage::Whirl) && !hasHitBox(kAttackBoxTag)) {
        addHitBox(*currentSkeleton, {"attackgongjikuang", "attack1gongjikuang", "attack2gongjikuang", "6gongjikuang"},
                  kAttackBoxTag);
    }
}

// A bear that rides the catapult or flies from it is drawn just in front of its launcher. By its own place on the
// map, higher up than the launcher's foot, it would sort behind the catapult that throws it and be hidden.
int Enemy::depth() const {
    if (enemyStage == EnemyStage::JumpOn || enemyStage == EnemyStage::Launched) {
        if (const auto launcher = holder.lock()) return launcher->z() + 1;
    }
    return Figure::depth();
}

void Enemy::updatePosition(Vec2 from) {
    Mover mover = moverFor(speed);
    mover.position = from;
    mover.stopBeforeWalls();
    keepInsideZone(mover);
    speed = mover.velocity;

    if (slowFrames > 0) speedFactor = slowedSpeedFactor();
    if (isItemHeld || isFrozen) speedFactor = bodyTimeScale = 0;
    if (!isAlive()) return setPosition(mover.position);

    setPosition(mover.position + speed * speedFactor);
    getRects();
    cull(from);
}

float Enemy::slowedSpeedFactor() {
    return hasWeaponSkill(BulletKind::Butter) ? 0.25f : 0.5f;
}

void Enemy::keepInsideZone(Mover& mover) {
    constexpr float kBounce = 50;
    for (const auto& zone : BattleState::battleZoneVector) {
        if (!zone->isActive || zone->bornZoneId != spawnZoneId || !zone->getRect().intersects(mover.feet)) continue;
        const auto stopped = mover.keepInside(zone->getRect());
        if (enemyStage == EnemyStage::Flee && (stopped.x || stopped.y)) {
            fleePoint = mover.position + unitStep(direction) * kBounce;
        }
    }
}

void Enemy::cull(Vec2 from) {
    if (isOnScreen(screenPosition(), collisionRects[kFeet].size())) {
        if (parent()) return;
        setPosition(from);
        attach();
    } else if (parent()) {
        // These act on the hero from off the screen, which needs their skeletons to go on: the battle advances only
        // those of the attached.
        const bool staysAttached =
            isLinked || kind == EnemyKind::Summoner || kind == EnemyKind::Launcher || kind == EnemyKind::Archer;
        setAttached(staysAttached);
        if (kind == EnemyKind::Jelly && enemyStage == EnemyStage::Flee) setStage(EnemyStage::Gone);
    }
}

void Enemy::attachIfOnScreen() {
    if (isInView()) attach();
}

std::shared_ptr<Enemy> Enemy::makeChild(EnemyKind childKind, Vec2 at) {
    auto child = create(ownerLayer.lock(), childKind);
    child->holder = sharedAs<Enemy>();
    child->isLinked = true;
    child->setContent(at, kNoMapId, id);
    child->loadRes();
    child->setActive(true);
    child->attach();
    child->updatePosition(at);
    if (BattleState::enlist(BattleState::enemyVector, child)) children.push_back(child);
    return child;
}

void Enemy::leaveHolder() {
    if (const auto maker = std::exchange(holder, {}).lock()) {
        std::erase_if(maker->children, [this](const auto& child) { return child.lock().get() == this; });
    }
}

void Enemy::leaveMap() {
    stopWhirlSound();
    leaveHolder();
    for (const auto& reference : std::exchange(children, {})) {
        if (const auto child = reference.lock()) child->holder.reset();
    }
    for (const auto& skeleton : marks) {
        if (skeleton) skeleton->removeFromParent();
    }
    Figure::leaveMap();
}
