/*
 * Runs a rescue item from the hero's side: useRescueItem() stops his gun, darkens the screen and
 * hands the show to a UseItem, and removeRescueItem() takes that show down. What lasts afterwards
 * is counted by updateItemInfo() in itemFrame, which the kinds share, so one effect is timed at
 * once. rescueKind and isInvincible outlive the show until endRescue(), while isPowered marks the
 * chili's bonus apart from them. The red afterimages are timed by updateTrail() and drawn by
 * addShadow().
 */
#include "characters/effect_nodes.h"
#include "characters/player.h"
#include "data/data_manager.h"
#include "engine/actions/actions.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/render_texture.h"
#include "foundation/globe.h"
#include "foundation/scene_utils.h"
#include "world/battle_state.h"
#include "world/enemy.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

constexpr int kUfoFrames = 2;
constexpr int kStormFrames = framesOf(10);
constexpr int kPepperFrames = framesOf(20);

// What the hero holds above his head.
struct HeldItem {
    const char* skeleton;
    const char* animation;
};

// Rows stand in the order of DataManager::getRescueItemIndexById(), whose result indexes this
// table and the show table of UseItem alike.
constexpr std::array<HeldItem, RESCUE_ITEM_COUNT> kHeldItems = {{
    {"item_1ufo_h", "1ufo_h"},
    {"item_2storm_h", "2storm_h"},
    {"item_3hellpepper_h", "3hellpepper_h"},
}};

constexpr int kOverlayOpacity = 200;
// The overlay lies at 100, the hero is raised to 102 and the show stands at 103, so both stay
// bright above the dark.
constexpr int kOverlayZ = 100;
constexpr int kHeroZ = 102;

// The room around the hero in an afterimage, on each side.
constexpr int kShadowMargin = 50;
constexpr float kShadowSeconds = 0.2f;

}  // namespace

void Player::useRescueItem(RescueKind kind) {
    if (BattleState::m_pInstanceGameScene) BattleState::m_pInstanceGameScene->onRescueItemStart();
    // enterStage() comes last in the test, so the stage is not entered while another item is still
    // being shown.
    if (isUsingItem || !BattleState::enterStage(BattleStage::RescueItem)) return;
    const int row = DataManager::getRescueItemIndexById(toInt(kind));
    SceneUtils::countUsage(Usage::RescueItemUsed + row);
    // Only one item is counted down at a time, so a storm would never end.
    if (rescueKind == RescueKind::Storm) endStorm();

    isUsingItem = true;
    isInvincible = true;
    rescueKind = kind;
    itemFrame = 0;
    // The hero stops shooting while the item plays; a laser or flame left burning would hang from a gun that no longer
    // fires, its sound roaring on.
    ceaseFire();
    showHurtFlash(false);
    setZ(kHeroZ);
    setStage(PlayerStage::ItemStart);
    Globe::playEffect(Sound::UseItem);

    // UseItem waits for the fade of this layer, so it must be there before the show's first
    // update.
    addItemLayer();
    useItem = UseItem::create(ownerLayer.lock(), kind);
    useItem->loadRes();
    if (kind == RescueKind::HotPepper) addPepperEffects();

    const HeldItem& held = kHeldItems.at(row);
    itemHeadSkeleton = add(hidden(loadSkeleton(kItemFolder, held.skeleton, 0.8f)), {.z = 1000, .at = {25, 90}});
    itemHeadSkeleton->play(held.animation, true);
}

void Player::addItemLayer() {
    const auto layer = ownerLayer.lock();
    // The layer's own offset is taken off, so the overlay covers the screen wherever the layer has
    // moved.
    itemLayer = layer->add(ColorLayer::create(colors::Black, {kScreenWidth, kScreenHeight}),
                           {.z = kOverlayZ, .at = -layer->position(), .opacity = 0});
    itemLayer->run(fadeTo(0.5f, kOverlayOpacity));
}

void Player::addPepperEffects() {
    discardNode(pepperStars);
    pepperSkeleton = add(hidden(loadSkeleton(kItemFolder, "item_3hellpepper_ss")), {.z = 1001});
    pepperLight =
        add(hidden(endlessParticles(kItemFolder, "item_3hellpepper_light.plist")), {.z = 1001, .at = {0, 50}});
    pepperStars = add(hidden(endlessParticles(kItemFolder, "item_3hellpepper_star.plist")), {.z = 1002, .at = {0, 20}});
}

void Player::removePepperShow() {
    discardNode(pepperSkeleton);
    discardNode(pepperLight);
}

// A cut-scene may call this at any point of the show.
void Player::removeRescueItem() {
    if (!isUsingItem) return;
    isUsingItem = false;
    // Finishing the show ends the beam on the enemies and takes it off the layer; dropping the
    // pointer alone would do neither.
    useItem->setStage(UseItemStage::Finished);
    useItem = nullptr;
    discardNode(itemLayer);
    discardNode(itemHeadSkeleton);
    removePepperShow();
    setZ(depth());
    BattleState::leaveStage(BattleStage::RescueItem);
}

// The chili's power lasts through a later item, and then counts on from the frame at which that has left `itemFrame`.
void Player::updateItemInfo() {
    // A storm leaves itemFrame at kStormFrames, so a chili still in force goes on from
    // framesOf(10) towards framesOf(20); the saucer leaves 0, and the chili gets its full count
    // again.
    if (rescueKind == RescueKind::Ufo) {
        updateUfo();
    } else if (rescueKind == RescueKind::Storm) {
        updateStorm();
    } else if (rescueKind == RescueKind::HotPepper || isPowered) {
        updatePepper();
    }
    updateTrail();
    if (!SceneUtils::isKeyDown) setStage(PlayerStage::Idle);
}

void Player::updateUfo() {
    if (itemFrame < kUfoFrames) {
        ++itemFrame;
        return;
    }
    itemFrame = 0;
    endRescue();
}

void Player::updateStorm() {
    if (itemFrame < kStormFrames) {
        ++itemFrame;
        // Repeated on each counted frame, so eligible enemies that join during the storm freeze as
        // well.
        UseItem::freezeEnemies();
        return;
    }
    endStorm();
    endRescue();
}

void Player::endStorm() {
    if (const auto snow = BattleState::uiLayer->child(UseItem::kStormNodeName)) snow->setVisible(false);
    for (const auto& enemy : BattleState::enemyVector) enemy->isFrozen = false;
    if (stormSoundId) Globe::pauseSoundEffect(*stormSoundId);
    stormSoundId.reset();
}

void Player::updatePepper() {
    if (itemFrame < kPepperFrames) {
        // Tested first so that updateWeaponInfo() runs at the change and not on each frame.
        if (!isPowered) setPowered(true);
        ++itemFrame;
        pepperStars->setVisible(true);
        return;
    }
    discardNode(pepperStars);
    setPowered(false);
    endRescue();
}

void Player::setPowered(bool powered) {
    isPowered = powered;
    weapon->hasBonus = powered;
    weapon->updateWeaponInfo(weapon->id);
}

void Player::endRescue() {
    rescueKind = RescueKind::None;
    isInvincible = false;
}

void Player::updateTrail() {
    const Vec2 cameraStep{BattleState::mapSpeedX, BattleState::mapSpeedY};
    // Shadows that have faded out removed themselves from the layer; they are dropped here before
    // the rest are shifted with the camera.
    std::erase_if(trailSprites, [](const auto& sprite) { return !sprite->parent(); });
    for (const auto& sprite : trailSprites) sprite->setPosition(sprite->position() + cameraStep);

    isEvenTrailFrame = !isEvenTrailFrame;
    isShadowDue = rescueKind == RescueKind::HotPepper && isEvenTrailFrame;
}

void Player::addShadow(SpineUtils& view) {
    isShadowDue = false;
    const Rect picture = view.pictureBounds();
    // A picture 120 wide and 200 high gets a texture of 220 by 300, with the view set at (110, 50)
    // inside it.
    const int width = static_cast<int>(picture.width) + 2 * kShadowMargin;
    const auto shadow = RenderTexture::create(width, static_cast<int>(picture.height) + 2 * kShadowMargin);

    view.setPosition({width / 2, kShadowMargin});
    shadow->capture(view);
    view.setPosition({});

    shadow->setColor(colors::Red);
    // The texture's bottom edge goes 50 below the hero, which undoes the margin under the view and
    // lays the shadow over him.
    ownerLayer.lock()->add(shadow, {.z = 1, .anchor = BottomCenter, .at = {x(), y() - kShadowMargin}});
    shadow->run(sequence(fadeOut(kShadowSeconds), removeSelf()));
    trailSprites.push_back(shadow);
}
