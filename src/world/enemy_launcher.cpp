/*
 * Runs the catapult and the gummy bears that serve as its ammunition; `Enemy` plays both parts.
 * The launcher hatches bears on a timer, and when the hero is in range it calls a waiting one to
 * the seat, lets the jump end and attacks, while `launchRiders` sends the bear off. A bear that is
 * not riding waits at its point or fights a hero who comes too near. Bears reach their launcher
 * through the weak `holder`, so each step copes with its loss. `initCatapultPoint` has to run
 * before a bear is hatched or jumps on, as both read the points it stores.
 */
#include <algorithm>

#include "characters/partner.h"
#include "characters/player.h"
#include "engine/actions/actions.h"
#include "world/battle_state.h"
#include "world/enemy.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

// Point numbers count from 1, as the slot names do; `catapultPoint` takes off the one for the
// index.
constexpr int kHatchPoint = 6;
constexpr int kSeatPoint = 7;
constexpr int kProduceFrames = framesOf(3);
constexpr std::size_t kMostChildren = 5;
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 300;
constexpr float kFlightHeight = 1000;
constexpr std::string_view kLandingHit = "eneffect_6_2_hit";

// Nearer than this, the launcher's bears attack on foot; farther, they are launched.
float guardRadius() {
    return enemyStats(EnemyKind::Launcher).attackDistance;
}

// The first of some enemies that passes a test, or null.
std::shared_ptr<Enemy> findAmong(const std::vector<std::weak_ptr<Enemy>>& enemies, const auto& passes) {
    for (const auto& reference : enemies) {
        // References to enemies that have gone are skipped, and the one returned is held alive for
        // the caller.
        if (auto enemy = reference.lock(); enemy && passes(*enemy)) return enemy;
    }
    return nullptr;
}

}  // namespace

std::string catapultPointSlot(int number) {
    return "point" + std::to_string(number);
}

void Enemy::initCatapultPoint() {
    for (int number = 1; number <= kCatapultPointCount; ++number) {
        // The points are stored as places in the world, so they hold only while the launcher stays
        // where it is. A slot that the skeleton lacks gives the launcher's own position, which
        // keeps later numbers in step with their indices.
        const auto offset = currentSkeleton->slotPosition(catapultPointSlot(number));
        catapultPoints.push_back(position() + offset.value_or(Vec2{}));
    }
}

Vec2 Enemy::catapultPoint(int number) const {
    return catapultPoints.at(number - 1);
}

void Enemy::updateProduce() {
    // The count stays full while the launcher has its five children, so once there is room the
    // next bear hatches at the next update.
    if (produceFrames < kProduceFrames) {
        ++produceFrames;
        return;
    }
    if (children.size() >= kMostChildren) return;
    produceFrames = 0;
    // Exact comparison works because `moveToPoint` is copied from this same list. At most four
    // children exist here, so while the points differ the first free one is among points 1 to 5,
    // and no bear is sent to wait on the hatch or the seat.
    const auto vacant = std::ranges::find_if(catapultPoints, [this](Vec2 point) {
        return !findAmong(children, [point](const Enemy& child) { return child.moveToPoint == point; });
    });
    const Vec2 hatch = catapultPoint(kHatchPoint);
    makeChild(EnemyKind::Gummy, hatch)->moveToPoint = vacant != catapultPoints.end() ? *vacant : hatch;
}

void Enemy::updateIdle() {
    if (kind != EnemyKind::Launcher || !isLauncherReady) return;
    const float gap = distance(position(), targetPosition());
    // The table gives the launcher 800 and 3000 pixels: a hero at 1500 is thrown at, one at
    // exactly 800 is not.
    if (gap <= guardRadius() || gap >= stats().strikeReach) return;
    const auto rider = findAmong(children, [](const Enemy& child) { return child.enemyStage == EnemyStage::Wait; });
    if (!rider) return;
    rider->setStage(EnemyStage::JumpOn);
    setStage(EnemyStage::LauncherReady);
    isLauncherReady = false;
}

// A bear stays in `JumpOn` after it has landed on the seat, so only its running action tells a
// jump from a ride. If the bear is lost on the way, the test finds none and the launcher goes on
// to attack rather than wait for it.
void Enemy::updateReadyLaunch() {
    const auto isJumping = [](const Enemy& child) {
        return child.enemyStage == EnemyStage::JumpOn && child.hasActions();
    };
    if (!findAmong(children, isJumping)) setStage(EnemyStage::Attack);
}

void Enemy::launchRiders() {
    // Entering `Launched` takes a bear out of this test, which is what ends the loop.
    const auto isSeated = [](const Enemy& child) { return child.enemyStage == EnemyStage::JumpOn; };
    while (const auto rider = findAmong(children, isSeated)) rider->setStage(EnemyStage::Launched);
}

// How far a point is from this bear's launcher; nothing once that has gone, which also frees the bear.
std::optional<float> Enemy::gapFromLauncher(Vec2 point) {
    if (const auto launcher = holder.lock()) return distance(launcher->position(), point);
    isLinked = false;
    return std::nullopt;
}

// The attack goes by the hero's centre and the return by his position, so on the border neither
// may apply, and the bear then keeps its stage.
void Enemy::chaseAsAmmunition() {
    const auto gap = gapFromLauncher(targetCentre());
    if (!gap) return;
    if (*gap < guardRadius()) return startAttack();
    // Measured as in `updateMoveTo`, or a hero on the border would turn the bear round in every frame.
    if (gapFromLauncher(targetPosition()) > guardRadius()) setStage(EnemyStage::MoveToPoint);
}

void Enemy::attackAsAmmunition(float dt) {
    const auto gap = gapFromLauncher(targetCentre());
    if (!gap) return;
    if (*gap > guardRadius()) return setStage(EnemyStage::MoveToPoint);
    walkIn(dt);
}

// A bear whose launcher has gone has no point to return to, and chases rather than stand on its way there for good.
void Enemy::updateMoveTo() {
    const auto gap = gapFromLauncher(targetPosition());
    if (!gap || *gap <= guardRadius()) return rejoinChase();
    if (!hasActions()) setStage(EnemyStage::Wait);
}

void Enemy::updateWait() {
    const auto gap = gapFromLauncher(targetPosition());
    if (!gap || *gap < guardRadius()) rejoinChase();
}

void Enemy::rejoinChase() {
    // The run to the waiting point is a timed action and would go on pulling the bear there during
    // the chase.
    stopActions();
    setStage(EnemyStage::Chase);
}

void Enemy::jumpOntoLauncher() {
    playFacingDown(EnemyAction::Idle, true);
    // Set before the jump, so that blows, pushes and stuns already miss the bear in the air.
    isOnLauncher = true;
    if (const auto launcher = holder.lock()) {
        run(jumpTo(kJumpSeconds, launcher->catapultPoint(kSeatPoint), kJumpHeight, 1));
    }
}

void Enemy::updateJumpTo() {
    if (hasActions()) return;
    if (const auto launcher = holder.lock()) {
        // Read from the skeleton in every update, because the seat moves with the spoon;
        // `catapultPoints` knows only the pose it was measured in.
        setPosition(launcher->position() +
                    launcher->currentSkeleton->slotPosition(catapultPointSlot(kSeatPoint)).value_or(Vec2{}));
    } else {
        // Without this the bear would chase the hero while blows still passed it by.
        isOnLauncher = false;
        setStage(EnemyStage::Chase);
    }
}

void Enemy::startFlight() {
    playFacingDown(EnemyAction::Idle, true);
    attackCharges = 1;
    const Vec2 landing = BattleState::player->position();
    // Measured from the higher of the two ends, so that the rise and the fall each cover at least
    // 1000 pixels: from 250 to a landing at 400 the top is 1400.
    const float top = std::max(landing.y, y()) + kFlightHeight;
    // The landing is fixed at the launch, which leaves the hero 0.1 + 1 + 0.3 = 1.4 seconds to get
    // off the marked spot.
    run(sequence(sineOut(moveTo(0.1f, {x(), top})), moveTo(1, {landing.x, top}), sineIn(moveTo(0.3f, landing))));

    SpineUtils& marker = showMark(Mark::Landing, "eneffect_6_1_warning", true);
    // On the ground layer the marker neither flies along with the bear nor disappears when the
    // bear is hidden.
    putOnGround(marker, landing, 0);
    marker.onEvent([this, &marker](int, const AnimationEvent& event) { onLandingEvent(marker, event.name); });
}

void Enemy::updateShootTo() {
    if (hasActions()) return;
    leaveHolder();
    showMark(Mark::Landing, kLandingHit, false);
    BattleState::isShake = true;
    // Has to be set before the death, as `finishDying` reads it to leave the bear's removal to the
    // marker.
    hasLanded = true;
    setVisible(false);
    // Goes round `die`, so the hero earns no experience for a bear that was thrown at him.
    setStage(EnemyStage::Dead);
}

// The bear itself is dead by now, so these hits go past the test for that.
void Enemy::onLandingEvent(SpineUtils& marker, std::string_view event) {
    openAreaStrike();
    if (event != "damage") return;
    const Rect covered = marker.pictureBounds().movedBy(marker.position());
    // The blow counts as the launcher's, 20 in the table against the bear's own 5.
    const int landingDamage = enemyStats(EnemyKind::Launcher).damage;
    if (covered.intersects(BattleState::player->collisionRects[kBody])) hitPlayer(*BattleState::player, landingDamage);
    for (const auto& partner : BattleState::partnerVector) {
        if (covered.intersects(partner->collisionRects[kBody])) hitPartner(*partner, landingDamage);
    }
}

void Enemy::onLandingComplete(std::string_view animation) {
    // The same marker plays the warning first, and the end of that must not remove the bear.
    if (animation != kLandingHit) return;
    hideMark(Mark::Landing);
    setStage(EnemyStage::Gone);
}
