#include "characters/partner_pim.h"

#include <algorithm>

#include "characters/player.h"
#include "foundation/globe.h"
#include "world/battle_state.h"
#include "world/enemy.h"

namespace {

constexpr PartnerAttributes kAttributes{.attackRange = 200, .fireInterval = 0, .skillChargeSeconds = 90};
// A crowd is more than so many enemies, dead or alive, so near the hero.
constexpr int kCrowd = 3;
constexpr float kCrowdRadius = 720;
constexpr int kTauntFrames = framesOf(10);

void tauntEnemies() {
    for (const auto& enemy : BattleState::enemyVector) {
        if (!enemy->isFighting() || enemy->isTaunted) continue;
        enemy->isTaunted = true;
        enemy->addEffect(EnemyEffect::Anger, "partner_skill_2_2_angry", true, true);
        enemy->addEffect(EnemyEffect::Attention, "partner_skill_2_1_attention", true, true);
    }
}

void calmEnemies() {
    for (const auto& enemy : BattleState::enemyVector) {
        enemy->isTaunted = false;
        enemy->removeEffect(EnemyEffect::Anger);
        enemy->removeEffect(EnemyEffect::Attention);
    }
}

}  // namespace

PartnerPim::PartnerPim(const std::shared_ptr<engine::Node>& layer, float scale)
    : MeleePartner(layer, PartnerId::Pim, scale, kAttributes) {}

bool PartnerPim::isSkillCalledFor(const Player& hero) const {
    const auto isNear = [&](const auto& enemy) { return distance(enemy->position(), hero.position()) < kCrowdRadius; };
    return hero.inBattleZone && strikePhase == StrikePhase::WalkingBack &&
           std::ranges::count_if(BattleState::enemyVector, isNear) > kCrowd;
}

void PartnerPim::initSkill(Player& /*hero*/) {
    Globe::playEffect(Sound::Partner4Skill);
    standInFront();
}

void PartnerPim::advanceSkill(Player& /*hero*/) {
    switch (skillStep) {
        case SkillStep::Entrance:
            if (skillIcon.hasPlayed(SkillIconPhase::Appear)) startTaunt();
            break;
        case SkillStep::Act:
            if (skillIcon.hasPlayed(SkillIconPhase::Hold)) startIconExit();
            break;
        default:
            if (leaveAfterIcon()) isInvulnerable = false;
            break;
    }
}

void PartnerPim::startTaunt() {
    tauntSoundId = Globe::playEffect(Sound::Partner2Skill, true);
    skillIcon.play(SkillIconPhase::Hold);
    // Both poses of the taunt, this and the standing one, go through setAction, which keeps the record of what the
    // partner plays: a pose played on the skeleton behind its back would loop on after the taunt, since the idle
    // asked for then would seem to be playing already.
    setAction(PartnerAction::Skill, true);
    tauntEnemies();
    skillStep = SkillStep::Act;
}

void PartnerPim::updateSkillInfo(Player& /*hero*/) {
    if (skillTimer++ < kTauntFrames) {
        tauntEnemies();
    } else {
        endSkill();
    }
}

void PartnerPim::clearSkill() {
    calmEnemies();
    stopTauntSound();
    skillTimer = 0;
}

void PartnerPim::stopTauntSound() {
    if (tauntSoundId) Globe::pauseSoundEffect(*tauntSoundId);
    tauntSoundId.reset();
}
