/*
 * Plays the full-screen show of a rescue item and applies its effect to the enemies. It waits
 * until the hero's overlay has darkened, then update() goes through Step from Arriving to Leaving
 * and holds still while this node has an action running. The hero's stages and nodes are driven
 * from here as well, so his itemLayer, held item and, for a chili, its nodes must exist before the
 * first update.
 */
#include "characters/use_item.h"

#include <array>

#include "characters/effect_nodes.h"
#include "characters/player.h"
#include "data/data_manager.h"
#include "engine/actions/actions.h"
#include "engine/particles/particle_system.h"
#include "foundation/globe.h"
#include "world/battle_state.h"
#include "world/enemy.h"
#include "world/skeletons.h"

using namespace engine;

namespace {

struct Show {
    const char* skeleton;
    // One name per Act, in that order, while the rows follow getRescueItemIndexById().
    std::array<const char*, 3> dropAnimationName;
    Vec2 start;  // on the screen
    Sound sound;
};

// clang-format off
constexpr std::array<Show, RESCUE_ITEM_COUNT> kShows = {{
    {"item_1ufo", {"1ufo_1", "1ufo_2", ""}, {-300, 530}, Sound::Ufo},
    {"item_2storm_quanping", {"2storm_quanping_1jiebing", "2storm_quanping_2hold", "2storm_quanping_3suilie"}, {640, 360}, Sound::Storm1},
    {"item_3hellpepper_eat", {"eat1", "eat2", "eat3"}, {-300, 200}, Sound::Chili},
}};
// clang-format on

constexpr Vec2 kUfoHover{640, 530};
constexpr Vec2 kUfoExit{1400, 530};
constexpr Vec2 kPepperRest{250, 200};
constexpr Vec2 kSnowSource{960, 720};
constexpr float kEntranceSeconds = 1;
constexpr float kBeamSeconds = 3;

// The frames of the step in which the item takes effect.
constexpr int kTakeHoldFrame = 2;
constexpr int kVaporizeFrame = 15;
// effectFrame runs from 0 to 29 in that step, so the frames above must lie below 30 to be met.
constexpr int kEffectFrames = 30;

constexpr int kShowZ = 103;

const Show& showOf(RescueKind kind) {
    return kShows.at(DataManager::getRescueItemIndexById(toInt(kind)));
}

// Items spare launchers, bosses and whatever is off the screen.
template <typename Action>
void forEachEligibleEnemy(Action action) {
    for (const auto& enemy : BattleState::enemyVector) {
        if (enemy->isFighting() && enemy->kind != EnemyKind::Launcher && !enemy->isBoss()) action(*enemy);
    }
}

void shineBeam(const char* animation) {
    forEachEligibleEnemy([&](Enemy& enemy) { enemy.addEffect(EnemyEffect::Ufo, animation, true, true); });
}

}  // namespace

std::shared_ptr<UseItem> UseItem::create(const std::shared_ptr<Node>& layer, RescueKind kind) {
    // Screen points become layer points by taking off the layer's position: with the layer at
    // (-500, 0) the saucer's start (-300, 530) becomes (200, 530).
    return layer->add(std::make_shared<UseItem>(layer, kind), {.at = showOf(kind).start - layer->position()});
}

void UseItem::freezeEnemies() {
    forEachEligibleEnemy([](Enemy& enemy) {
        // Player::updateStorm() repeats this call on each counted frame, so enemies already iced
        // over are passed by.
        if (!enemy.isFrozen) enemy.freeze();
    });
}

void UseItem::addStormParticle(Node& layer) {
    // Player::endStorm() hides the snow but leaves it on the layer, so a second storm finds it by
    // name and shows it again.
    if (const auto snow = layer.child(kStormNodeName)) {
        snow->setVisible(true);
        return;
    }
    const auto snow = ParticleSystem::create(std::string(kItemFolder) + "item_2storm_lizi.plist");
    snow->setName(kStormNodeName);
    snow->setRemoveWhenFinished(true);
    layer.add(snow, {.z = 1, .at = kSnowSource});
}

void UseItem::loadRes() {
    mainSkeleton = add(loadSkeleton(kItemFolder, showOf(itemKind).skeleton), {.z = 1});
    if (itemKind == RescueKind::Storm) {
        // The ice has no flight to the screen and stays unseen until perform() starts its opening.
        setVisible(false);
    } else {
        play(Act::Opening);
    }
}

int UseItem::depth() const {
    return kShowZ;
}

void UseItem::updatePosition(Vec2 point) {
    setPosition(point);
    cullToScreen();
}

void UseItem::setStage(UseItemStage next) {
    useStage = next;
    if (next != UseItemStage::Finished) return;
    // Whoever outlives the beam, as when a cut-scene ends the show early, steps out of it.
    for (const auto& enemy : BattleState::enemyVector) enemy->removeEffect(EnemyEffect::Ufo);
    removeFromParent();
}

void UseItem::play(Act act) {
    // The storm's opening must not loop, for updatePerformance() waits until it has stopped
    // playing.
    const bool loop = act == Act::Opening && itemKind != RescueKind::Storm;
    mainSkeleton->play(showOf(itemKind).dropAnimationName.at(toInt(act)), loop);
}

ActionPtr UseItem::flyTo(Vec2 screenPoint) const {
    return moveTo(kEntranceSeconds, screenPoint - ownerLayer.lock()->position());
}

void UseItem::update(float /*dt*/) {
    Player& hero = *BattleState::player;
    if (useStage == UseItemStage::WaitingForOverlay) {
        if (!hero.itemLayer->hasActions()) begin(hero);
        return;
    }
    // Flights and delays run as actions on this node, so this test is what makes a step wait for
    // them.
    if (useStage == UseItemStage::Finished || hasActions()) return;

    switch (step) {
        case Step::Arriving: perform(); break;
        case Step::Performing: updatePerformance(hero); break;
        case Step::Holding: lowerItem(hero); break;
        case Step::TakingEffect: updateEffect(hero); break;
        case Step::Leaving:
            // Sets the field alone: the cleanup in setStage() follows when
            // Player::removeRescueItem() calls it. The storm first lets its closing animation end.
            if (itemKind != RescueKind::Storm || !mainSkeleton->isPlaying()) useStage = UseItemStage::Finished;
            break;
    }
}

void UseItem::begin(Player& hero) {
    useStage = UseItemStage::Running;
    hero.setStage(PlayerStage::ItemLoop);
    hero.itemHeadSkeleton->setVisible(true);
    Globe::playEffect(showOf(itemKind).sound);

    if (itemKind == RescueKind::Ufo) {
        run(flyTo(kUfoHover));
    } else if (itemKind == RescueKind::Storm) {
        addStormParticle(*BattleState::uiLayer);
        // Takes the place of a flight, so the storm too waits a second before perform().
        run(delay(kEntranceSeconds));
        // The looping sound outlives the show; the hero keeps its id so that endStorm() can stop
        // it.
        hero.stormSoundId = Globe::playEffect(Sound::Storm2, true);
    } else {
        run(flyTo(kPepperRest));
        hero.pepperSkeleton->setVisible(true);
        hero.pepperSkeleton->play("hellpepper", false);
        hero.pepperLight->setVisible(true);
    }
}

void UseItem::perform() {
    step = Step::Performing;
    setVisible(true);
    play(itemKind == RescueKind::Storm ? Act::Opening : Act::Middle);
    if (itemKind != RescueKind::Ufo) return;
    // The beam's 3 seconds and 1 of flight pass before updatePerformance() is reached.
    run(sequence(delay(kBeamSeconds), call([this] { exchangeAnimation(); }), flyTo(kUfoExit)));
    shineBeam("animation2_chixu");
}

void UseItem::updatePerformance(Player& hero) {
    if (itemKind == RescueKind::Ufo) {
        // The saucer is wider than the room beyond the screen at which its flight ends.
        mainSkeleton->run(moveBy(kEntranceSeconds, kUfoExit - kUfoHover));
        // The flight above runs on the skeleton, not on this node, so hasActions() stays false and
        // the effect starts while the saucer is still leaving.
        lowerItem(hero);
    } else if (itemKind == RescueKind::HotPepper) {
        play(Act::Closing);
        step = Step::Holding;
    } else if (!mainSkeleton->isPlaying()) {
        play(Act::Middle);
        step = Step::Holding;
    }
}

void UseItem::lowerItem(Player& hero) {
    hero.setStage(PlayerStage::ItemEnd);
    step = Step::TakingEffect;
}

void UseItem::updateEffect(Player& hero) {
    useItemAnimation(hero);
    if (++effectFrame < kEffectFrames) return;
    if (itemKind == RescueKind::Storm) play(Act::Closing);
    hero.removePepperShow();
    step = Step::Leaving;
}

void UseItem::useItemAnimation(Player& hero) {
    if (effectFrame == 0) {
        discardNode(hero.itemHeadSkeleton);
        hero.setStage(PlayerStage::Idle);
    } else if (effectFrame == kTakeHoldFrame) {
        takeHold(hero);
    } else if (effectFrame == kVaporizeFrame && itemKind == RescueKind::Ufo) {
        forEachEligibleEnemy([](Enemy& enemy) { enemy.vaporize(); });
        // The saucer alone fades the overlay out; for the others it stays until removeRescueItem()
        // discards it.
        hero.itemLayer->run(fadeOut(0.5f));
    }
}

void UseItem::takeHold(Player& hero) {
    if (itemKind == RescueKind::Ufo) {
        shineBeam("animation");
    } else if (itemKind == RescueKind::Storm) {
        freezeEnemies();
    } else {
        hero.pepperSkeleton->setVisible(false);
        // Particles already out may live on until removePepperShow() discards the light.
        hero.pepperLight->stopEmitting();
    }
}
