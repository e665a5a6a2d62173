/*
 * Fires missiles for a partner and runs a skill that joins a burst on the ground to a fan of
 * missiles. A call of advanceSkill moves the skill on by one step at most, waiting on the icon
 * before it starts the skill action. That action is what onAttackEvent looks at to choose between
 * one strong missile and the fan, so burst and fan come from separate paths.
 */
#include "characters/partner_tikk.h"

#include <algorithm>

#include "characters/player.h"
#include "foundation/globe.h"
#include "world/battle_state.h"
#include "world/enemy.h"

using engine::Vec2;

namespace {

constexpr PartnerAttributes kAttributes{.attackRange = 600, .fireInterval = 1, .skillChargeSeconds = 75};
constexpr int kMissileFactor = 3;
constexpr float kTriggerRadius = 300;

// From the partner's position.
constexpr engine::Rect kBurstRect{0, 0, 150, 200};
constexpr float kBurstFactor = 3;

// A fan fills the 45 degrees of a facing; that of facing down begins at -113.
constexpr int kMissilesPerFan = 5;
constexpr int kFanDegrees = 45;
constexpr int kFirstFanEdge = -113;
constexpr int kShortestFlight = 300;
constexpr int kFlightSpread = 150;

}  // namespace

PartnerTikk::PartnerTikk(const std::shared_ptr<engine::Node>& layer, float scale)
    : ShooterPartner(layer, PartnerId::Tikk, scale, kAttributes, {.bullet = BulletKind::Missile, .loopsShot = false}) {}

void PartnerTikk::onAttackEvent() {
    if (currentAction != PartnerAction::Skill) {
        // An ordinary missile carries three times the rounded damage, while each of the skill's
        // five carries it once: with 10, that is 30 against 5 times 10.
        bulletAttack(BulletKind::Missile, kMissileFactor * roundedDamage())->launchMissile();
        return;
    }
    for (int i = 0; i < kMissilesPerFan; ++i) {
        bulletAttack(BulletKind::SkillMissile, roundedDamage())->launchMissile(drawWaypoint());
    }
}

Vec2 PartnerTikk::drawWaypoint() const {
    const Vec2 reach{kShortestFlight + Globe::getRandom(kFlightSpread),
                     kShortestFlight + Globe::getRandom(kFlightSpread)};
    // Facing right has the value 2, so its fan begins at 2 * 45 - 113 = -23 degrees, and the
    // random part spreads it from there over 45 degrees, roughly centred on 0.
    const int degrees = kFanDegrees * toInt(direction) + kFirstFanEdge + Globe::getRandom(kFanDegrees);
    const Vec2 heading = Vec2::fromAngle(engine::toRadians(static_cast<float>(degrees)));
    return hitBoxCenter + Vec2{reach.x * heading.x, reach.y * heading.y};
}

bool PartnerTikk::isSkillCalledFor(const Player& /*hero*/) const {
    return std::ranges::any_of(BattleState::enemyVector, [this](const auto& enemy) {
        return enemy->isFighting() && distance(enemy->hitBoxCenter, hitBoxCenter) < kTriggerRadius;
    });
}

void PartnerTikk::initSkill(Player& hero) {
    Globe::playEffect(Sound::PartnerSkillStart);
    shieldHero(hero);
    hero.setAction(HeroAction::Idle, true);
}

void PartnerTikk::advanceSkill(Player& /*hero*/) {
    switch (skillStep) {
        case SkillStep::Entrance:
            if (!skillIcon.hasPlayed(SkillIconPhase::Appear)) break;
            skillIcon.play(SkillIconPhase::Hold);
            setAction(PartnerAction::Idle, true);
            skillStep = SkillStep::Act;
            break;
        case SkillStep::Act:
            if (!skillIcon.hasPlayed(SkillIconPhase::Hold)) break;
            setAction(PartnerAction::Skill, false);
            skillStep = SkillStep::Effect;
            break;
        case SkillStep::Effect:
            // The rectangle starts at the partner's position and does not turn with his facing, as
            // the fan does.
            blastEnemies(kBurstFactor, [this](Vec2 place) { return kBurstRect.movedBy(position()).contains(place); });
            startIconExit();
            break;
        default: leaveAfterIcon(Sound::Partner5Skill1); break;
    }
}
