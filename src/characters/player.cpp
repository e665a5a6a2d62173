/*
 * Runs the hero's body: his stage, the action his skeletons play, his facing, his costume and the
 * places of his partners. The stage decides what may still happen, since victory and death are
 * final and block later turns and other actions. update works through a frame in a fixed order,
 * refreshing his figures and protection even while an item's show holds back the rest. Completed
 * animations report back through onBodyComplete, which ends the hurt state and, after the last
 * action, lets the result stage go on.
 */
#include "characters/player.h"

#include "data/data_manager.h"
#include "foundation/globe.h"
#include "foundation/scene_utils.h"
#include "world/battle_state.h"
#include "world/bullet.h"
#include "world/skeletons.h"

using engine::Vec2;

namespace {

// Indexed by the value of HeroAction from Idle = 0, so the order of both lists must stay the same.
constexpr std::array kActionNames = {"idle",        "run",       "shot", "run_shot",      "hurt_idle",
                                     "hurt_move",   "hurt_shot", "dead", "useitem_start", "useitem_progress",
                                     "useitem_end", "victory"};

// The hero is wider than his picture, so that he keeps clear of walls.
constexpr float kExtraWidth = 50;
constexpr int kHeroMapId = 1;

// Accessories up to this one go round the neck, the others on the face.
constexpr int kLastScarfId = 304;

using SlotOffsets = std::array<Vec2, 2>;

// Where the two partners belong: beside a standing hero, in a line behind a walking one.
struct Formation {
    SlotOffsets standing;
    SlotOffsets walking;
    // Applies in the stages other than Idle and Move: before the first of them, during an item,
    // and after victory or death.
    SlotOffsets otherwise;
};

// clang-format off
constexpr std::array<Formation, kDirectionCount> kFormations = {{
    {{{{-100,  80}, { 100,   80}}}, {{{  0,  80}, {   0,  160}}}, {{{-100,  80}, { 100,  200}}}},  // down
    {{{{-140,  10}, { -80,   80}}}, {{{-40,  10}, {-180,  100}}}, {{{-140,  10}, { -80,   80}}}},  // down-right
    {{{{-100, -80}, {-100,   60}}}, {{{-80,   0}, {-200,    0}}}, {{{-100, -80}, {-100,   60}}}},  // right
    {{{{ -80, -60}, {-150,    0}}}, {{{-30, -40}, {-180, -130}}}, {{{ -80, -60}, {-150,    0}}}},  // up-right
    {{{{ 120, -80}, {-100,  -80}}}, {{{  0, -80}, {   0, -160}}}, {{{ 120, -80}, {-100, -100}}}},  // up
    {{{{ 120, -60}, {  50, -100}}}, {{{ 50, -20}, { 150,  -80}}}, {{{ 120, -60}, {  50, -100}}}},  // up-left
    {{{{ 100,  60}, { 100,  -60}}}, {{{ 80,   0}, { 200,    0}}}, {{{ 100,  60}, { 100,  -60}}}},  // left
    {{{{  70,  60}, { 150,    0}}}, {{{ 80,  60}, { 180,  140}}}, {{{  70,  60}, { 150,    0}}}},  // down-left
}};
// clang-format on

bool isFrontOnly(HeroAction action) {
    return action >= HeroAction::Dead;
}

auto makeAnimationNames() {
    std::array<std::array<std::string, kActionNames.size()>, kViewCount> names;
    for (int view = 0; view < kViewCount; ++view) {
        for (int action = 0; action < std::ssize(kActionNames); ++action) {
            // The front-only actions come last in the enum, so the first of them ends the row and
            // the names after it stay empty.
            if (view > 0 && isFrontOnly(static_cast<HeroAction>(action))) break;
            names[view][action] =
                "p1_" + std::to_string(view + 1) + "_" + std::to_string(action + 1) + "_" + kActionNames[action];
        }
    }
    return names;
}

template <typename Id>
std::string skinName(const char* prefix, Id id) {
    return prefix + std::to_string(toInt(id));
}

void dress(SpineUtils& view, const Player::Outfit& outfit, WeaponId gun) {
    // The order is that of the suit slots. Clothes, if there are any, take the place of the full
    // set as the base skin.
    const auto [fullSet, hat, clothes, accessory] = outfit;
    const bool hasClothes = clothes != SuitId::None;
    view.setSkin(hasClothes ? skinName("shizhuang_", clothes) : skinName("taozhuang_", fullSet));
    view.replacementParts(skinName("qiang_", gun), "qiang");
    // Only a full set keeps a hat and an accessory of its own.
    if (hasClothes || hat != SuitId::None) view.replacementParts(skinName("shizhuang_", hat), "maozi");
    if (hasClothes || accessory != SuitId::None) {
        // Accessory 304 goes into "shipin1" and 305 into "shipin2".
        view.replacementParts(skinName("shizhuang_", accessory),
                              toInt(accessory) > kLastScarfId ? "shipin2" : "shipin1");
    }
}

}  // namespace

const std::string& Player::animationNameData(int view, HeroAction action) {
    // Built once, on the first call. HeroAction::None has no entry, and at() throws for it.
    static const auto names = makeAnimationNames();
    return names.at(view).at(toInt(action));
}

std::shared_ptr<Player> Player::create(const std::shared_ptr<engine::Node>& layer, int role, float scale) {
    return layer->add(std::make_shared<Player>(layer, role, scale), {.at = {0, 0}});
}

Player::Player(const std::shared_ptr<engine::Node>& layer, int heroRole, float scale)
    : Figure(layer, scale), role(heroRole) {
    setCascadeOpacity(true);
    // Must come before the next line, since it sets maxHp from the hero's level.
    updateRoleInfo();
    hp = maxHp;
}

Player::~Player() {
    pauseFireSounds();
    if (stormSoundId) Globe::pauseSoundEffect(*stormSoundId);
}

// The order matters: updateIdle plays on the views loaded first, and both addGunFire and
// changeSuit read the id of the weapon that createWeapon makes.
void Player::loadRes() {
    loadViews("gameScene/player/", "p" + std::to_string(role + 1), skeletonScale);
    for (const auto& view : bodySkeletons) {
        view->onComplete([this](int, const std::string& animation) { onBodyComplete(animation); });
    }
    updateIdle();
    createWeapon();
    addGunFire(weapon->id);
    bulletReloadTip();
    updatePartnerPos();
    changeSuit();

    levelUpSkeleton = add(SpineUtils::create("gameScene/elements/000_ani_shengji"), {.z = 1000, .at = {0, 40}});
    levelUpSkeleton->setVisible(false);
}

void Player::setContent(float x, float y, float width, float height, int contentState) {
    placeFigure({.x = x,
                 .y = y,
                 .width = width * skeletonScale + kExtraWidth,
                 .height = height * skeletonScale,
                 .state = contentState,
                 .id = kHeroMapId});
    setName(std::string(ContactNodeName::Player));
}

void Player::update(float /*dt*/) {
    updateRoleInfo();
    protectSelf();
    if (isUsingItem || isFinished()) return;

    updateItemInfo();
    updatePartnerPos();
    isShooting = false;
    // With isShooting just cleared, this picks one of the two idle actions and not the shot.
    if (!SceneUtils::isKeyDown || !isMoving) updateIdle();
    // Counted down before the turn below: a hold of 1 drops to 0 here, and changeDirection is free
    // again in this same frame unless updateFiring sets a new hold.
    if (facingHold > 0) --facingHold;
    if (BattleState::stage != BattleStage::CameraPan) updateFiring();

    // Asks for the facing he already has. The call still matters, because it also leaves an
    // afterimage when one is due.
    changeDirection(direction);
    updateGunFirePos();
    updateGunFire();
    updateBulletReloadPosition();
    createPhysicsBody();
    showHurtFlash(blink.isRunning() && blink.isFlashFrame());
    cutTurnedFlame();
}

void Player::setStage(PlayerStage next) {
    if (isFinished()) return;
    // Set before finish runs, as setAction then lets nothing but the last action through and
    // leaves the hit boxes alone.
    playerStage = next;
    // Turns him to the front in any case, but plays the action only during the item's show.
    const auto showItem = [this](HeroAction action, bool loop) {
        faceFront();
        if (isUsingItem) setAction(action, loop);
    };
    switch (next) {
        case PlayerStage::ItemStart: showItem(HeroAction::UseItemStart, false); break;
        case PlayerStage::ItemLoop: showItem(HeroAction::UseItemProgress, true); break;
        case PlayerStage::ItemEnd: showItem(HeroAction::UseItemEnd, false); break;
        case PlayerStage::Victory: finish(HeroAction::Victory); break;
        case PlayerStage::Dead:
            if (const auto bullet = inPlay(lastBullet)) bullet->discard();
            finish(HeroAction::Dead);
            break;
        default: break;
    }
}

// Whatever holds the facing: an action of the front view would otherwise play unseen.
void Player::faceFront() {
    facingHold = 0;
    // Calls face directly, because changeDirection refuses a hero who is already finished.
    face(Direction::Down);
}

void Player::finish(HeroAction lastAction) {
    ceaseFire();
    reloadTip->setVisible(false);
    showHurtFlash(false);
    faceFront();
    setAction(lastAction, false);
}

void Player::changeDirection(Direction facing) {
    if (facingHold > 0 || isFinished()) return;
    if (canTurn) face(facing);
    // A laser that clears canTurn does not hold back the afterimage, whereas a running facingHold
    // has already returned above.
    if (isShadowDue) addShadow(*currentSkeleton);
}

void Player::setAction(HeroAction action, bool loop) {
    // This lets updateIdle ask for the same action frame after frame without restarting it. A
    // changed loop flag alone has no effect either.
    if (action == currentAction) return;
    if (playerStage == PlayerStage::Dead && action != HeroAction::Dead) return;
    if (playerStage == PlayerStage::Victory && action != HeroAction::Victory) return;

    const int views = action > HeroAction::HurtMove ? 1 : kViewCount;
    for (int view = 0; view < views; ++view) bodySkeletons[view]->play(animationNameData(view, action), loop);
    if (action != HeroAction::Idle && !isFinished()) clearHitBoxes();
    currentAction = action;
}

void Player::updateIdle() {
    setAction(isHurt ? HeroAction::HurtIdle : isShooting ? HeroAction::Shot : HeroAction::Idle, true);
    setStage(PlayerStage::Idle);
}

void Player::updateMoveContorl(Direction facing) {
    setAction(isHurt ? HeroAction::HurtMove : isShooting ? HeroAction::RunShot : HeroAction::Run, true);
    changeDirection(facing);
    setStage(PlayerStage::Move);
}

// Leaves currentAction as it is, so repeated calls of setAction with that action do not cut the
// cheer short, while a different action replaces it at once. An action must have been set before,
// since its name is looked up for the queue.
void Player::cheer() {
    if (isFrontOnly(currentAction)) return;
    bodySkeletons.front()->play(animationNameData(0, HeroAction::Victory), false);
    bodySkeletons.front()->queue(animationNameData(0, currentAction), true);
}

void Player::onBodyComplete(const std::string& animation) {
    // The names contain the view, so an animation that ends in a view other than the one at
    // skeletonIndex does not count.
    const auto is = [&](HeroAction action) { return animation == animationNameData(skeletonIndex, action); };
    // The hurt actions of updateIdle and updateMoveContorl loop; the end of one round clears the
    // flag, and their next call picks an ordinary action.
    if (is(HeroAction::HurtIdle) || is(HeroAction::HurtMove) || is(HeroAction::HurtShot)) isHurt = false;

    const bool hasBowedOut = isFinished() && is(currentAction);
    if (hasBowedOut && BattleState::stage == BattleStage::Result) BattleState::resultStage = ResultStage::Asked;
}

void Player::changeSuit() {
    // Nothing is recorded before the first call, and an empty optional differs from any pair, so
    // that call dresses him.
    if (worn != std::pair{DataManager::suitIdInGame, weapon->id}) wear(DataManager::suitIdInGame, weapon->id);
}

void Player::wear(const Outfit& outfit, WeaponId gun) {
    for (const auto& view : bodySkeletons) dress(*view, outfit, gun);
    // Recorded here so that a costume put on directly is replaced by the next changeSuit if the
    // data model says otherwise.
    worn = {outfit, gun};
}

void Player::updatePartnerPos() {
    // Facing right, a walking hero at x = 500 has his partners' places at 420 and 300. update
    // calls this before updateIdle, so the stage read is the one left from before.
    const Formation& formation = kFormations.at(toInt(direction));
    switch (playerStage) {
        case PlayerStage::Idle: partnerSlotOffsets = formation.standing; break;
        case PlayerStage::Move: partnerSlotOffsets = formation.walking; break;
        default: partnerSlotOffsets = formation.otherwise; break;
    }
}
