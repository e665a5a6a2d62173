/*
 * Heals a hero whose hit points have dropped below a share of the full amount. sendHearts launches
 * the whole volley with staggered delays and fixes what a heart heals; advanceSkill then hands the
 * hearts over in launch order as their flights end. The vector of hearts and the count of those
 * delivered tie the two together.
 */
#include "characters/partner_velna.h"

#include <cmath>

#include "characters/effect_nodes.h"
#include "characters/player.h"
#include "engine/actions/actions.h"
#include "foundation/globe.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

constexpr PartnerAttributes kAttributes{.attackRange = 400, .fireInterval = 0.6f, .skillChargeSeconds = 120};
// Of the hero's full hit points.
constexpr double kBadlyHurtShare = 0.6;
constexpr int kHeartCount = 5;
constexpr float kSecondsBetweenHearts = 0.39f;
constexpr float kLegSeconds = 0.25f;

// A flight in four legs that swings to the right of the straight line and then to its left.
ActionPtr curveS(Vec2 from, Vec2 to) {
    // Grid points are measured in these two vectors, both a quarter of the distance long. From (0,
    // 0) to (400, 0) they are (100, 0) and (0, -100), so grid point (1, 1) lies at (100, -100) and
    // (3, -1) at (300, 100).
    const Vec2 along = (to - from) / 4;
    const Vec2 across{along.y, -along.x};
    const auto place = [&](Vec2 grid) { return from + along * grid.x + across * grid.y; };
    const auto leg = [&](Vec2 control1, Vec2 control2, Vec2 end) {
        return bezierTo(kLegSeconds, {place(control1), place(control2), place(end)});
    };
    // The control points on either side of a joint lie in line with it, such as (0.5, 1), (1, 1)
    // and (1.5, 1), which keeps the curve free of kinks.
    auto path = sequence(together(leg({0, 0.5}, {0.5, 1}, {1, 1}), fadeIn(0.3f)),  //
                         leg({1.5, 1}, {2, 0.5}, {2, 0}),                          //
                         leg({2, -0.5}, {2.5, -1}, {3, -1}),                       //
                         leg({3.5, -1}, {4, -0.5}, {4, 0}),                        //
                         fadeOut(0.1f));
    return together(std::move(path), scaleTo(0.85f, 1));
}

}  // namespace

PartnerVelna::PartnerVelna(const std::shared_ptr<Node>& layer, float scale)
    : ShooterPartner(layer, PartnerId::Velna, scale, kAttributes, {.bullet = BulletKind::Bubble, .loopsShot = false}) {}

bool PartnerVelna::isSkillCalledFor(const Player& hero) const {
    return hero.hp < static_cast<int>(kBadlyHurtShare * hero.maxHp);
}

void PartnerVelna::initSkill(Player& hero) {
    Globe::playEffect(Sound::PartnerSkillStart);
    shieldHero(hero);
    standInFront();
    hero.changeDirection(Direction::Down);
    hero.setAction(HeroAction::Idle, true);
}

void PartnerVelna::advanceSkill(Player& hero) {
    switch (skillStep) {
        case SkillStep::Entrance:
            if (skillIcon.hasPlayed(SkillIconPhase::Appear)) sendHearts(hero);
            break;
        case SkillStep::Act:
            // Tested first, because after the fifth heart the index below would lie past the end
            // of the vector.
            if (heartsDelivered == kHeartCount) {
                discardNode(healGlow);
                skillStep = SkillStep::Effect;
            } else if (skillIcon.hasPlayed(SkillIconPhase::Hold) && !hearts[heartsDelivered]->hasActions()) {
                deliverHeart(hero);
            }
            break;
        case SkillStep::Effect: startIconExit(); break;
        default: leaveAfterIcon(Sound::Partner3Skill1); break;
    }
}

void PartnerVelna::sendHearts(const Player& hero) {
    skillIcon.play(SkillIconPhase::Hold);
    playSkillPose();
    for (int i = 0; i < kHeartCount; ++i) {
        const auto heart = ownerLayer.lock()->add(loadSkeleton(kSkillFolder, "partner_skill_3"),
                                                  {.z = kSkillEffectZ - i, .at = position(), .scale = 0, .opacity = 0});
        heart->setCascadeOpacity(true);
        heart->play("partner_skill_3_1_heart", true);
        // The target is fixed at launch. Until its delay is over a heart stays unseen, at scale
        // and opacity 0.
        heart->run(sequence(delay(static_cast<float>(i) * kSecondsBetweenHearts),
                            curveS(position(), hero.position() + Vec2{0, hero.upperBodyHeight})));
        hearts.push_back(heart);
    }
    heartTrail = hearts.front()->add(endlessParticles(kSkillFolder, "partner_skill_3_heart_weiba.plist"), {.z = 1001});
    // Rounded up so that five hearts make up the whole loss: 101 missing points give 21 a heart,
    // 105 in all, and addHp cuts off the excess.
    healPerHeart = static_cast<int>(std::ceil(static_cast<float>(hero.maxHp - hero.hp) / kHeartCount));
    heartsDelivered = 0;
    skillStep = SkillStep::Act;
}

void PartnerVelna::deliverHeart(Player& hero) {
    if (heartsDelivered == 0) {
        hero.cheer();
        healGlow = hero.add(endlessParticles(kSkillFolder, "partner_skill_3_get.plist"), {.z = 100});
        discardNode(heartTrail);
    }
    hero.addHp(healPerHeart);
    Globe::playEffect(Sound::Partner3Skill2);
    ++heartsDelivered;
}

void PartnerVelna::clearSkill() {
    discardNode(heartTrail);
    discardNode(healGlow);
    for (const auto& heart : hearts) heart->removeFromParent();
    // sendHearts appends and delivery counts from index 0, so hearts left here would be taken for
    // those of the next volley.
    hearts.clear();
}
