/*
 * Plays Doro's skill as a chain of steps, each waiting for an animation or a movement to finish.
 * windBall() creates the ball, dropBall() lets it fall, burstBall() deals the damage, and the ball
 * goes when the icon has left. The ball must exist from `Act` on, since the later steps ask it for
 * its state.
 */
#include "characters/partner_doro.h"

#include "characters/effect_nodes.h"
#include "characters/player.h"
#include "engine/actions/actions.h"
#include "foundation/globe.h"
#include "world/enemy.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

constexpr PartnerAttributes kAttributes{.attackRange = 400, .fireInterval = 1, .skillChargeSeconds = 60};
constexpr const char* kWinding = "partner_skill_4_1_wollball1";
constexpr const char* kRolling = "partner_skill_4_2_wollball2";
constexpr const char* kBursting = "partner_skill_4_3_baozha";
constexpr float kBallScale = 0.5f;
constexpr float kFallSeconds = 1;
constexpr float kBlastRadius = 150;
constexpr float kBlastFactor = 5;

}  // namespace

PartnerDoro::PartnerDoro(const std::shared_ptr<Node>& layer, float scale)
    : ShooterPartner(layer, PartnerId::Doro, scale, kAttributes, {.bullet = BulletKind::WoolBall, .loopsShot = true}) {}

bool PartnerDoro::isSkillCalledFor(const Player& /*hero*/) const {
    const auto target = inPlay(lockTarget);
    return isShooting && target && target->parent();
}

void PartnerDoro::initSkill(Player& hero) {
    Globe::playEffect(Sound::PartnerSkillStart);
    shieldHero(hero);
    hero.setAction(HeroAction::Idle, true);
    standInFront();
}

void PartnerDoro::advanceSkill(Player& /*hero*/) {
    switch (skillStep) {
        case SkillStep::Entrance:
            if (skillIcon.hasPlayed(SkillIconPhase::Appear)) windBall();
            break;
        case SkillStep::Act:
            // Both the ball's animations and the icon's must be over, whichever takes longer.
            if (!woolBall->isPlaying() && skillIcon.hasPlayed(SkillIconPhase::Hold)) dropBall();
            break;
        case SkillStep::Effect:
            if (!woolBall->hasActions()) burstBall();
            break;
        default:
            if (leaveAfterIcon()) discardNode(woolBall);
            break;
    }
}

void PartnerDoro::windBall() {
    Globe::playEffect(Sound::Partner4Skill);
    skillIcon.play(SkillIconPhase::Hold);
    playSkillPose();

    const auto layer = ownerLayer.lock();
    // The ball hangs on the layer, so the layer's own shift is taken off: with the layer at x
    // -300, the screen's centre lies 300 further right on it.
    const Vec2 screenCentre = Vec2{kScreenWidth, kScreenHeight} / 2 - layer->position();
    woolBall =
        layer->add(loadSkeleton(kSkillFolder, "partner_skill_4", kBallScale), {.z = kSkillEffectZ, .at = screenCentre});
    // The callback belongs to the ball, so a shared pointer in it would keep the ball alive
    // through itself.
    woolBall->onComplete([ball = woolBall.get()](int, const std::string& animation) {
        if (animation != kBursting) ball->play(animation == kWinding ? kRolling : kBursting, false);
    });
    woolBall->play(kWinding, false);
    skillStep = SkillStep::Act;
}

void PartnerDoro::dropBall() {
    skillStep = SkillStep::Effect;
    const auto target = inPlay(lockTarget);
    if (!target) {
        woolBall->setPosition({});
        // With the target gone, the delay stands in for the fall. Without an action to wait for,
        // `Effect` would burst the ball in the next frame.
        woolBall->run(delay(kFallSeconds));
        return;
    }
    woolBall->setPosition(target->position() + Vec2{0, kScreenHeight});
    woolBall->play(kRolling, true);
    woolBall->run(sineIn(moveTo(kFallSeconds, target->position())));
}

void PartnerDoro::burstBall() {
    woolBall->play(kBursting, false);
    if (const auto target = inPlay(lockTarget)) {
        // Measured from where the target is now, not from the landing point fixed in dropBall().
        blastEnemies(kBlastFactor, [&](Vec2 place) { return distance(place, target->position()) < kBlastRadius; });
    }
    startIconExit();
}

void PartnerDoro::clearSkill() {
    discardNode(woolBall);
}
