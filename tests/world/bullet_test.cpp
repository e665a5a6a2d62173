/*
 * Fires single bullets, lasers, flames and missiles in a quiet battle and checks what they hurt,
 * how far they get and whether they are freed. Most tests make a bullet with `shoot`, then either
 * let frames run until it ends or call its hit methods directly, and read the damage off a dummy
 * with `hitsOn`. The laser and flame tests let the hero's own weapon fire instead, by giving it a
 * range. Skills and the demo flag are static state, so the tests set them before each measurement
 * that depends on them.
 */
#include "world/bullet.h"

#include "data/ownership.h"
#include "engine/audio/audio.h"
#include "quiet_battle.h"

using namespace engine;

namespace {

constexpr int kDamage = 10;

// An ordinary shot to the right, from the hero's muzzle.
std::shared_ptr<Bullet> shoot(BulletKind kind) {
    // Angle Pi flies to the right and angle 0 to the left.
    Player& hero = TestBattle::hero();
    hero.changeDirection(Direction::Right);
    auto bullet = Bullet::fire(
        BattleState::physicsLayer,
        {.kind = kind, .damage = kDamage, .muzzle = hero.muzzlePoint(), .owner = BattleState::player, .angle = Pi});
    // A new bullet is critical by chance, which would double the damage at random. Tests that want
    // a critical one set the flag afterwards.
    bullet->isCritical = false;
    return bullet;
}

int hitsOn(const Enemy& dummy) {
    // The division drops the remainder: 10 to 19 lost hit points count as one hit, and a critical
    // shot of 20 counts as two.
    return (QuietBattle::kDummyHp - dummy.hp) / kDamage;
}

void giveSkill(BulletKind kind, bool given = true) {
    WeaponOwnership::isExtremeUnlock.at(toInt(kind)) = given;
}

// In how many of a hundred hits something happens.
double percentOfHits(BulletKind kind, Enemy& enemy, const std::function<bool()>& hasHappened) {
    constexpr int kHits = 1000;
    int count = 0;
    for (int hit = 0; hit < kHits; ++hit) {
        // Full hit points keep the enemy alive through all the hits and let a callback judge the
        // damage of this hit alone.
        enemy.hp = QuietBattle::kDummyHp;
        const auto bullet = shoot(kind);
        bullet->shootEnemy(enemy, kDamage);
        bullet->discard();
        // The callback may also clear the effect it finds, so it has to run exactly once for each
        // hit.
        count += hasHappened();
    }
    return 100.0 * count / kHits;
}

std::shared_ptr<Bullet> awaitShot(TestBattle& battle) {
    // An older bullet would end the wait at once and be returned in place of the new one, so the
    // battle should hold none when this is called.
    battle.runUntil([] { return !BattleState::bulletVector.empty(); });
    return BattleState::bulletVector.front();
}

}  // namespace

TEST(Bullet, HurtsTheFirstEnemyOnceAndIsFreed) {
    QuietBattle battle;
    using enum BulletKind;
    const auto near = battle.dummy({130, 0});
    const auto far = battle.dummy({560, 0});
    for (const BulletKind kind : {Popcorn, Egg, Meat, Peanut, Cornet, Toast, Butter, Burst, Coconut, Dandelion, Pie,
                                  Bubble, WoolBall, Missile, SkillMissile, Impact}) {
        near->hp = QuietBattle::kDummyHp;
        // Some kinds push the dummy away, so it is put back before each shot.
        near->setPosition(battle.hero().position() + Vec2{130, 0});
        // Nothing here keeps the bullet alive, so the pointer expires as soon as the battle lets
        // go of it.
        const std::weak_ptr<Bullet> bullet = shoot(kind);
        battle.runUntil([&] { return bullet.expired(); }, 6s);
        EXPECT_EQ(hitsOn(*near), 1) << toInt(kind);
        EXPECT_TRUE(hitsOn(*far) == 0 || kind == Impact) << toInt(kind);
        // This relies on the order of the enum, in which the kinds that push stand together.
        const bool pushes = kind >= Cornet && kind <= Dandelion;
        EXPECT_EQ(near->x() > battle.hero().x() + 130, pushes) << toInt(kind);
        battle.step(10);
    }
}

TEST(Bullet, ACriticalOneHurtsAnEnemyDoublyButNotTheHero) {
    QuietBattle battle;
    const auto jelly = battle.dummy({300, 0});
    shoot(BulletKind::Popcorn)->isCritical = true;
    const auto arrow = shoot(BulletKind::Arrow);
    arrow->isCritical = true;
    // The arrow's hit is applied by hand, while the popcorn has to fly to the dummy during the
    // second that follows.
    arrow->shootPlayer(battle.hero(), kDamage);
    battle.run(1s);
    EXPECT_EQ(hitsOn(*jelly), 2);
    EXPECT_EQ(battle.heroLoss(), kDamage);
}

TEST(Bullet, ThePopcornGunsSkillMakesHalfOfAllShotsCritical) {
    QuietBattle battle;
    for (const auto& [skilled, percent] : {std::pair(false, 10), std::pair(true, 50)}) {
        giveSkill(BulletKind::Popcorn, skilled);
        int critical = 0;
        for (int shot = 0; shot < 1000; ++shot) {
            // `shoot` would clear the flag that is counted here.
            const auto bullet = Bullet::fire(BattleState::physicsLayer, {.muzzle = battle.hero().position()});
            critical += bullet->isCritical;
            EXPECT_EQ(bullet->mainSkeleton->animationName() == "3zidan2", bullet->isCritical);
        }
        EXPECT_NEAR(critical / 10.0, percent, 4);
    }
}

TEST(Bullet, ASkilledEggSplashesWhatItTouchesWhileItBursts) {
    QuietBattle battle;
    const auto first = battle.dummy({300, 0});
    const auto second = battle.dummy({310, 0});
    for (const bool skilled : {false, true}) {
        giveSkill(BulletKind::Egg, skilled);
        first->hp = second->hp = QuietBattle::kDummyHp;
        const auto egg = shoot(BulletKind::Egg);
        egg->shootEnemy(*first, kDamage);
        for (int touch = 0; touch < 3; ++touch) egg->shootEnemy(*second, kDamage);
        EXPECT_EQ(hitsOn(*first), 1);
        // By the rounding in `hitsOn`, three touches with the skill must take 20 to 29 hit points
        // together, and without it fewer than 10.
        EXPECT_EQ(hitsOn(*second), skilled ? 2 : 0);
    }
}

TEST(Bullet, SideEffectsComeAtTheirRatesAndNeverInTheDemo) {
    QuietBattle battle;
    const auto jelly = battle.dummy({300, 0});
    const auto isSlowed = [&] {
        // The mark may not exist before the first slowing hit. Hiding it again keeps one hit from
        // being counted for the next.
        const auto mark = jelly->child("sfx_r_butterslow");
        const bool shows = mark && mark->isVisible();
        if (mark) mark->setVisible(false);
        return shows;
    };
    const auto isStunned = [&] {
        const bool stunned = jelly->getStage() == EnemyStage::Stunned;
        // Back to idle, so that the next hit starts with an enemy that is not stunned.
        jelly->setStage(EnemyStage::Idle);
        return stunned;
    };
    const auto isBurntTwice = [&] { return hitsOn(*jelly) == 2; };
    // A rate of 26 percent over 1000 hits has a standard deviation of about 1.4 points, so a
    // tolerance of 4 allows for nearly three of them.
    const struct {
        BulletKind kind;
        std::function<bool()> hasHappened;
        double plain, skilled, tolerance;
    } cases[] = {{BulletKind::Butter, isSlowed, 26, 61, 4},
                 {BulletKind::Chocolate, isStunned, 6, 11, 2.4},
                 {BulletKind::Chili, isBurntTwice, 0, 6, 2.4}};
    for (const auto& [kind, hasHappened, plain, skilled, tolerance] : cases) {
        giveSkill(kind, false);
        EXPECT_NEAR(percentOfHits(kind, *jelly, hasHappened), plain, tolerance) << toInt(kind);
        giveSkill(kind);
        EXPECT_NEAR(percentOfHits(kind, *jelly, hasHappened), skilled, tolerance) << toInt(kind);
        // The skill is still given here, so the demo flag alone has to bring the rate to zero.
        WeaponOwnership::isInWeaponScene = true;
        EXPECT_EQ(percentOfHits(kind, *jelly, hasHappened), 0) << toInt(kind);
        WeaponOwnership::isInWeaponScene = false;
    }
}

TEST(Bullet, EndsAtAWallAtTheScreensEdgeOrAtItsRange) {
    QuietBattle battle{{.objects = {test_map::wall({-300, -100, 64, 300})}}};
    // The shared pointer keeps the bullet readable after it has retired, so its last place can
    // still be measured.
    const auto endOf = [&](BulletKind kind, float angle) {
        const auto bullet = shoot(kind);
        bullet->aim(angle);
        bullet->setPosition(bullet->position() + Vec2{0, kind == BulletKind::Arrow ? 100 : 0});
        battle.runUntil([&] { return bullet->isRetired(); }, 10s);
        return bullet->x() - battle.hero().x();
    };
    const float muzzle = shoot(BulletKind::Popcorn)->x() - battle.hero().x();
    // The wall's right edge is at -300 + 64 = -236, and the bullet's centre stops about 10 pixels
    // before it.
    EXPECT_NEAR(endOf(BulletKind::Popcorn, 0), -246, 10);
    EXPECT_NEAR(endOf(BulletKind::Popcorn, Pi), 650, 10);
    EXPECT_NEAR(endOf(BulletKind::Coconut, Pi), muzzle + 430, 11);
    // An arrow flies on past the edge of the screen and ends 10 pixels beyond the map, 1930 from
    // the hero.
    EXPECT_NEAR(endOf(BulletKind::Arrow, Pi), test_map::kSize.width / 2 + 10, 10);
}

TEST(Laser, PiercesEnemiesUpToAWallAndWithItsSkillBeyond) {
    QuietBattle battle{{.weapon = WeaponId::MagneticCannon, .objects = {test_map::wall({400, -100, 64, 300})}}};
    const std::array dummies{battle.dummy({200, 0}), battle.dummy({320, 0}), battle.dummy({560, 0})};
    for (const bool skilled : {false, true}) {
        giveSkill(BulletKind::Magnet, skilled);
        for (const auto& dummy : dummies) dummy->hp = QuietBattle::kDummyHp;
        battle.hero().weapon->range = 400;
        const auto laser = awaitShot(battle);
        // A second laser would add to the damage that is compared below. The range is raised again
        // at the start of the next round.
        battle.holdFire();
        const float toWall = test_map::kStart.x + 400 - laser->x();
        // Without the skill the beam ends just before the wall at 400. With it the beam is 1280
        // long and reaches the third dummy, which stands behind the wall.
        EXPECT_NEAR(laser->laserLength, skilled ? 1280 : toWall - 11, 5.5);
        battle.runUntil([&] { return laser->isRetired() && battle.hero().canTurn; });
        EXPECT_LT(dummies[0]->hp, QuietBattle::kDummyHp);
        EXPECT_EQ(dummies[1]->hp, dummies[0]->hp);
        EXPECT_EQ(dummies[2]->hp < QuietBattle::kDummyHp, skilled);
    }
}

TEST(Flame, BurnsInEveryFrame) {
    for (const WeaponId weapon : {WeaponId::ChocolateSprayer, WeaponId::ChiliSprayer}) {
        QuietBattle battle{{.weapon = weapon}};
        const auto launcher = battle.dummy({170, 0}, EnemyKind::Launcher);
        battle.hero().weapon->range = 200;
        battle.runUntil([&] { return launcher->hp < QuietBattle::kDummyHp; });
        const int before = launcher->hp;
        battle.step(15);
        // One of the 15 frames may pass without damage.
        EXPECT_GE(before - launcher->hp, 14 * battle.hero().weapon->damage) << toInt(weapon);
    }
}

TEST(Flame, FollowsATargetThatCirclesTheHeroAndLeavesNothingBehind) {
    QuietBattle battle{{.weapon = WeaponId::ChiliSprayer}};
    const auto jelly = battle.dummy({150, 0});
    battle.hero().weapon->range = 200;
    std::vector<std::weak_ptr<Bullet>> flames;
    for (int side = 0; side < kDirectionCount; ++side) {
        // Diagonal steps are longer than straight ones, so they are normalized to keep the target
        // at 150 pixels, within the range of 200.
        jelly->setPosition(battle.hero().position() + unitStep(static_cast<Direction>(side)).normalized() * 150);
        battle.run(1s);
        const int before = jelly->hp;
        battle.step(3);
        EXPECT_LT(jelly->hp, before) << side;
        ASSERT_EQ(BattleState::bulletVector.size(), 1u);
        // Weak pointers, so that the list does not itself keep a flame alive for the check at the
        // end.
        flames.push_back(BattleState::bulletVector[0]);
    }
    battle.holdFire();
    battle.run(2s);
    for (const auto& flame : flames) EXPECT_TRUE(flame.expired());
    EXPECT_EQ(audio::loopingEffectCount(), 0);
}

TEST(Missile, HomesOnItsTargetBurstsAtItsPointOrEndsBeyondTheMap) {
    QuietBattle battle;
    const auto jelly = battle.dummy({450, 200});
    // Flies one missile to its end and returns where that was. Without a target and a point it
    // keeps going until it is past the map's right edge.
    const auto fly = [&](const std::shared_ptr<Enemy>& target, std::optional<Vec2> point) {
        const auto missile = shoot(BulletKind::Missile);
        missile->target = target;
        missile->launchMissile(point);
        battle.runUntil([&] { return missile->isRetired(); }, 5s);
        return missile->position();
    };
    for (int shot = 0; shot < 10; ++shot) fly(jelly, {});
    EXPECT_EQ(hitsOn(*jelly), 10);

    const Vec2 point = battle.hero().position() + Vec2{100, -330};
    EXPECT_LT(distance(fly(nullptr, point), point), 50);
    EXPECT_GT(fly(nullptr, {}).x, test_map::kSize.width);
}
