/*
 * Plays a skill's impact in three animations and hurts each target once while it lasts. loadRes
 * starts the opening animation; Second and Third are entered by calls to setStage, and the end of
 * the third animation finishes the effect. Hits are remembered in isSkillHit on the targets, not
 * in the effect, so Finished has to clear those marks for the next skill.
 */
#include "world/effect.h"

#include <utility>

#include "foundation/enum_util.h"
#include "world/animation_object.h"
#include "world/battle_state.h"
#include "world/enemy.h"
#include "world/skeletons.h"

namespace {

// Both starts the third stage and is recognised at its end, so the two uses must agree.
constexpr std::string_view kLastAnimation = "partner_skill_6_3impact";

}  // namespace

std::shared_ptr<Effect> Effect::create(const std::shared_ptr<engine::Node>& layer) {
    auto effect = std::make_shared<Effect>(layer);
    effect->createBody();
    effect->setName(std::string(ContactNodeName::Effect));
    effect->setTag(0);
    effect->attach();
    return effect;
}

void Effect::loadRes(int damage) {
    // Only stored here; the attack methods use the damage passed to them.
    skillDamage = damage;
    mainSkeleton = add(loadSkeleton(kSkillFolder, "partner_skill_6"), {.z = 1});
    mainSkeleton->onComplete([this](int, const std::string& animation) {
        if (animation == kLastAnimation) setStage(EffectStage::Finished);
    });
    setStage(EffectStage::Opening);
}

void Effect::setContent(const MapContent& content) {
    storeStandingContent(content);
    createDrawRect("Effect", {});
}

engine::Rect Effect::getRect() const {
    return rectStandingHere();
}

void Effect::updatePosition() {
    // A finished effect is no longer culled, so it cannot be brought back into view.
    if (getStage() != EffectStage::Finished) cullToScreen();
}

void Effect::update(float /*dt*/) {
    // Tried again on each update until the attack box exists, after which nothing more is added.
    if (!hasHitBox(kAttackBoxTag)) addHitBox(*mainSkeleton, {"skill6gongjikuang", "attack1gongjikuang"}, kAttackBoxTag);
}

void Effect::setStage(EffectStage next) {
    stage = toInt(next);
    switch (next) {
        case EffectStage::Opening: replay(*mainSkeleton, "partner_skill_6_1impact", false); break;
        case EffectStage::Second: replay(*mainSkeleton, "partner_skill_6_2impact", false); break;
        case EffectStage::Third: replay(*mainSkeleton, kLastAnimation, false); break;
        // Without this, targets hit by this effect would be immune to the next one.
        case EffectStage::Finished: resetSkillHurt(); break;
    }
}

void Effect::attackEnemy(Enemy& enemy, int damage) {
    // exchange marks the enemy and returns the old mark in one step, so lasting contact costs it
    // damage once.
    if (!std::exchange(enemy.isSkillHit, true)) enemy.updateHp(damage);
}

void Effect::attackAnimationObject(AnimationObject& scenery, int damage) {
    // Leaves before the flinch, so scenery shakes once per skill.
    if (std::exchange(scenery.isSkillHit, true)) return;
    scenery.flinch();
    scenery.updateHp(damage);
}

void Effect::resetSkillHurt() {
    const auto reset = [](const auto& list) {
        for (const auto& object : list) {
            // Objects that are inactive or off the scene keep their mark.
            if (object->isActive && object->parent()) object->isSkillHit = false;
        }
    };
    reset(BattleState::enemyVector);
    reset(BattleState::animationObjectVector);
}
