/*
 * Runs a whirl attack as a small state machine. startsWhirl() rolls for it and sets the stage,
 * startWhirl() plays its animation and sound, and updateRotate() advances whirlPhase: three rounds
 * of aim, dash and pause, then a dizzy spell. The phase and the round count live in the enemy, so
 * a whirl can resume where it broke off; the Recovered phase clears them for the next one.
 */
#include <utility>

#include "characters/player.h"
#include "engine/audio/audio.h"
#include "world/battle_state.h"
#include "world/enemy.h"

using namespace engine;

namespace {

constexpr int kLastWhirlCount = 800;
constexpr int kDashes = 3;
constexpr float kDashSpeed = 15;  // pixels a frame
constexpr float kDashShortfall = 50;
constexpr int kPauseFrames = 20;
constexpr int kDizzyFrames = framesOf(5);

// The chance in each frame, by the frames of fighting since the last whirl.
int whirlPercent(int count) {
    if (count < 400 || count >= kLastWhirlCount) return 0;
    if (count < 600) return 20;
    return count < 700 ? 35 : 60;
}

}  // namespace

bool Enemy::startsWhirl() {
    if (kind != EnemyKind::WhirlingOverlord || whirlCounter >= kLastWhirlCount) return false;
    // The count rises before the roll and whether or not the roll succeeds, so counting from 0 the
    // 400th call is the first with a chance.
    if (Globe::getRandom(100) >= whirlPercent(++whirlCounter)) return false;
    setStage(EnemyStage::WhirlStart);
    return true;
}

void Enemy::startWhirl() {
    // A whirl that a stun has interrupted goes on where it was.
    if (whirlRounds == kDashes) return play(EnemyAction::WhirlStun, true);
    play(EnemyAction::Whirl, true);
    whirlSoundId = Globe::playEffect(Sound::Enemy9Attack3, true);
}

void Enemy::updateRotate(float dt) {
    switch (whirlPhase) {
        case WhirlPhase::Aim:
            // Read once a round: the dash heads for where the player stood and does not follow
            // later movement.
            whirlTarget = BattleState::player->position();
            whirlPhase = WhirlPhase::Dash;
            break;
        case WhirlPhase::Dash:
            faceToward(whirlTarget);
            if (distance(position(), whirlTarget) > kDashShortfall) {
                moveAlong(whirlTarget - position(), kDashSpeed, dt);
            } else {
                whirlPhase = WhirlPhase::Pause;
            }
            break;
        case WhirlPhase::Pause:
            // The old value is compared, so counting from 0 the pause ends on the 21st call.
            if (whirlFrames++ == kPauseFrames) endWhirlDash();
            break;
        case WhirlPhase::Dizzy:
            if (whirlFrames++ == kDizzyFrames) whirlPhase = WhirlPhase::Recovered;
            break;
        case WhirlPhase::Recovered:
            whirlPhase = WhirlPhase::Aim;
            whirlFrames = whirlRounds = whirlCounter = 0;
            setStage(EnemyStage::WhirlEnd);
            break;
    }
}

void Enemy::endWhirlDash() {
    whirlFrames = 0;
    attackCharges = 1;
    // Rounds 1 and 2 go back to Aim; the third makes whirlRounds equal kDashes, which startWhirl()
    // also tests.
    whirlPhase = ++whirlRounds < kDashes ? WhirlPhase::Aim : WhirlPhase::Dizzy;
    if (whirlPhase != WhirlPhase::Dizzy) return;
    play(EnemyAction::WhirlStun, true);
    stopWhirlSound();
}

void Enemy::stopWhirlSound() {
    // The id is swapped for 0, so a second call does nothing.
    if (whirlSoundId != 0) audio::stopEffect(std::exchange(whirlSoundId, 0));
}
