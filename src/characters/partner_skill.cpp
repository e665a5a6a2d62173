/*
 * Carries a skill from its charge to its end. While steps remain, updateSkill() gives each frame
 * to advanceSkill(); otherwise updateSkillInfo() tends a lasting effect and skillTrigger() looks
 * for a new start. The end has two halves: endSkillSteps() removes the icon and resumes play,
 * endSkill() takes back the effect and the protection.
 */
#include <algorithm>

#include "characters/partner.h"
#include "characters/player.h"
#include "foundation/globe.h"
#include "world/battle_state.h"
#include "world/enemy.h"
#include "world/skeletons.h"

void Partner::updateSkill() {
    if (!isAlive()) return;
    if (skillCharge < skillChargeMax) ++skillCharge;

    Player& hero = *BattleState::player;
    if (skillStep != SkillStep::Idle) {
        advanceSkill(hero);
        return;
    }
    if (isSkillRunning) updateSkillInfo(hero);
    skillTrigger(hero);
}

// One skill may start during another, but not during a camera pan, which it would cut short.
void Partner::skillTrigger(Player& hero) {
    const BattleStage now = BattleState::stage;
    if (now != BattleStage::Playing && now != BattleStage::PartnerSkill) return;
    if (!isSkillCharged() || hero.rescueKind != RescueKind::None || !isSkillCalledFor(hero)) return;
    // Asked last, because it changes the battle's stage and must not do so for a skill that then
    // fails another test.
    if (!BattleState::enterStage(BattleStage::PartnerSkill)) return;

    skillCharge = 0;
    skillStep = SkillStep::Entrance;
    isSkillRunning = true;
    isInvulnerable = true;
    showHurtFlash(false);
    hero.showHurtFlash(false);
    skillIcon.show(*ownerLayer.lock(), partnerId);
    initSkill(hero);
    onPartnerSkillStart();
}

void Partner::updateSkillInfo(Player& /*hero*/) {
    endSkill();
}

void Partner::abortSkill() {
    // The steps may be over while the effect lasts. endSkill() runs even with no skill going, so
    // clearSkill() must cope with having nothing to undo.
    if (skillStep != SkillStep::Idle) endSkillSteps();
    endSkill();
}

void Partner::standInFront() {
    changeDirection(Direction::Down);
    setAction(PartnerAction::Idle, true);
}

// Goes past setAction(), so currentAction stays as it was and names the animation to queue behind
// the pose.
void Partner::playSkillPose() {
    bodySkeletons.front()->play(animationNameData(partnerId, 0, PartnerAction::Skill), false);
    bodySkeletons.front()->queue(animationNameData(partnerId, 0, currentAction), true);
}

void Partner::shieldHero(Player& hero) {
    shieldsHero = true;
    hero.isInvincible = true;
}

void Partner::unshieldHero() {
    if (!shieldsHero) return;
    // Cleared before the search below, or this partner would find its own flag and the hero would
    // stay invincible.
    shieldsHero = false;

    // The other partner's skill or a rescue item may still be protecting him.
    Player& hero = *BattleState::player;
    hero.isInvincible =
        hero.rescueKind != RescueKind::None ||
        std::ranges::any_of(BattleState::partnerVector, [](const auto& each) { return each->shieldsHero; });
}

void Partner::onPartnerSkillStart() {
    holdsBattle = true;
    BattleState::m_pInstanceGameScene->onPartnerSkillStart();
}

void Partner::onPartnerSkillEnd() {
    // A skill may release the battle early, and endSkillSteps() calls this again; only the first
    // call counts.
    if (!holdsBattle) return;
    holdsBattle = false;
    BattleState::m_pInstanceGameScene->onPartnerSkillEnd();
    BattleState::leaveStage(BattleStage::PartnerSkill);
}

void Partner::blastEnemies(float factor, const std::function<bool(engine::Vec2)>& isInArea) const {
    for (const auto& enemy : BattleState::enemyVector) {
        if (enemy->isFighting() && isInArea(enemy->position())) enemy->updateHp(roundedDamage(factor));
    }
}

void Partner::startIconExit() {
    skillIcon.play(SkillIconPhase::Finish);
    skillStep = SkillStep::Exit;
}

bool Partner::leaveAfterIcon(std::optional<Sound> sound) {
    if (!skillIcon.hasPlayed(SkillIconPhase::Finish)) return false;
    endSkillSteps();
    if (sound) Globe::playEffect(*sound);
    return true;
}

void Partner::endSkillSteps() {
    skillStep = SkillStep::Idle;
    skillIcon.remove();
    onPartnerSkillEnd();
}

void Partner::endSkill() {
    clearSkill();
    unshieldHero();
    isSkillRunning = false;
    isInvulnerable = false;
}
