/*
 * Fires the hero's weapons in running battles and checks aim, pace, reload and the clip that
 * belongs to each weapon. The tests place frozen dummies so that the target stays put, take a
 * bullet from nextBullet() as the start of a measurement and then count frames or move the target.
 * What is asserted is read from the weapon itself where possible, so that changed weapon data does
 * not break the test. The parameterised tests run for each weapon in the table.
 */
#include "characters/sparring.h"
#include "data/ownership.h"
#include "world/animation_object.h"

using engine::Vec2;

namespace {

// Built from the data table, so that a weapon added there is tested without a change here.
std::vector<WeaponId> allWeapons() {
    std::vector<WeaponId> ids;
    for (int index = 0; index < WEAPON_COUNT; ++index) ids.push_back(DataManager::getWeaponIdByIndex(index));
    return ids;
}

class EachWeapon : public testing::TestWithParam<WeaponId> {};
INSTANTIATE_TEST_SUITE_P(Hero, EachWeapon, testing::ValuesIn(allWeapons()), byId);

TEST_P(EachWeapon, KillsAndReloadsInItsReloadTime) {
    Sparring battle{GetParam()};
    Weapon& weapon = *battle.hero().weapon;
    // Spawned directly and not as a pest, since it has to keep hit points that a weapon can use
    // up.
    const auto enemy = battle.spawn(EnemyKind::Jelly, {150, 0});
    enemy->damage = 0;
    battle.runUntil([&] { return !enemy->isAlive(); }, 20s);
    EXPECT_LT(weapon.bulletsLeft, weapon.clipSize);
    // Nothing may be left to shoot at when the clip is emptied below, so that the frames counted
    // are those of the reload alone.
    battle.runUntil([&] { return enemy->isRetired(); });

    weapon.setBulletsLeft(0);
    EXPECT_EQ(battle.framesUntil([&] { return !weapon.isEmpty(); }), weapon.reloadFrames);
    EXPECT_EQ(weapon.bulletsLeft, weapon.clipSize);
    EXPECT_EQ(DataManager::weaponBulletNum[weapon.index()], weapon.clipSize);
    EXPECT_EQ(engine::audio::loopingEffectCount(), 0);
}

TEST_P(EachWeapon, HitsFromTheDrawnMuzzleInAllEightFacings) {
    Sparring battle{GetParam()};
    Player& hero = battle.hero();
    // Steps of 3 through 8 facings give 0, 3, 6, 1, 4, 7, 2, 5. As 3 and 8 share no factor, each
    // facing comes exactly once.
    for (int number = 0; number < kDirectionCount; ++number) {
        SCOPED_TRACE(number);
        // Three steps round, so that mirrored and plain views alternate.
        const auto facing = static_cast<Direction>(number * 3 % kDirectionCount);
        // A full clip keeps a reload from falling into the wait for the next bullet.
        hero.weapon->setBulletsLeft(hero.weapon->clipSize);
        const auto enemy = battle.dummy(towards(facing, 150));
        const auto bullet = battle.nextBullet();
        EXPECT_EQ(hero.direction, facing);
        EXPECT_LT(distance(startOf(*bullet), drawnMuzzle(hero)), 3);
        battle.runUntil([&] { return enemy->hp < Sparring::kEndlessHp; }, 1s);
        enemy->vaporize();
        // Lets the last shot run out before the next facing is tried.
        battle.run(4s);
    }
}

TEST(Targeting, PrefersABinAndShootsAtTheWeaponsPace) {
    Sparring battle{{.objects = {test_map::bin({0, 300}, 200, 0)}}};
    Player& hero = battle.hero();
    const auto bin = BattleState::animationObjectVector.at(0);
    battle.holdFire();
    const auto enemy = battle.dummy({200, 0});
    battle.run(3s);
    bin->hitPoints = 200;
    hero.weapon->updateWeaponInfo(hero.weapon->id);

    battle.nextBullet();
    EXPECT_EQ(hero.lockTarget.lock(), bin);
    battle.runUntil([&] { return hero.lockTarget.lock() == enemy; });
    EXPECT_TRUE(bin->isRetired());

    // Only puts the start of the count on a shot. The frames up to the following bullet are then
    // one whole interval.
    battle.nextBullet();
    const int before = battle.frames();
    battle.nextBullet();
    EXPECT_EQ(battle.frames() - before, hero.weapon->intervalFrames);

    // One unit out of range is enough, and the target must be let go within a single frame.
    enemy->setPosition(hero.position() + Vec2{hero.weapon->range + 1, 0});
    battle.step();
    EXPECT_TRUE(hero.lockTarget.expired());
}

TEST(Targeting, AimsTheFirstShotFromWhereTheBattleHasPutTheHero) {
    // A laser holds the facing of its first shot, so a shot aimed from elsewhere would show.
    Sparring battle{{.weapon = WeaponId::SodaLauncher, .objects = {test_map::bin({-200, -150}, 200, 0)}}};
    battle.runUntil([] { return !BattleState::bulletVector.empty(); }, 1s);
    EXPECT_EQ(battle.hero().direction, Direction::DownLeft);
}

TEST(Targeting, GivesUpAnEnemyThatIsInRangeButOffTheScreen) {
    Sparring battle;
    Player& hero = battle.hero();
    // Wider than the 900 used below, so that only the edge of the screen can make the hero give up
    // the target.
    hero.weapon->range = 1000;
    const auto leaving = battle.dummy({200, 0});
    const auto staying = battle.dummy({-200, 0});
    battle.runUntil([&] { return hero.lockTarget.lock() == leaving; }, 5s);
    leaving->setPosition(hero.position() + Vec2{900, 0});
    battle.runUntil([&] { return hero.lockTarget.lock() == staying; }, 1s);
}

TEST(Shotgun, HoldsTheFacingForTwentyFrames) {
    Sparring battle{WeaponId::CornConeGun};
    const auto enemy = battle.dummy({150, 0});
    battle.nextBullet();
    // The target is now behind the hero, who may turn to it only when the twenty frames are over.
    enemy->setPosition(battle.hero().position() + Vec2{-120, 0});
    EXPECT_EQ(battle.framesUntil([&] { return battle.hero().direction == Direction::Left; }), 20);
}

TEST(Laser, ThatFiresFasterThanItBurnsStillFollowsItsTarget) {
    Sparring battle{WeaponId::RainbowLightning};
    const auto enemy = battle.dummy({200, 0});
    battle.nextBullet();
    enemy->setPosition(battle.hero().position() + Vec2{-200, 0});
    // Stops two frames before the flash is over, when the hero must still face the old way: of a
    // duration of 20, 18 frames have passed.
    battle.step(Player::flashDuration - 2);
    EXPECT_EQ(battle.hero().direction, Direction::Right);
    // Taken after the target has moved to the other side, so a further loss proves that the laser
    // has turned to it.
    const int hp = enemy->hp;
    battle.runUntil([&] { return enemy->hp < hp; }, 2s);
}

TEST(Laser, SwitchedAwayWhileItStopsLeavesTheHeroFreeToTurn) {
    Sparring battle{{.weapon = WeaponId::SodaLauncher, .secondWeapon = WeaponId::PopcornGun}};
    const auto enemy = battle.dummy({200, 0});
    battle.runUntil([&] { return battle.hero().gunfireStage == GunfireStage::Stopping; });
    // The switch falls between the end of the shot and the release of the facing. If the hold
    // stayed behind with the old weapon, three frames would not turn the hero.
    battle.hero().exchangeWeapon(1);
    enemy->setPosition(battle.hero().position() + Vec2{-200, 0});
    battle.step(3);
    EXPECT_EQ(battle.hero().direction, Direction::Left);
}

TEST(Flame, BurnsAsOneBulletAndIsLitAgainAfterATurn) {
    Sparring battle{WeaponId::ChiliSprayer};
    const Weapon& weapon = *battle.hero().weapon;
    const auto enemy = battle.dummy({150, 0});
    const auto flame = battle.nextBullet();
    const int bullets = weapon.bulletsLeft;
    battle.step(30);
    // Each frame of burning costs one bullet, so 100 would be down to 70, while the battle still
    // holds a single bullet object.
    EXPECT_EQ(weapon.bulletsLeft, bullets - 30);
    EXPECT_EQ(BattleState::bulletVector, std::vector{flame});

    enemy->setPosition(battle.hero().position() + Vec2{-150, 0});
    const auto second = battle.nextBullet();
    EXPECT_EQ(second->angle, facingAngle(Direction::Left));
    // The new flame takes over the sound, so there must be one loop and not two.
    EXPECT_EQ(engine::audio::loopingEffectCount(), 1);
    battle.run(1s);
    EXPECT_TRUE(flame->isRetired());
    EXPECT_EQ(BattleState::bulletVector, std::vector{second});
}

TEST(Reload, RingStaysWithinItsStepsWhateverTheReloadTime) {
    Sparring battle;
    Player& hero = battle.hero();
    for (const int frames : {1, 7, 8, 15, 84}) {
        // Set before the clip is emptied, because that starts the reload whose length is counted.
        hero.weapon->reloadFrames = frames;
        hero.weapon->setBulletsLeft(0);
        EXPECT_EQ(battle.framesUntil([&] { return !hero.weapon->isEmpty(); }), frames);
        EXPECT_EQ(hero.reloadTip->animationName(), "zidan_reload_9");
    }
}

TEST(WeaponSlots, EachWeaponKeepsItsClip) {
    Sparring battle{{.weapon = WeaponId::PopcornGun, .secondWeapon = WeaponId::CornConeGun}};
    Player& hero = battle.hero();
    // A part-used clip, to be recognised when this weapon comes back into the hero's hands.
    hero.weapon->setBulletsLeft(3);
    hero.existExchange();
    EXPECT_EQ(hero.weapon->id, WeaponId::CornConeGun);
    EXPECT_EQ(hero.weapon->bulletsLeft, hero.weapon->clipSize);
    // Only slots 0 and 1 are filled here, so the call must change nothing.
    hero.exchangeWeapon(2);
    EXPECT_EQ(hero.weapon->id, WeaponId::CornConeGun);
    hero.existExchange();
    EXPECT_EQ(hero.weapon->bulletsLeft, 3);
}

TEST(WeaponSkill, WidensAShotgunsRangeAndReloadsTheGatlingTo300) {
    Sparring battle{WeaponId::PeanutGatling};
    battle.hero().weapon->setBulletsLeft(0);
    battle.runUntil([&] { return !battle.hero().weapon->isEmpty(); });
    EXPECT_EQ(battle.hero().weapon->bulletsLeft, 300);

    Weapon toast;
    toast.updateWeaponInfo(WeaponId::ToastCannon);
    EXPECT_LT(toast.range, 220);
    WeaponOwnership::isExtremeUnlock[toast.index()] = true;
    // The range is worked out when the data is read, so the weapon has to read it again after the
    // unlock.
    toast.updateWeaponInfo(WeaponId::ToastCannon);
    EXPECT_EQ(toast.range, 220);
}

}  // namespace
