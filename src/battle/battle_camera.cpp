/*
 * Moves the view over the map, one axis at a time. `follow` or `startPan` sets a speed;
 * `updateMapMove` then cuts it at the camera limits and the hero's zone, adds it to the offset,
 * and pulls the view back inside the map. The offset is where the world layer lies on the screen,
 * so a positive speed moves the view toward lower coordinates. Offset and speed live in
 * `BattleState`, where the other battle code shares them.
 */
#include "battle/battle_camera.h"

#include <algorithm>
#include <cmath>

#include "battle/my_map.h"
#include "battle/object_state.h"
#include "characters/player.h"
#include "foundation/globe.h"
#include "foundation/layout.h"
#include "world/battle_state.h"
#include "world/battle_zone.h"

using namespace engine;

namespace {

constexpr float kMapMargin = 20;  // the outermost pixels of a map are never shown
constexpr float kArrived = 0.01f;
constexpr int kShakeReach = 20;

// The stretch of one axis that a rectangle covers.
struct Range {
    float low;
    float high;
};

// The camera along one axis; both obey the same rules.
struct Axis {
    // `offset` and `speed` are references into `BattleState`, so writing through even a `const
    // Axis&` moves the real camera.
    float& offset;
    float& speed;
    float screen;
    float Vec2::*coordinate;

    float of(Vec2 point) const { return point.*coordinate; }
    Range of(const Rect& rect) const { return {of(rect.origin()), of(Vec2{rect.right(), rect.top()})}; }
    // On a screen 1000 wide, an offset of -100 shows the world from 100 to 1100.
    Range view() const { return {-offset, screen - offset}; }
};

std::array<Axis, 2> axes() {
    return {Axis{BattleState::mapX, BattleState::mapSpeedX, kScreenWidth, &Vec2::x},
            Axis{BattleState::mapY, BattleState::mapSpeedY, kScreenHeight, &Vec2::y}};
}

// Where the area is smaller than the screen, the view ends at its lower left corner.
void keepViewInside(const Rect& area) {
    // Looks one more step ahead. With the area ending at 1980, the view at 1975 and a speed of
    // -10, the next step would reach 1985, so the view snaps to 1980 and stops. The lower edge is
    // tested last and therefore wins.
    for (const Axis& axis : axes()) {
        const Range allowed = axis.of(area);
        if (axis.view().high - axis.speed > allowed.high) {
            axis.offset = axis.screen - allowed.high;
            axis.speed = 0;
        }
        if (axis.view().low - axis.speed < allowed.low) {
            axis.offset = -allowed.low;
            axis.speed = 0;
        }
    }
}

void stopAtLimit(const Rect& limit) {
    for (const Axis& axis : axes()) {
        const Range blocked = axis.of(limit);
        const Range view = axis.view();
        // Going up the axis, only a limit whose near edge lies within one step of the view's edge
        // stops it: at speed -10 a view that ends at 1000 stops for a limit that begins at 1006.
        // Going down, the view stops if the step would take its low edge past the limit's far edge
        // while its high edge is still beyond that.
        const bool meetsAhead = axis.speed < 0 && std::abs(blocked.low - view.high) < -axis.speed;
        const bool meetsBehind =
            axis.speed > 0 && blocked.high - axis.speed < view.high && view.low - axis.speed < blocked.high;
        if (meetsAhead || meetsBehind) axis.speed = 0;
    }
}

void stopAtCameraLimits() {
    for (const auto& limit : BattleState::cameraCollisionVector) {
        if (answersNow(*limit) && limit->isActive && limit->parent()) stopAtLimit(limit->getRect());
    }
}

// Calls `act` with the rectangle of every active zone that the hero stands in.
template <class Act>
void forZonesUnderHero(Act act) {
    // The feet decide, and an overlap is enough, so where two active zones overlap `act` runs for
    // both.
    for (const auto& zone : BattleState::battleZoneVector) {
        const Rect area = zone->getRect();
        if (zone->isActive && area.intersects(BattleState::player->collisionRects[Figure::kFeet])) act(area);
    }
}

void fenceHeroIn(const Rect& zone) {
    Player& hero = *BattleState::player;
    Mover step = hero.moverFor({hero.speedX, hero.speedY});
    const Mover::Stopped stopped = step.keepInside(zone);
    hero.setPosition(step.position);
    // The camera stops along with the hero; otherwise the view would drift on while he stands at
    // the edge.
    if (stopped.x) hero.speedX = BattleState::mapSpeedX = 0;
    if (stopped.y) hero.speedY = BattleState::mapSpeedY = 0;
}

}  // namespace

void BattleCamera::follow(float heroSpeed) {
    const Vec2 offCenter = BattleState::player->position() + offset() - DESIGN_CENTER;
    for (const Axis& axis : axes()) {
        const float lead = axis.of(offCenter);
        // With a hero speed of 5, a lead of 4 leaves the axis at the speed it had, a lead of 8
        // gives 5, and a lead of 12 gives 10. The doubled speed lets the view catch up with a hero
        // who has got far ahead.
        if (std::abs(lead) <= heroSpeed) continue;
        const float speed = std::abs(lead) > 2 * heroSpeed ? 2 * heroSpeed : heroSpeed;
        axis.speed = std::copysign(speed, -lead);
    }
}

void BattleCamera::startPan(const Rect& zone) {
    panZone = zone;
    const Vec2 sceneTargetPoint = zone.center() - DESIGN_CENTER;
    // The view's corner is minus the offset, so this sum is the way from the present corner to the
    // wanted one. Normalizing it keeps a diagonal pan at the same total speed as a straight one.
    const Vec2 heading = (sceneTargetPoint + offset()).normalized();
    for (const Axis& axis : axes()) axis.speed = -axis.of(heading) * sceneAdjustMoveSpeed;
}

// Each axis stops as soon as the view no longer sticks out behind the zone, or is centred on it.
void BattleCamera::slowPan() {
    for (const Axis& axis : axes()) {
        const Range zone = axis.of(panZone);
        const float toCenter = std::abs(axis.of(panZone.center() - DESIGN_CENTER + offset()));
        const float toEdge = axis.speed > 0 ? axis.view().high - zone.high : zone.low - axis.view().low;
        const float wayLeft = std::min(toEdge, toCenter);
        // The clamp shortens the last step: at speed -20 with 8 pixels left, the speed becomes -8.
        // A negative way left counts as arrived, so the clamp's bounds cannot cross.
        axis.speed = wayLeft < kArrived ? 0 : std::clamp(axis.speed, -wayLeft, wayLeft);
    }
    // Any cause of a standstill ends the pan, including a camera limit that has just stopped both
    // axes.
    if (BattleState::mapSpeedX == 0 && BattleState::mapSpeedY == 0) BattleState::leaveStage(BattleStage::CameraPan);
}

void BattleCamera::updateMapMove(float dt) {
    // Everything that may cut the speed comes before the step that uses it.
    stopAtCameraLimits();
    forZonesUnderHero(fenceHeroIn);
    if (BattleState::stage == BattleStage::CameraPan) slowPan();

    for (const Axis& axis : axes()) axis.offset += stepLength(axis.speed, dt);
    keepViewInside(
        {kMapMargin, kMapMargin, BattleState::mapWidth - 2 * kMapMargin, BattleState::mapHeight - 2 * kMapMargin});
    // Not during a pan, where the view is still on its way to the zone and would jump there at
    // once. It comes after the map's edges, so the zone has the last word.
    if (BattleState::stage == BattleStage::Playing && BattleState::player->inBattleZone) {
        forZonesUnderHero(keepViewInside);
    }
    setPhysicsLayerPos(offset());
}

void BattleCamera::updateShake() {
    if (!BattleState::isShake) return;
    Vec2 jolt;
    // From 4 the counter runs 3, 2, 1, 0, with a jolt at 3 and 1 and rest in between. The frame
    // after that clears the flag and reloads the counter for the next shake.
    if (shakeFramesLeft <= 0) {
        BattleState::isShake = false;
        shakeFramesLeft = kShakeFrames;
    } else if (--shakeFramesLeft % 2 == 1) {
        jolt = {Globe::getRandom(2 * kShakeReach) - kShakeReach, Globe::getRandom(2 * kShakeReach) - kShakeReach};
    }
    // The jolt goes to the layer alone and never into the offset, so no shake can shift the camera
    // for good.
    BattleState::physicsLayer->setPosition(offset() + jolt);
}

void BattleCamera::setPhysicsLayerPos(Vec2 newOffset) {
    setOffset(newOffset);
    BattleState::physicsLayer->setPosition(newOffset);
    showScenery();
}

void BattleCamera::showScenery() {
    grid.showRect(-BattleState::physicsLayer->position());
}

Vec2 BattleCamera::offset() {
    return {BattleState::mapX, BattleState::mapY};
}

void BattleCamera::setOffset(Vec2 offset) {
    BattleState::mapX = offset.x;
    BattleState::mapY = offset.y;
}
