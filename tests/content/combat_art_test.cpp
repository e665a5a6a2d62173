/*
 * Checks that the skeletons used in battle hold what the game code asks of them, and that strikes
 * and shots reach as far as they should. One group of tests loads skeletons directly, plays their
 * animations frame by frame and looks at boxes, bones, slots, events and picture sizes. The other
 * group, Strike and ShortWeapon, runs a simulated battle for each enemy kind or weapon and places
 * enemies at chosen angles around the hero. Each test creates a TestBattle first, even where it
 * only loads art.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <set>

#include "data/ownership.h"
#include "support/test_battle.h"
#include "world/bullet_spec.h"
#include "world/skeletons.h"

namespace {

// Views count from 0 in the code but from 1 in file names and failure messages.
constexpr int kViews = 5;
constexpr float kFrame = 1.0f / 30;

std::shared_ptr<SpineUtils> loadEnemy(EnemyKind kind, int view) {
    // The launcher has a single view, so whatever view is asked for, its one file is loaded. For
    // the other kinds view 0 becomes the file ending in "_1".
    const int number = kind == EnemyKind::Launcher ? kLauncherView : view + 1;
    return loadSkeleton(kEnemyFolder, "enemy_" + std::to_string(enemyNumber(kind)) + "_" + std::to_string(number),
                        Enemy::kBattleScale);
}

// Each view of each kind of enemy, freshly loaded.
void forEveryEnemyView(const std::function<void(EnemyKind, int view, SpineUtils& body)>& check) {
    for (int number = 1; number <= kEnemyKindCount; ++number) {
        // Kinds are numbered from 1, and the result is dereferenced unchecked, so every number up
        // to kEnemyKindCount must name a kind.
        const EnemyKind kind = *enemyKindOfNumber(number);
        // The skeleton is held only by a temporary, so a check must not keep the reference after
        // it returns.
        for (int view = 0; view < kViews; ++view) check(kind, view, *loadEnemy(kind, view));
    }
}

// Plays without looping, since a looped animation would never leave the while loop below. The
// callback runs after each advance, so it sees every pose from the first step on, including the
// last.
void playToEnd(
    SpineUtils& skeleton, std::string_view animation, const std::function<void()>& eachFrame = [] {}) {
    skeleton.play(animation, false);
    EXPECT_EQ(skeleton.animationName(), animation);
    while (skeleton.isPlaying()) {
        skeleton.advance(kFrame);
        eachFrame();
    }
}

// Angles run counter-clockwise from the positive x axis: 0 degrees gives (distance, 0) and 90
// gives (0, distance).
engine::Vec2 towards(float degrees, float distance) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return engine::Vec2{std::cos(radians), std::sin(radians)} * distance;
}

// Skips the enemy's death and lets two seconds of battle pass, so that the next case does not
// begin on the same step.
void remove(TestBattle& battle, Enemy& enemy) {
    enemy.setStage(EnemyStage::Gone);
    battle.run(2s);
}

TEST(CombatArt, EveryEnemyHasEachOfItsActionsInEveryViewAndCanBeHitThroughout) {
    TestBattle battle;
    forEveryEnemyView([](EnemyKind kind, int view, SpineUtils& body) {
        for (int action = 0; action < static_cast<int>(EnemyAction::Count); ++action) {
            const std::string& name = enemyAnimationName(kind, view, static_cast<EnemyAction>(action));
            // An empty name means that this kind has no such action in this view.
            if (name.empty()) continue;
            playToEnd(body, name, [&] { EXPECT_FALSE(body.boundingBox("beigongjikuang").empty()) << name; });
        }
    });
}

TEST(CombatArt, EachFlavourOfGummyBearIsDressedInEveryView) {
    TestBattle battle;
    for (int view = 0; view < kViews; ++view) {
        auto body = loadEnemy(EnemyKind::Gummy, view);
        // Holds attachments by address, so two flavours that shared one body would collapse into a
        // single entry and the size would fall short of the flavour count.
        std::set<const engine::Attachment*> bodies;
        for (const std::string_view flavour : kGummyFlavours) {
            EXPECT_TRUE(body->setSkin(flavour)) << flavour;
            bodies.insert(body->attachment("body"));
        }
        EXPECT_EQ(bodies.size(), kGummyFlavours.size()) << "view " << view + 1;
    }
}

// A waking enemy shows its set-up pose, which holds the hands and the prop as its idle begins to.
TEST(CombatArt, EveryEnemyWakesWithItsHandsWhereItsIdleHoldsThem) {
    TestBattle battle;
    forEveryEnemyView([](EnemyKind kind, int view, SpineUtils& body) {
        const std::string which = "enemy " + std::to_string(enemyNumber(kind)) + " view " + std::to_string(view + 1);
        std::vector<std::pair<std::string, engine::Vec2>> setUp;
        // The positions have to be noted before the idle starts, while the skeleton still stands
        // in its set-up pose.
        for (const auto& bone : body.data()->bones) {
            if (bone.name.ends_with("_hand") || bone.name == "prop") {
                setUp.emplace_back(bone.name, body.bonePosition(bone.name).value());
            }
        }
        // Guards the loop below against passing for want of bones: only the launcher may have none
        // of them.
        EXPECT_EQ(setUp.empty(), kind == EnemyKind::Launcher) << which;
        // No advance follows, so the comparison is with the idle as it begins, not with a later
        // frame.
        body.play(enemyAnimationName(kind, view, EnemyAction::Idle), true);
        for (const auto& [bone, at] : setUp)
            EXPECT_LT(distance(body.bonePosition(bone).value(), at), 4) << which << " " << bone;
    });
}

TEST(CombatArt, TheLaunchersBearsHaveEachAPlaceOfTheirOwn) {
    TestBattle battle;
    auto body = loadEnemy(EnemyKind::Launcher, 0);
    std::vector<engine::Vec2> taken{{0, 0}};  // the launcher's own feet
    for (int number = 1; number <= kCatapultPointCount; ++number) {
        const auto point = body->slotPosition(catapultPointSlot(number));
        ASSERT_TRUE(point.has_value()) << number;
        // Each point is compared with the origin and with all points before it, which covers every
        // pair: the third is measured against three places.
        for (const engine::Vec2 other : taken) EXPECT_GT(distance(other, *point), 30) << "point " << number;
        taken.push_back(*point);
    }
}

TEST(CombatArt, AShooterFiresOnceFromAMuzzleThatPointsItsWay) {
    TestBattle battle;
    for (const auto& [kind, action] :
         {std::pair{EnemyKind::Summoner, EnemyAction::Attack}, {EnemyKind::Archer, EnemyAction::Attack2}}) {
        for (int view = 0; view < kViews; ++view) {
            auto body = loadEnemy(kind, view);
            int shots = 0;
            // The listener must be in place before the animation plays. The comparison adds 1 for
            // an "attack" event and 0 for others.
            body->onEvent([&](int, const engine::AnimationEvent& event) { shots += event.name == "attack"; });
            playToEnd(*body, enemyAnimationName(kind, view, action));
            EXPECT_EQ(shots, 1);
            // The views turn from straight up to straight down in steps of 45 degrees: view 0
            // expects 90, view 2 expects 0 and view 4 expects -90.
            EXPECT_NEAR(muzzleOf(*body).value().rotation, 90 - 45 * view, 1);
        }
    }
}

// Test names must be unique within a suite, so no two parameters may share an enum value.
constexpr auto kByNumber = [](const auto& test) { return std::to_string(static_cast<int>(test.param)); };

class Strike : public testing::TestWithParam<EnemyKind> {};

TEST_P(Strike, ReachesAStandingHeroFromBothEdgesOfEveryFacing) {
    TestBattle battle;
    TestBattle::holdFire();
    Player& hero = TestBattle::hero();
    const int fullHp = hero.hp;
    for (int facing = 0; facing < 8; ++facing) {
        // A facing spans 45 degrees, 22.5 to each side, so 21 lies just inside its edge. Facing 1
        // is tried at 24 and 66 degrees.
        for (const float edge : {-21.0f, 21.0f}) {
            const float angle = 45.0f * static_cast<float>(facing) + edge;
            // The 99 units are measured from the centre of the hero's hit box rather than from the
            // hero's position.
            auto enemy = battle.spawn(GetParam(), hero.hitBoxCenter - hero.position() + towards(angle, 99));
            // The start of the strike has to be awaited first, because the second wait would
            // otherwise end at once. Health is then judged after the whole strike.
            battle.runUntil([&] { return enemy->getStage() == EnemyStage::Strike; });
            battle.runUntil([&] { return enemy->getStage() != EnemyStage::Strike; });
            EXPECT_LT(hero.hp, fullHp) << "from " << angle << " degrees";
            remove(battle, *enemy);
            // Restored after the enemy has gone, so that each angle starts with full health at the
            // same spot.
            hero.hp = fullHp;
            hero.setPosition(test_map::kStart);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CombatArt, Strike,
                         testing::Values(EnemyKind::Gummy, EnemyKind::Jelly, EnemyKind::CherryBomb,
                                         EnemyKind::MelonBomb, EnemyKind::Archer, EnemyKind::Brawler,
                                         EnemyKind::Overlord, EnemyKind::WhirlingOverlord),
                         kByNumber);

class ShortWeapon : public testing::TestWithParam<WeaponId> {};

TEST_P(ShortWeapon, HitsAnEnemyAtTheEndOfItsLongestRange) {
    TestBattle battle{{.weapon = GetParam(), .prepare = [] { WeaponOwnership::isExtremeUnlock.fill(true); }}};
    const auto range = static_cast<float>(TestBattle::hero().weapon->range);
    for (const float angle : {0.0f, 21.0f, 66.0f, 90.0f, 156.0f, 246.0f, 270.0f, 291.0f}) {
        // One unit inside the range, so that rounding does not decide the result.
        auto enemy = battle.spawn(EnemyKind::Brawler, towards(angle, range - 1));
        const engine::Vec2 place = enemy->position();
        const bool isHit = battle.happensWithin(6s, [&] {
            // Pins the enemy before every look, otherwise it could walk closer and be hit at a
            // shorter distance.
            enemy->setPosition(place);
            return enemy->hp < battle.fullHp(enemy) || !enemy->isAlive();
        });
        EXPECT_TRUE(isHit) << "at " << angle << " degrees";
        remove(battle, *enemy);
    }
}

INSTANTIATE_TEST_SUITE_P(CombatArt, ShortWeapon,
                         testing::Values(WeaponId::CornConeGun, WeaponId::ToastCannon, WeaponId::ButterBomb,
                                         WeaponId::BurstImpact, WeaponId::ChocolateSprayer, WeaponId::ChiliSprayer),
                         kByNumber);

TEST(CombatArt, EveryBulletShowsInFlightAndHasItsEnding) {
    TestBattle battle;
    std::vector kinds{BulletKind::Spell,    BulletKind::Arrow,   BulletKind::Pie,          BulletKind::Bubble,
                      BulletKind::WoolBall, BulletKind::Missile, BulletKind::SkillMissile, BulletKind::Impact};
    // Adds the kinds numbered from 0 to Dandelion to those named above. A kind in both groups
    // would merely be tried twice.
    for (int index = 0; index <= static_cast<int>(BulletKind::Dandelion); ++index) {
        kinds.push_back(static_cast<BulletKind>(index));
    }
    for (const BulletKind kind : kinds) {
        const BulletSpec& spec = bulletSpec(kind);
        auto bullet = loadSkeleton(kBulletFolder, spec.skeleton);
        bullet->play(spec.flyAnimation, true);
        bullet->advance(kFrame);
        EXPECT_GT(bullet->pictureBounds().width, 0) << spec.skeleton;
        playToEnd(*bullet, spec.endAnimation);
    }
}

TEST(CombatArt, EffectsThatNobodyHidesEndInNothing) {
    struct Case {
        std::string_view folder, skeleton, animation;
    };
    TestBattle battle;
    for (const Case& effect : {Case{kElementFolder, "direnchuxian", "animation"},
                               {kItemFolder, "common_dust_small", "common_dust_small"},
                               {kItemFolder, "item_2storm_ice", "ice_3suilie"},
                               {kMuzzleFlashFolder, "qianghuo_10", "1qianghuo1"},
                               {kMuzzleFlashFolder, "qianghuo_30", "2tingzhi2"},
                               {"gameScene/effect/weapon/reload/", "zidan_reload", "zidan_reload_9"}}) {
        auto skeleton = loadSkeleton(effect.folder, effect.skeleton);
        // Nothing may show before the animation starts, nor after it has run out, since no code
        // takes these effects off the screen. A last pose with a picture left in it would have a
        // width above 0.
        EXPECT_EQ(skeleton->pictureBounds().width, 0) << effect.skeleton << " at rest";
        playToEnd(*skeleton, effect.animation);
        EXPECT_EQ(skeleton->pictureBounds().width, 0) << effect.skeleton;
    }
}

}  // namespace
