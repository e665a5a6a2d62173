#include "characters/partner_tevo.h"

#include <utility>

#include "characters/effect_nodes.h"
#include "characters/player.h"
#include "engine/actions/actions.h"
#include "foundation/globe.h"
#include "world/skeletons.h"

namespace {

constexpr PartnerAttributes kAttributes{.attackRange = 400, .fireInterval = 0.8f, .skillChargeSeconds = 120};
constexpr const char* kFeed = "partner_skill_1";
constexpr int kAuraFrames = framesOf(30);
constexpr float kThrowSeconds = 0.5f;
constexpr float kThrowHeight = 100;

}  // namespace

PartnerTevo::PartnerTevo(const std::shared_ptr<engine::Node>& layer, float scale)
    : ShooterPartner(layer, PartnerId::Tevo, scale, kAttributes, {.bullet = BulletKind::Pie, .loopsShot = true}) {}

bool PartnerTevo::isSkillCalledFor(const Player& hero) const {
    return hero.inBattleZone && !isInvulnerable;
}

void PartnerTevo::initSkill(Player& hero) {
    Globe::playEffect(Sound::PartnerSkillStart);
    skillIcon.setName("tevoIcon");
    shieldHero(hero);
    hero.changeDirection(Direction::Down);
    standInFront();
}

void PartnerTevo::advanceSkill(Player& hero) {
    switch (skillStep) {
        case SkillStep::Entrance:
            if (skillIcon.hasArrived()) throwFood(hero);
            break;
        case SkillStep::Act:
            if (feedSkeleton->hasActions()) break;
            feedSkeleton->play("partner_skill_1_2_get", false);
            hero.cheer();
            skillStep = SkillStep::Effect;
            break;
        case SkillStep::Effect:
            if (!feedSkeleton->isPlaying()) raiseAura(hero);
            break;
        default: leaveAfterIcon(Sound::Partner1Skill1); break;
    }
}

void PartnerTevo::throwFood(const Player& hero) {
    skillIcon.play(SkillIconPhase::Hold);
    playSkillPose();
    feedSkeleton = ownerLayer.lock()->add(loadSkeleton(kSkillFolder, kFeed), {.z = kSkillEffectZ, .at = position()});
    feedSkeleton->setName("tevoSkill");
    feedSkeleton->play("partner_skill_1_1_feed", true);
    feedSkeleton->run(engine::jumpTo(kThrowSeconds, hero.position(), kThrowHeight, 1));
    skillStep = SkillStep::Act;
}

void PartnerTevo::raiseAura(Player& hero) {
    Globe::playEffect(Sound::Partner1Skill2);
    discardNode(feedSkeleton);
    feedSkeleton = hero.add(loadSkeleton(kSkillFolder, kFeed), {.z = kSkillEffectZ, .at = {0, hero.upperBodyHeight}});
    feedSkeleton->play("partner_skill_1_3_immortal", true);
    startIconExit();
}

// Called only while the skill runs, so the aura counts its own frames alone. The baker is also untouchable for a
// moment after each hit he takes; counting those moments would cut the next aura short.
void PartnerTevo::updateSkillInfo(Player& hero) {
    // Neither a blink nor another protection that ends meanwhile takes the aura's away.
    shieldHero(hero);
    const bool hasRunOut = ++skillTimer == kAuraFrames;
    if (hasRunOut) skillTimer = 0;
    // The chili takes over the hero's protection; the next feed counts on from here.
    if (!hasRunOut && !hero.isPowered) return;
    fadeAura();
    endSkill();
}

void PartnerTevo::fadeAura() {
    const auto aura = std::exchange(feedSkeleton, nullptr);
    aura->play("partner_skill_1_4_disappear", false);
    aura->onComplete([fading = aura.get()](int, const std::string&) { fading->removeFromParent(); });
}

void PartnerTevo::clearSkill() {
    discardNode(feedSkeleton);
}
