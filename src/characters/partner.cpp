/*
 * Runs a partner's body in battle: its walk to the formation slot, its lock on an enemy, its hits
 * and its death. Each frame update() lets the subclass's steer() choose a velocity, corrects it
 * against obstacles, takes the step, and hands a living target to the subclass's updateAttack().
 * Animations report back through onBodyAnimationComplete(), which ends the hurt state and finishes
 * a death. Those reports are matched against currentAction, so battle actions go through
 * setAction(). loadRes() has to come first, since it loads the skeletons that everything else
 * plays on.
 */
#include "characters/partner.h"

#include <cmath>

#include "characters/player.h"
#include "data/data_manager.h"
#include "foundation/globe.h"
#include "world/animation_object.h"
#include "world/battle_state.h"
#include "world/enemy.h"
#include "world/skeletons.h"

using engine::Vec2;

namespace {

// Indexed by PartnerAction, so the order must match the enum. `None` is -1 and has no name: at()
// throws for it.
constexpr std::array kActionNames = {"idle",      "run",       "shot", "run_shot", "hurt_idle",
                                     "hurt_move", "hurt_shot", "dead", "skill",    "victory"};

// A partner this near its slot stands still.
constexpr float kArrivalRadius = 20;

// Cuts off the fraction: with currentFrame at 60, 1.5 seconds give 90 frames and 0.01 seconds give
// 0.
int wholeFrames(float seconds) {
    return static_cast<int>(seconds * Globe::currentFrame);
}

bool isFightInterrupted() {
    const BattleStage now = BattleState::stage;
    return now == BattleStage::Cutscene || now == BattleStage::ChestOpening || now == BattleStage::TutorialPicture ||
           now == BattleStage::Result;
}

}  // namespace

// View and action count from 0 in the code but from 1 in the name: `Dead` is 7, so partner 4 in
// view 0 gives "partner_4_1_8_dead".
std::string Partner::animationNameData(PartnerId id, int view, PartnerAction action) {
    return "partner_" + std::to_string(toInt(id)) + "_" + std::to_string(view + 1) + "_" +
           std::to_string(toInt(action) + 1) + "_" + kActionNames.at(toInt(action));
}

Partner::Partner(const std::shared_ptr<engine::Node>& layer, PartnerId id, float scale,
                 const PartnerAttributes& attributes)
    : Figure(layer, scale),
      partnerId(id),
      parAtt(attributes),
      fireIntervalFrames(wholeFrames(attributes.fireInterval)) {}

void Partner::loadRes() {
    loadViews(kPartnerFolder, "partner_" + std::to_string(toInt(partnerId)), skeletonScale);
    for (int view = 0; view < kViewCount; ++view) {
        bodySkeletons[view]->onComplete(
            [this, view](int, const std::string& animation) { onBodyAnimationComplete(view, animation); });
        // The views play an action together and each sends its own event. Only the visible one may
        // count, or a single blow would land once per view.
        bodySkeletons[view]->onEvent([this, view](int, const engine::AnimationEvent& event) {
            if (view == skeletonIndex && event.name == "attack" && isAlive()) onAttackEvent();
        });
    }
    setAction(PartnerAction::Idle, true);
    setStage(PartnerStage::Standing);
    initPartnerInfo();
}

void Partner::initPartnerInfo() {
    const PartnerLevelRow& row = DataManager::partnerAtt.at(partnerIndex(partnerId));
    level = DataManager::partnerLv.at(partnerIndex(partnerId));
    hp = maxHp = static_cast<int>(row.hp);
    damage = row.power;
    // The charge starts full, so the first skill need not wait.
    skillCharge = skillChargeMax = wholeFrames(parAtt.skillChargeSeconds);
}

void Partner::setContent(float x, float y, float width, float height, int contentState) {
    // Until updateFollowPoint() assigns a slot, the partner's goal is the place where it was put.
    followPoint = {x, y};
    setName(std::string(ContactNodeName::Partner));
    setTag(toInt(partnerId));
    placeFigure(
        {.x = x, .y = y, .width = width * skeletonScale, .height = height * skeletonScale, .state = contentState});
    attach();
}

void Partner::update(float /*dt*/) {
    protectHurting();
    if (!isSkillRunning || fightsDuringSkill()) {
        updatePosition();
        updateFollow(velocity);
        const auto target = getLockTarget();
        isShooting = target != nullptr;
        if (!target) {
            // A dead target that is still in play gets neither branch: no attack, but no
            // onNoTarget() either.
            onNoTarget();
        } else if (target->isAlive()) {
            updateAttack(*target);
        }
    }
    // Outside the branch above, because a partner that stands still for its skill must still take
    // the skill's steps.
    updateSkill();
    createPhysicsBody();
}

// Damage keeps its fraction until here: 10.5 with factor 5 is 52.5 and deals 53.
int Partner::roundedDamage(float factor) const {
    return static_cast<int>(std::ceil(damage * factor));
}

bool Partner::isDrawnInAllViews(PartnerAction action) const {
    if (action == PartnerAction::Skill) return aimsSkill();
    return action < PartnerAction::Dead;
}

// Asking for the present action changes nothing, not even its loop flag, so callers may ask every
// frame without restarting the animation.
void Partner::setAction(PartnerAction action, bool loop) {
    if (action == currentAction) return;
    // For a front-view action the other views keep their old animation, so die() and
    // standInFront() turn the partner to `Down` first.
    const int views = isDrawnInAllViews(action) ? kViewCount : 1;
    for (int view = 0; view < views; ++view)
        bodySkeletons[view]->play(animationNameData(partnerId, view, action), loop);
    if (action != PartnerAction::Idle && action != PartnerAction::Dead) clearHitBoxes();
    currentAction = action;
    isActionComplete = false;
}

void Partner::onBodyAnimationComplete(int view, const std::string& animation) {
    // Drops reports from an animation that is no longer the current action, such as a skill pose
    // played past setAction().
    if (animation != animationNameData(partnerId, view, currentAction)) return;
    isActionComplete = true;
    switch (currentAction) {
        case PartnerAction::HurtIdle:
        case PartnerAction::HurtMove:
        case PartnerAction::HurtShot: isHurt = false; break;
        case PartnerAction::Dead:
            isDeathFinished = true;
            setStage(PartnerStage::Dead);
            break;
        default: break;
    }
    // The hook may start another action. The test below reads currentAction afresh and so judges
    // the new one.
    onActionComplete(currentAction);
    // Nobody updates a partner meanwhile, and it would run on the spot or throw without end.
    if (isFightInterrupted() && currentAction < PartnerAction::Dead) setAction(PartnerAction::Idle, true);
}

void Partner::playOwnSound(Sound firstPartnersSound) const {
    // Relies on the partners' sounds standing in a row in the enum, in the order of
    // partnerIndex().
    Globe::playEffect(firstPartnersSound + partnerIndex(partnerId));
}

// The slot must be known before steer() may head for it, and obstacles come last because they
// correct the velocity that steer() has set.
void Partner::updatePosition() {
    getRects();
    updateFollowPoint();
    steer();
    stopAtObstacles();
}

// The second partner moves up when the first has died.
void Partner::updateFollowPoint() {
    const auto [first, second] = DataManager::partnerIdInGame;
    // A partner that is neither of the two keeps its present goal.
    if (partnerId != first && partnerId != second) return;
    followPoint = BattleState::player->partnerSlotPoint(partnerId == first || BattleState::partnerDeath[0] ? 0 : 1);
}

void Partner::stopAtObstacles() {
    Mover mover = moverFor(velocity);
    const auto stopAt = [&](const engine::Rect& obstacle) {
        if (obstacle.intersects(mover.feet)) mover.stopAt(obstacle);
    };

    if (!isDashing()) mover.stopAtWalls();
    // Scenery stops even a dash; only doors and inactive pieces let the partner through.
    for (const auto& scenery : BattleState::animationObjectVector) {
        if (scenery->isActive && scenery->sceneryKind != SceneryKind::Door) stopAt(scenery->getRect());
    }
    for (const auto& enemy : BattleState::enemyVector) {
        if (enemy->isActive && !isDashing()) stopAt(enemy->getRects()[kFeet]);
    }
    // The mover works on its own copies. update() adds the velocity afterwards, so both must be
    // written back for the obstacles to count.
    setPosition(mover.position);
    velocity = mover.velocity;
}

// The partner turns to its goal even when it is near enough to stand. From 25 pixels away it walks
// 8, and at 17 it stops; without the radius it would overshoot the point and tremble around it.
void Partner::follow() {
    headFor(followPoint);
    if (isAtFollowPoint()) {
        velocity = {};
        updateIdle();
    } else {
        updateMove();
    }
}

bool Partner::isAtFollowPoint() const {
    return distance(position(), followPoint) < kArrivalRadius;
}

void Partner::headFor(Vec2 point) {
    const float angle = (point - position()).angle();
    velocity = Vec2::fromAngle(angle) * kWalkSpeed;
    updateDirection(angle);
}

void Partner::updateDirection(float radians) {
    changeDirection(directionOfAngle(radians * kDegreesPerRadian));
}

void Partner::faceAwayFrom(Vec2 offset) {
    // The offset points from the target to the partner, so the opposite direction looks at the
    // target.
    changeDirection(opposite(directionOfAngle(offset.angle() * kDegreesPerRadian)));
}

void Partner::updateMove() {
    playGait(true);
    setStage(PartnerStage::Walking);
}

void Partner::updateIdle() {
    playGait(false);
    setStage(PartnerStage::Standing);
}

// A hurt gait loops only until its first pass ends and clears isHurt; the next call then returns
// to the plain one.
void Partner::playGait(bool walking) {
    if (isHurt) {
        setAction(walking ? PartnerAction::HurtMove : PartnerAction::HurtIdle, true);
    } else {
        setAction(walking ? PartnerAction::Run : PartnerAction::Idle, true);
    }
}

// A target is kept, even a dead one, until it is out of range or out of the battle.
std::shared_ptr<Enemy> Partner::getLockTarget() {
    const auto rangeTo = [this](const Enemy& enemy) { return distance(position(), enemy.position()); };
    if (auto target = inPlay(lockTarget)) {
        if (rangeTo(*target) <= lockRange()) return target;
        lockTarget.reset();
        // No new search in this frame, so onNoTarget() runs at least once between two targets.
        return nullptr;
    }
    lockTarget.reset();
    if (!looksForTargets()) return nullptr;
    for (const auto& enemy : BattleState::enemyVector) {
        // Takes the first fit in list order, not the nearest. A new target must be closer than the
        // range, while a locked one is kept at exactly that distance.
        if (!enemy->isFighting() || enemy->isOnLauncher || rangeTo(*enemy) >= lockRange()) continue;
        lockTarget = enemy;
        return enemy;
    }
    return nullptr;
}

void Partner::protectHurting() {
    // Read before the update, which may end the protection. Without protection the flash is
    // switched off, whatever isFlashFrame() says.
    const bool wasProtected = protection.isRunning();
    protection.update(isInvulnerable);
    showHurtFlash(wasProtected && protection.isFlashFrame());
}

void Partner::updateHp(int hitDamage) {
    hp -= hitDamage;
    // A hit of 5 on 5 hp kills, and so does one of 9: die() sets the negative rest to 0.
    if (hp < 1) {
        die();
        return;
    }
    isHurt = true;
    protection.start();
}

void Partner::die() {
    hp = 0;
    isHurt = false;
    playOwnSound(Sound::Partner1Dead);
    if (partnerStage >= PartnerStage::Dying) return;

    // updateSkill() returns at once for a partner without hp, so a skill left running here would
    // never release the battle or the hero.
    abortSkill();
    setStage(PartnerStage::Dying);
    showHurtFlash(false);
    changeDirection(Direction::Down);
    setAction(PartnerAction::Dead, false);
}
