/*
 * Chooses the arrow key for the hero's next move. arrowAlongRoute simply goes where the floor
 * plan's way gets shorter. arrowAmongThreats takes the enemies and shots that threatsInSight has
 * gathered, plays out each pair of two moves in a Forecast and returns the first arrow of the
 * cheapest pair. Both read the route last made in the floor plan, so that has to be up to date
 * before they are called.
 */
#include "pilot/play/footwork.h"

#include <algorithm>
#include <array>
#include <limits>

#include "characters/player.h"
#include "world/battle_state.h"
#include "world/bullet.h"
#include "world/enemy.h"

using namespace engine;

namespace {

struct Move {
    Arrow arrow;
    Vec2 heading;
};

// Standing still comes first, and both searches want a strictly better value to change their mind,
// so he does not move without a gain.
constexpr std::array<Move, 5> MOVES = {{{std::nullopt, {0, 0}},
                                        {KeyCode::Left, {-1, 0}},
                                        {KeyCode::Right, {1, 0}},
                                        {KeyCode::Up, {0, 1}},
                                        {KeyCode::Down, {0, -1}}}};

constexpr float WALK_SPEED = 8;  // pixels a frame
constexpr int FRAMES_PER_STRIDE = 3;
constexpr int SECOND_MOVE_FRAMES = 15;
constexpr float NO_WAY = 1e5f;

// The costs of a plan are in pixels of detour.
constexpr float TOUCH_COST = 600;  // for a stride on top of a threat
constexpr float WALL_COST = 45;    // for each side without room
constexpr float ELBOW_ROOM = 130;

float dangerRadius(const Enemy& enemy) {
    if (enemy.isBoss()) return 260;
    return enemy.isBomber() ? 200 : 150;
}

// Zero means that the forecast leaves the enemy where it is, though its radius still counts. A
// whirling one is taken to be as fast as the hero, so running straight away from it wins no
// distance.
float chaseSpeed(const Enemy& enemy) {
    if (enemy.kind == EnemyKind::Summoner || enemy.kind == EnemyKind::Archer) return 0;
    switch (enemy.getStage()) {
        case EnemyStage::Chase:
        case EnemyStage::Attack: return enemy.stats().speed;
        case EnemyStage::Whirl: return WALK_SPEED;
        default: return 0;
    }
}

// What the pilot expects of the next moments.
class Forecast {
public:
    Forecast(const FloorPlan& floor, std::vector<Threat> threats) : floor(&floor), threats(std::move(threats)) {}

    // Time runs in strides of three frames, so 15 frames make 5 strides of 24 pixels. When a
    // stride has no room the hero stays, but the threats move on and go on adding harm.
    void walk(Vec2 heading, int frames) {
        for (; frames > 0; frames -= FRAMES_PER_STRIDE) {
            const Vec2 next = hero + heading * WALK_SPEED * FRAMES_PER_STRIDE;
            if (floor->hasRoomAt(next)) hero = next;
            for (Threat& threat : threats) advance(threat);
        }
    }

    float cost(float urge) const {
        // Standing still is among the moves, so a place that itself has no room costs one more
        // wall.
        const auto isWalled = [this](const Move& move) { return !floor->hasRoomAt(hero + move.heading * ELBOW_ROOM); };
        const auto walls = static_cast<float>(std::ranges::count_if(MOVES, isWalled));
        return harm + walls * WALL_COST + (urge > 0 ? urge * floor->wayLeft(hero).value_or(NO_WAY) : 0);
    }

    Vec2 hero = BattleState::player->position();

private:
    void advance(Threat& threat) {
        threat.place += (threat.velocity + (hero - threat.place).normalized() * threat.chaseSpeed) * FRAMES_PER_STRIDE;
        // A threat with a radius of 150 that is 50 pixels away costs 600 * (1 - 50 / 150) = 400
        // for this stride; from 150 on it costs nothing.
        harm += TOUCH_COST * std::max(0.0f, 1 - distance(hero, threat.place) / threat.radius);
    }

    const FloorPlan* floor;
    std::vector<Threat> threats;
    float harm = 0;
};

}  // namespace

std::vector<Threat> threatsInSight() {
    constexpr float SHOT_RADIUS = 90;
    const Player& hero = *BattleState::player;
    std::vector<Threat> threats;
    for (const auto& enemy : BattleState::enemyVector) {
        if (!enemy->isFighting() || enemy->isFrozen) continue;
        threats.push_back({enemy->position(), dangerRadius(*enemy), chaseSpeed(*enemy)});
    }
    // Shots fly at the hero's chest, and his place is at his feet.
    const Vec2 chest = hero.hitBoxCenter - hero.position();
    for (const auto& shot : BattleState::bulletVector) {
        if (!shot->isHostile() || !shot->isFlying()) continue;
        threats.push_back({shot->position() - chest, SHOT_RADIUS, 0, -Vec2::fromAngle(shot->angle) * shot->speed});
    }
    return threats;
}

Arrow arrowAlongRoute(const FloorPlan& floor, Arrow present) {
    const Player& hero = *BattleState::player;
    // The step that the battle has worked out is taken before the next key counts.
    const Vec2 place = hero.position() + Vec2{hero.speedX, hero.speedY};
    Arrow best;
    float shortest = NO_WAY;
    for (const auto& [arrow, heading] : MOVES) {
        if (!floor.hasRoomAt(place + heading * WALK_SPEED)) continue;
        // The way is measured two steps ahead, which is 16 pixels or one cell. After one step of 8
        // he could still be in the same cell, and a good direction would show no gain.
        const float way = floor.wayLeft(place + heading * 2 * WALK_SPEED).value_or(NO_WAY);
        // On a tie he keeps his present arrow, which saves him from zigzagging between equal ways.
        // At the goal the way is zero and standing still, tried first, stands. Where no move has a
        // way, all tie at NO_WAY and he keeps on as before.
        if (way < shortest || (way == shortest && way > 0 && arrow == present)) {
            shortest = way;
            best = arrow;
        }
    }
    return best;
}

Arrow arrowAmongThreats(const FloorPlan& floor, const std::vector<Threat>& threats, float urge, int framesPerMove) {
    Arrow best;
    float cheapest = std::numeric_limits<float>::max();
    for (const Move& first : MOVES) {
        Forecast soon(floor, threats);
        soon.walk(first.heading, framesPerMove);
        // Without this, a plan that waits first would do as well as one that sets off now.
        const float delay = urge > 0 ? urge * floor.wayLeft(soon.hero).value_or(NO_WAY) / 2 : 0;
        for (const Move& second : MOVES) {
            // The copy carries over the places and the harm of the first move, so that all second
            // moves start from the same moment.
            Forecast later = soon;
            later.walk(second.heading, SECOND_MOVE_FRAMES);
            if (const float cost = delay + later.cost(urge); cost < cheapest) {
                cheapest = cost;
                best = first.arrow;
            }
        }
    }
    return best;
}
