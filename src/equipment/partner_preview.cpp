/*
 * Alternates a partner's figure between running and its skill, switching by a count of frames.
 * show() builds the figure and an empty group for effects, and startPhase() is the one place where
 * a phase begins: it clears what the last one left, plays the matching animation and, for the
 * skill, starts the effect. Some effects start with the phase, while others wait for an "attack"
 * event from the figure's animation. show() must come before anything that starts a phase or
 * counts effects, as both pointers are null until then.
 */
#include "equipment/partner_preview.h"

#include <map>
#include <utility>
#include <vector>

#include "characters/partner.h"
#include "engine/actions/actions.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

constexpr const char* SKILL_STEM = "gameScene/effect/partner/skill/partner_skill_";
constexpr Vec2 STANDING_PLACE{0, -50};
constexpr Vec2 SHIELD_PLACE{0, 18};
constexpr Vec2 WOOL_BALL_PLACE{110, -75};
constexpr float WOOL_BALL_SCALE = 0.5f;
constexpr int MISSILE_COUNT = 3;
constexpr float MISSILE_FLIGHT_TIME = 1;

// The effects that are one skeleton going through its animations.
const std::map<PartnerId, std::vector<const char*>> showSkillName = {
    {PartnerId::Tevo,
     {"partner_skill_1_1_feed", "partner_skill_1_2_get", "partner_skill_1_3_immortal", "partner_skill_1_4_disappear"}},
    {PartnerId::Doro, {"partner_skill_4_1_wollball1", "partner_skill_4_2_wollball2", "partner_skill_4_3_baozha"}},
    {PartnerId::Gorm, {"partner_skill_6_1impact", "partner_skill_6_2impact", "partner_skill_6_4impact"}},
};

// A missile has landed: it explodes, and goes when its smoke has cleared.
void restartSkillPreview(Skeleton& missile) {
    missile.play("partner_skill_2baozha", true);
    const auto smoke = missile.add(skeleton(concat(SKILL_STEM, "5_yan")));
    smoke->play("partner_skill_1yan", false);
    // The smoke is a child of the missile, so this one removal clears both.
    smoke->onComplete([&missile](int, const std::string&) { missile.removeFromParent(); });
}

}  // namespace

void PartnerPreview::show(PartnerId newPartner) {
    partner = newPartner;
    previewClip->removeAllChildren();
    figure =
        previewClip->add(skeleton(concat("gameScene/partner/partner_", toInt(partner), "_1"), Figure::kBattleScale),
                         {.at = STANDING_PLACE});
    // Effects get a group of their own, so that a phase can clear them without touching the
    // figure.
    effects = previewClip->add(group());
    startPhase(Phase::Run);
}

void PartnerPreview::tick() {
    // Frames are not counted while the frame is closed. The count is raised before the comparison,
    // so the 90th tick changes the phase.
    if (!isOpen() || ++frameCounter < PHASE_FRAMES) return;
    startPhase(previewPhase == Phase::Run ? Phase::Skill : Phase::Run);
}

void PartnerPreview::startPhase(Phase next) {
    // Set first, because showAniName() reads it to choose the animation.
    previewPhase = next;
    frameCounter = 0;
    effects->removeAllChildren();
    // Drops the handler of the previous skill, so that no event in the new phase can set off its
    // effect. This has to precede startSkill(), which may install another.
    figure->onEvent({});
    figure->play(showAniName(), true);
    if (next == Phase::Skill) startSkill();
}

std::string PartnerPreview::showAniName() const {
    constexpr int frontView = 0;
    return Partner::animationNameData(partner, frontView,
                                      previewPhase == Phase::Run ? PartnerAction::Run : PartnerAction::Skill);
}

void PartnerPreview::startSkill() {
    switch (partner) {
        case PartnerId::Tevo: playEffect(SHIELD_PLACE); break;
        case PartnerId::Doro: playEffect(WOOL_BALL_PLACE)->setScale(WOOL_BALL_SCALE); break;
        case PartnerId::Tikk: onFirstAttack(&PartnerPreview::previewMissileSkill); break;
        case PartnerId::Gorm: onFirstAttack(&PartnerPreview::onPreviewAttackEvent); break;
        // Other partners show only their skill animation, without an extra effect.
        default: break;
    }
}

void PartnerPreview::onFirstAttack(void (PartnerPreview::*effect)()) {
    attackEventSeen = false;
    figure->onEvent([this, effect](int, const AnimationEvent& event) {
        // The name is tested first, so other events leave the flag alone. The exchange lets the
        // first attack through and blocks later ones until the next skill phase resets the flag.
        if (event.name == "attack" && !std::exchange(attackEventSeen, true)) (this->*effect)();
    });
}

SkeletonPtr PartnerPreview::addEffect(Vec2 place) {
    return effects->add(skeleton(concat(SKILL_STEM, toInt(partner))), {.at = place});
}

SkeletonPtr PartnerPreview::playEffect(Vec2 place) {
    auto effect = addEffect(place);
    // The list is looked up with at(), so a partner without an entry must not come here; Tikk's
    // missiles use addEffect() instead.
    for (const char* animation : showSkillName.at(partner)) effect->queue(animation, false);
    return effect;
}

void PartnerPreview::onPreviewAttackEvent() {
    constexpr float downward = 90;
    playEffect(STANDING_PLACE)->setRotation(downward);
}

void PartnerPreview::previewMissileSkill() {
    for (int index = 0; index < MISSILE_COUNT; ++index) {
        // Sides -1, 0 and 1 fan the missiles out: they start at x -50, 0 and 50, turned by 150, 90
        // and 30 degrees, and land at x -110, 0 and 110, while y goes from -60 to -95.
        const int side = index - 1;
        const auto missile = addEffect(STANDING_PLACE + Vec2{50 * side, -10});
        missile->setRotation(static_cast<float>(90 - 60 * side));
        missile->play("partner_skill_1daodan", true);
        // The missile runs this action itself, so a plain reference is enough; a shared pointer
        // held here would make the missile own itself.
        missile->run(sequence(moveTo(MISSILE_FLIGHT_TIME, STANDING_PLACE + Vec2{110 * side, -45}),
                              call([&rocket = *missile] { restartSkillPreview(rocket); })));
    }
}
