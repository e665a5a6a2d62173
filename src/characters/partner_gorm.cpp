/*
 * Lets Gorm set off an impact, from a strike or from his skill, when the animation sends its
 * attack event. The skill's steps follow the icon up to `Effect`; from there the end of the skill
 * animation leads on, through onActionComplete().
 */
#include "characters/partner_gorm.h"

#include <algorithm>

#include "characters/player.h"
#include "foundation/globe.h"
#include "world/battle_state.h"
#include "world/bullet.h"
#include "world/enemy.h"

namespace {

constexpr PartnerAttributes kAttributes{.attackRange = 200, .fireInterval = 0, .skillChargeSeconds = 90};
// A crowd is more than so many enemies on screen, dead or alive.
constexpr int kCrowd = 3;
// For an impact that an ordinary strike sets off.
constexpr int kStrikeImpactFactor = 3;

}  // namespace

PartnerGorm::PartnerGorm(const std::shared_ptr<engine::Node>& layer, float scale)
    : MeleePartner(layer, PartnerId::Gorm, scale, kAttributes) {}

void PartnerGorm::onAttackEvent() {
    if (strikeFlag) return;
    strikeFlag = true;
    Globe::playEffect(Sound::Partner6Skill);
    bulletAttack();
}

void PartnerGorm::bulletAttack() {
    // The rounding comes before the factor: damage 10.5 becomes 11, and a strike deals 33.
    const int factor = currentAction == PartnerAction::Skill ? 1 : kStrikeImpactFactor;
    Bullet::fire(ownerLayer.lock(), {.kind = BulletKind::Impact,
                                     .damage = factor * roundedDamage(),
                                     .muzzle = muzzlePoint(),
                                     .target = lockTarget,
                                     .angle = impactAngle + engine::Pi});
}

void PartnerGorm::onActionComplete(PartnerAction action) {
    if (action == PartnerAction::Skill && skillStep == SkillStep::Effect) skillStep = SkillStep::Exit;
}

bool PartnerGorm::isSkillCalledFor(const Player& /*hero*/) const {
    const auto isOnScreen = [](const auto& enemy) { return enemy->parent() != nullptr; };
    // Three enemies are not enough; the skill needs a fourth.
    return inPlay(lockTarget) && std::ranges::count_if(BattleState::enemyVector, isOnScreen) > kCrowd;
}

void PartnerGorm::initSkill(Player& hero) {
    Globe::playEffect(Sound::PartnerSkillStart);
    // The target is not tested here: skillTrigger() calls this only after isSkillCalledFor() has
    // found it in play.
    impactAngle = (lockTarget.lock()->position() - position()).angle();
    updateDirection(impactAngle);
    setAction(PartnerAction::Idle, true);
    hero.setAction(HeroAction::Idle, true);
}

void PartnerGorm::advanceSkill(Player& /*hero*/) {
    switch (skillStep) {
        case SkillStep::Entrance:
            if (!skillIcon.hasPlayed(SkillIconPhase::Appear)) break;
            skillIcon.play(SkillIconPhase::Hold);
            // Play goes on from here while the icon still shows. The later call from
            // endSkillSteps() then finds nothing held and returns.
            onPartnerSkillEnd();
            skillStep = SkillStep::Act;
            break;
        case SkillStep::Act:
            if (!skillIcon.hasPlayed(SkillIconPhase::Hold)) break;
            skillIcon.play(SkillIconPhase::Finish);
            skillStep = SkillStep::Effect;
            break;
        // Asked for every frame, but setAction() ignores the repeats, so the animation plays once.
        case SkillStep::Effect: setAction(PartnerAction::Skill, false); break;
        default:
            endSkillSteps();
            // Also clears strikeFlag through clearSkill(), which allows the next impact.
            endSkill();
            break;
    }
}
