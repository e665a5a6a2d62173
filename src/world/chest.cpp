/*
 * Runs a treasure chest from closed to done through setStage. A chest of drops throws them out and
 * is done when its opening animation ends. A picture chest grows an icon, flies it to the middle
 * of the screen and waits there until canEndChestAni is cleared, then closes it. Both ways end in
 * finish, which may start a cut-scene. setContent must come before loadRes, which reads the
 * treasure and the position.
 */
#include "world/chest.h"

#include "data/data_manager.h"
#include "data/ownership.h"
#include "engine/actions/actions.h"
#include "foundation/globe.h"
#include "services/http_utils.h"
#include "world/battle_state.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

constexpr std::string_view kOpen = "2_open";
constexpr int kAboveTheWorld = 100000;

std::shared_ptr<Sprite> loadPicture(const std::string& name) {
    return Sprite::create(std::string(kElementFolder) + name + ".png");
}

void giveSecondWeapon() {
    // Granted before the save, so that the saved weapons include it; the weapon buttons are then
    // rebuilt.
    WeaponOwnership::receiveSecondWeapon();
    HttpUtils::getInstance()->saveGameData(SaveType::Weapons);
    BattleState::m_pInstanceGameScene->initWeaponUI();
}

}  // namespace

std::shared_ptr<Chest> Chest::create(const std::shared_ptr<Node>& layer) {
    auto chest = std::make_shared<Chest>(layer);
    chest->setName(std::string(ContactNodeName::Chest));
    return chest;
}

void Chest::setContent(const MapContent& content, const Treasure& inside) {
    storeStandingContent(content);
    treasure = inside;
    createDrawRect("Chest", {});
}

void Chest::loadRes(const std::string& name) {
    mainSkeleton = add(loadSkeleton(kElementFolder, name), {.z = 1});
    mainSkeleton->onComplete([this](int, const std::string& animation) {
        // A picture chest is not done when the lid is open; updateDisplay finishes it later.
        if (animation == kOpen && !showsPicture()) finish();
    });
    setStage(ChestStage::Closed);

    // The tip lives on the UI layer, outside the chest's own node, so updatePosition has to place
    // it and leaveMap has to remove it.
    openTip = BattleState::uiLayer->add(loadPicture("chestOpenTip"), {.z = 1});
    openTip->setVisible(false);
    if (showsPicture()) loadIcon();
}

void Chest::loadIcon() {
    // Starts at scale zero and hidden, ready for open to grow it. A chest of drops never gets
    // here, so its itemIcon stays null.
    itemIcon = ownerLayer.lock()->add(loadPicture("090_pic_daoju_" + std::to_string(treasure.chestKind)),
                                      {.z = 1001, .at = position() + Vec2{0, 120}, .scale = 0.0f});
    unlockTip = itemIcon->add(loadPicture("chestUnlockTip"), {.z = 100, .at = {itemIcon->width() / 2, 0}});
    unlockTip->setVisible(false);
    glowSkeleton = itemIcon->add(loadSkeleton(kElementFolder, "effect_xuanzhuan_1"),
                                 {.z = -1, .at = {itemIcon->width() / 2, itemIcon->height() / 2}});
    glowSkeleton->setVisible(false);
    itemIcon->setVisible(false);
}

Rect Chest::getRect() const {
    return rectStandingHere();
}

void Chest::updatePosition() {
    openTip->setPosition(screenPosition() - Vec2{0, 20});
    // An opening chest is not culled, because the end of its opening animation is what finishes a
    // chest of drops.
    if (getStage() != ChestStage::Opening) cullToScreen();
}

void Chest::update(float /*dt*/) {
    if (getStage() == ChestStage::Display) updateDisplay();
    openTip->setVisible(inReach);
}

void Chest::setStage(ChestStage next) {
    // Stored before the switch, since open and finish move the stage on themselves. Opening a
    // picture chest returns with Display set; storing afterwards would put Opening back.
    stage = toInt(next);
    switch (next) {
        case ChestStage::Closed: replay(*mainSkeleton, "1_idle", true); break;
        case ChestStage::Opening: open(); break;
        case ChestStage::DisplayClosed:
            if (treasure.cinema != 0) Globe::playEffect(Sound::Get);
            finish();
            break;
        default: break;
    }
}

void Chest::open() {
    Globe::playEffect(Sound::TreasureBox);
    replay(*mainSkeleton, kOpen, false);
    // The stage stays Opening here until the animation's callback calls finish.
    if (!showsPicture()) return Drop::throwOut(*this, treasure.dropKind, treasure.dropCount);

    if (treasure.chestKind == kSecondWeapon) giveSecondWeapon();
    itemIcon->setVisible(true);
    itemIcon->setZ(kAboveTheWorld);
    // Overshoots to 0.4 and settles at 0.3.
    itemIcon->run(sequence(easeIn(scaleTo(0.2f, 0.4f), 2), scaleTo(0.05f, 0.3f)));
    setStage(ChestStage::Display);
}

void Chest::updateDisplay() {
    // Each phase waits for the icon's running actions, so the next one starts only after the
    // movement is complete.
    if (itemIcon->hasActions()) return;
    switch (iconPhase) {
        case IconPhase::Growing: {
            // The icon sits on the scrolling layer, so the layer's offset is taken off: with the
            // layer at x -300, the icon goes 300 to the right of the design centre.
            const Vec2 screenCentre = DESIGN_CENTER - ownerLayer.lock()->position();
            itemIcon->run(together(moveTo(0.5f, screenCentre), scaleTo(0.5f, 1)));
            iconPhase = IconPhase::Flying;
            break;
        }
        case IconPhase::Flying:
            unlockTip->setVisible(true);
            glowSkeleton->setVisible(true);
            glowSkeleton->play("1_kaishi", false);
            glowSkeleton->queue("2_open", true);
            Globe::playEffect(Sound::Get);
            // Shared by all chests. It is raised only now, so the picture cannot be closed before
            // it has arrived.
            canEndChestAni = true;
            iconPhase = IconPhase::Waiting;
            break;
        case IconPhase::Waiting:
            if (canEndChestAni) break;
            // The unlock tip and the glow are children of the icon and go with it.
            itemIcon->removeFromParent();
            setStage(ChestStage::DisplayClosed);
            break;
    }
}

void Chest::finish() {
    // A cinema of 0 means no cut-scene.
    if (treasure.cinema != 0) {
        BattleState::m_pInstanceGameScene->activeTrigger(TriggerCommand::Cutscene, treasure.cinema,
                                                         treasure.cinemaFrames, 0, "");
    }
    stage = toInt(ChestStage::Done);
}

void Chest::leaveMap() {
    openTip->removeFromParent();
    // The icon hangs on the layer rather than on the chest, so it would outlive it.
    if (itemIcon) itemIcon->removeFromParent();
    MapObject::leaveMap();
}
