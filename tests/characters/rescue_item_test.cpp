/*
 * Uses rescue items in running battles and checks whom they reach, how long they last and that
 * they clear up after themselves. An item first switches the battle to its own stage for a show,
 * then returns it to play while the effect may go on, so playShow() separates the two and
 * durations are counted from its return. The tests compare nodes, sounds, frozen enemies or weapon
 * damage with what held before or must hold afterwards.
 */
#include "characters/sparring.h"

using engine::KeyCode;
using engine::Vec2;

namespace {

// Returns when the show is over, not when the item is: the storm, for one, still has 300 frames to
// go.
void playShow(Sparring& battle, RescueKind kind) {
    battle.hero().useRescueItem(kind);
    EXPECT_EQ(BattleState::stage, BattleStage::RescueItem);
    battle.runUntilStage(BattleStage::Playing);
}

// The frames are those of protection left after the show. The counter is the number expected in
// the saveGameCount command and also names the case.
struct ItemCase {
    RescueKind kind;
    int frames;
    int counter;
};

class EachItem : public testing::TestWithParam<ItemCase> {};
INSTANTIATE_TEST_SUITE_P(Rescue, EachItem,
                         testing::Values(ItemCase{RescueKind::Ufo, 2, 158}, ItemCase{RescueKind::Storm, 300, 159},
                                         ItemCase{RescueKind::HotPepper, 600, 160}),
                         [](const auto& info) { return std::to_string(info.param.counter); });

TEST_P(EachItem, ProtectsTheHeroToItsEndAndLeavesNothingBehind) {
    Sparring battle;
    Player& hero = battle.hero();
    // Counts direct children only. An effect still attached to the hero or to the physics layer
    // would raise the sum.
    const auto nodeCount = [&] { return hero.children().size() + BattleState::physicsLayer->children().size(); };
    const auto nodesBefore = nodeCount();
    const int depth = hero.z();

    // The blink of this hit ends during the show.
    hero.updateHp(1);
    playShow(battle, GetParam().kind);
    EXPECT_TRUE(hero.isInvincible);
    EXPECT_EQ(hero.z(), depth);
    // The protection is seen to end one frame after the listed time: 3 for the 2 of the Ufo, 301
    // for the 300 of the storm.
    EXPECT_EQ(battle.framesUntil([&] { return !hero.isInvincible; }), GetParam().frames + 1);

    battle.run(1s);
    EXPECT_EQ(hero.rescueKind, RescueKind::None);
    EXPECT_EQ(nodeCount(), nodesBefore);
    EXPECT_EQ(engine::audio::loopingEffectCount(), 0);
    EXPECT_THAT(battle.commands(), testing::Contains("10#saveGameCount#" + std::to_string(GetParam().counter) + "|1"));
}

TEST(RescueItem, PutsOutAFlameAndItsSound) {
    Sparring battle{WeaponId::ChiliSprayer};
    battle.dummy({150, 0});
    const auto flame = battle.nextBullet();
    battle.hero().useRescueItem(RescueKind::Ufo);
    // No frame runs between the use of the item and this check, so the flame and its loop must end
    // within the call itself.
    EXPECT_TRUE(flame->isRetired());
    EXPECT_EQ(engine::audio::loopingEffectCount(), 0);
}

TEST(Ufo, TakesOrdinaryEnemiesOnScreenAndPaysForEachOnce) {
    Sparring battle;
    battle.holdFire();
    const auto ordinary = battle.pest({500, 0});
    // One is spared for its kind although it is on screen, the other for its place, as 900 to the
    // right is beyond the edge.
    const auto spared = {battle.pest({-500, 0}, EnemyKind::Overlord), battle.dummy({900, 0})};
    battle.run(2s);
    playShow(battle, RescueKind::Ufo);

    EXPECT_FALSE(ordinary->isAlive());
    for (const auto& enemy : spared) EXPECT_TRUE(enemy->isAlive());
    // The exact sum shows that the spared enemies pay nothing and the taken one pays once: 10
    // points at a rate of 1.5 make 15.
    EXPECT_FLOAT_EQ(battle.hero().exp, static_cast<float>(ordinary->exp) * DataManager::playerLvAttribute[0].checkrate);
}

TEST(Storm, FreezesLatecomersTooAndThawsEvenThoseOffScreen) {
    Sparring battle;
    battle.holdFire();
    const auto early = battle.pest({500, 0});
    const auto boss = battle.pest({-500, 0}, EnemyKind::Overlord);
    playShow(battle, RescueKind::Storm);
    // Arrives after the show, so only the effect that is still running can freeze it.
    const auto late = battle.pest({300, 200});
    battle.run(3s);
    EXPECT_TRUE(early->isFrozen && late->isFrozen);
    EXPECT_FALSE(boss->isFrozen);

    // Moved off the screen before the end, so that thawing cannot depend on what is visible.
    early->setPosition(battle.hero().position() + Vec2{900, 0});
    battle.runUntil([&] { return battle.hero().rescueKind == RescueKind::None; });
    EXPECT_FALSE(early->isFrozen || late->isFrozen);
}

TEST(Storm, EndsWhenAnotherItemTakesOver) {
    Sparring battle;
    const auto enemy = battle.pest({500, 0});
    playShow(battle, RescueKind::Storm);
    playShow(battle, RescueKind::HotPepper);
    EXPECT_FALSE(enemy->isFrozen);
    EXPECT_EQ(engine::audio::loopingEffectCount(), 0);
}

TEST(Chili, DoublesThePaceAndStrengthensEitherWeaponUntilItEnds) {
    Sparring battle{{.weapon = WeaponId::PopcornGun, .secondWeapon = WeaponId::CornConeGun}};
    Player& hero = battle.hero();
    // Reads the table for the weapon in hand at each call, so it follows exchangeWeapon() and is
    // untouched by the boost, which shows in the weapon's own damage.
    const auto plainDamage = [&] { return DataManager::weaponInfo[hero.weapon->index()].power; };
    playShow(battle, RescueKind::HotPepper);
    battle.step(2);
    battle.holdFor(KeyCode::Right, 10);
    // 160 units in 10 frames make 16 a frame, twice the plain pace of 8.
    EXPECT_EQ(battle.walked(), (Vec2{160, 0}));
    for (const int slot : {0, 1}) {
        hero.exchangeWeapon(slot);
        // The product is cut, not rounded: a power of 15 gives 22.5 and so 22.
        EXPECT_EQ(hero.weapon->damage, static_cast<int>(1.5f * plainDamage()));
    }

    // Taking another item ends the boost early, and the weapon in hand must fall back to its table
    // value.
    playShow(battle, RescueKind::Ufo);
    battle.runUntil([&] { return !hero.isPowered; });
    EXPECT_EQ(hero.weapon->damage, plainDamage());
}

}  // namespace
