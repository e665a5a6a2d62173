/*
 * Plays enemies of each kind against the hero and checks how they wake, walk, strike, suffer and
 * die. The parameterized tests take one `KindCase` for each kind, and the others pick the kind
 * that shows a rule best. An enemy from `spawn` starts in the waking stage, in which it ignores
 * hits and stuns, so tests that need one ready to act use `wake` or run on until that stage is
 * over. Many checks move the enemy or set its stage by hand and then count frames, so the order of
 * those steps matters.
 */
#include "data/stage_table.h"
#include "engine/actions/actions.h"
#include "equipment/weapon_scene.h"
#include "quiet_battle.h"
#include "support/test_screens.h"
#include "world/drop.h"
#include "world/enemy_hurt_effect.h"

using namespace engine;

namespace {

struct KindCase {
    const char* name;
    EnemyKind kind;
    // The place where it is spawned, counted from the hero.
    Vec2 offset;
    // Damage before the stage's attack factor is applied.
    int firstHit;
    int coins;
    // Experience before the rate of the hero's level is applied.
    float exp;
};

class EachEnemy : public testing::TestWithParam<KindCase> {};

// No view plays anything, so each shows its set-up pose.
bool standsInItsSetUpPose(const Enemy& enemy) {
    // This is also true for an enemy that has no views.
    return std::ranges::all_of(enemy.bodySkeletons, [](const auto& view) { return view->animationName().empty(); });
}

// Adds to the list without clearing it, and also looks below the enemies that it finds.
void findEnemies(const Node& node, std::vector<std::shared_ptr<Enemy>>& found) {
    for (const auto& child : node.children()) {
        if (auto enemy = std::dynamic_pointer_cast<Enemy>(child)) found.push_back(std::move(enemy));
        findEnemies(*child, found);
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Kind, EachEnemy,
                         testing::Values(KindCase{"Gummy", EnemyKind::Gummy, {250, 0}, 5, 1, 2},
                                         KindCase{"Jelly", EnemyKind::Jelly, {-200, 150}, 10, 2, 8},
                                         KindCase{"Summoner", EnemyKind::Summoner, {350, 0}, 10, 10, 40},
                                         KindCase{"CherryBomb", EnemyKind::CherryBomb, {-500, -200}, 10, 2, 10},
                                         KindCase{"MelonBomb", EnemyKind::MelonBomb, {0, 300}, 15, 5, 20},
                                         KindCase{"Launcher", EnemyKind::Launcher, {250, 0}, 5, 20, 0},
                                         KindCase{"Archer", EnemyKind::Archer, {600, 100}, 15, 5, 20},
                                         KindCase{"Brawler", EnemyKind::Brawler, {-600, 0}, 10, 3, 40},
                                         KindCase{"Overlord", EnemyKind::Overlord, {500, -200}, 25, 0, 100},
                                         KindCase{"Whirler", EnemyKind::WhirlingOverlord, {0, -300}, 40, 0, 200}),
                         [](const auto& test) { return test.param.name; });

TEST_P(EachEnemy, FindsAndHurtsTheHero) {
    QuietBattle battle;
    battle.spawn(GetParam().kind, GetParam().offset);
    // This stops in the first frame with a loss, before a second hit can add to it.
    battle.runUntil([&] { return battle.heroLoss() > 0; }, 30s);
    // The loss is a whole number, so this asks for the product rounded up: 4.3 allows just 5. A
    // product of exactly 5 allows 5 or 6, and the extra 0.001 absorbs float error.
    EXPECT_NEAR(battle.heroLoss(), GetParam().firstHit * StageSelection::mapInfo[0].enemyAttackFactor + 0.5, 0.501);
}

TEST_P(EachEnemy, IsShotDeadPaysOutAndIsFreed) {
    QuietBattle battle{{.weapon = WeaponId::PeanutGatling, .objects = {test_map::enemy(7, GetParam().kind, {390, 0})}}};
    battle.hero().weapon->range = 400;
    // A weak pointer, because the test waits for the enemy to be freed.
    const std::weak_ptr<Enemy> enemy = BattleState::enemyVector.at(0);
    battle.runUntil([&] { return enemy.expired(); }, 15s);
    EXPECT_EQ(std::ssize(BattleState::dropVector), GetParam().coins);
    // A rich enough kill raises the hero a level, which starts his experience again.
    const float gained = GetParam().exp * DataManager::playerLvAttribute[0].checkrate;
    const bool levelsUp = gained >= Player::expToLevel;
    EXPECT_EQ(battle.hero().level, levelsUp ? 2 : 1);
    // What is left over from a level-up is not carried into the new level.
    EXPECT_FLOAT_EQ(battle.hero().exp, levelsUp ? 0 : gained);
}

TEST_P(EachEnemy, FadesInStandingStillInItsSetUpPoseAndWakesToGoAbout) {
    QuietBattle battle;
    const EnemyKind kind = GetParam().kind;
    const auto enemy = battle.spawn(kind, GetParam().offset);
    SpineUtils& body = *enemy->currentSkeleton;
    const auto spawnMark = enemy->child("direnchuxian");
    ASSERT_TRUE(spawnMark && spawnMark->isVisible());
    const Rect setUpPose = body.pictureBounds();
    int frames = 0;
    // The frame runs after the checks, so they see the enemy from the moment it is spawned, and
    // the count is that of the frames spent waking.
    for (; enemy->getStage() == EnemyStage::Waking; ++frames, battle.step()) {
        ASSERT_TRUE(standsInItsSetUpPose(*enemy)) << "frame " << frames;
        ASSERT_EQ(body.pictureBounds(), setUpPose) << "frame " << frames;
        EXPECT_LT(body.opacity(), Opaque);
    }
    // Allows 21 or 22 frames.
    EXPECT_NEAR(frames, 21.5, 0.5);
    EXPECT_GT(body.opacity(), 0);

    // A launcher has no run: from patrol it goes straight back to idle, in which it launches.
    if (kind == EnemyKind::Launcher) battle.step();
    const bool isLauncher = kind == EnemyKind::Launcher;
    EXPECT_EQ(enemy->getStage(), isLauncher ? EnemyStage::Idle : EnemyStage::Patrol);
    // The view is read anew here, because the current one may have changed since `body` was taken.
    EXPECT_EQ(enemy->currentSkeleton->animationName(),
              enemyAnimationName(kind, enemy->skeletonIndex, isLauncher ? EnemyAction::Idle : EnemyAction::Run));
}

TEST(EnemyStrike, LandsFromEverySide) {
    QuietBattle battle;
    for (const EnemyKind kind : {EnemyKind::Gummy, EnemyKind::Jelly, EnemyKind::CherryBomb, EnemyKind::MelonBomb,
                                 EnemyKind::Brawler, EnemyKind::Overlord, EnemyKind::WhirlingOverlord}) {
        for (int side = 0; side < 16; ++side) {
            // A hero who is still invincible from the last round would take no damage from this
            // strike.
            battle.runUntil([&] { return !battle.hero().isInvincible; });
            battle.hero().setPosition(test_map::kStart);
            battle.hero().hp = battle.hero().maxHp;
            // The steps are an eighth of Pi, or 22.5 degrees, so 16 of them go once around the
            // hero.
            const auto enemy = battle.spawn(kind, Vec2::fromAngle(Pi / 8 * static_cast<float>(side)) * 200);
            battle.runUntilIn(*enemy, EnemyStage::Strike);
            // The whole strike has to pass, so that one which hurts twice would show as double
            // damage.
            battle.runUntil([&] { return enemy->getStage() != EnemyStage::Strike; });
            EXPECT_EQ(battle.heroLoss(), enemy->damage) << "enemy " << enemyNumber(kind) << " from side " << side;
            // Clears the enemy away, so that the next round's loss comes from one attacker.
            enemy->setStage(EnemyStage::Gone);
        }
    }
}

TEST(EnemyStrike, ABlowHurtsOneTargetAndABombEachOnce) {
    QuietBattle battle{{.partners = {PartnerId::Tevo}}};
    Partner& partner = battle.partner();
    const auto strikeBothTwice = [&](Enemy& enemy) {
        battle.hero().hp = battle.hero().maxHp;
        partner.hp = partner.maxHp;
        partner.hitAllowance = 0;
        // Entering the stage begins a new strike. The touches that follow all belong to it.
        enemy.setStage(EnemyStage::Strike);
        for (int touch = 0; touch < 2; ++touch) {
            enemy.attackPlayer(battle.hero(), 3);
            enemy.attackPartner(partner, 3);
        }
        return std::pair(battle.heroLoss(), partner.maxHp - partner.hp);
    };
    // Both are placed so far off that they do not reach the hero by themselves during the test.
    const auto jelly = battle.wake(EnemyKind::Jelly, {1300, 0});
    const auto bomb = battle.wake(EnemyKind::CherryBomb, {1500, 0});
    // The hero is touched first and uses up the blow, so the partner loses nothing. If each touch
    // counted, both would lose 6.
    EXPECT_EQ(strikeBothTwice(*jelly), std::pair(3, 0));
    EXPECT_EQ(strikeBothTwice(*bomb), std::pair(3, 3));
}

TEST(Enemy, TakesTheStagesFactorsAndAFreeMapThoseOfTheStoryStageInItsPlace) {
    QuietBattle battle{{.stage = 23}};
    // Stage 23 is the third free map, 23 - 20 = 3, and stands in for story stage 3, which has
    // index 2.
    const StageInfo& third = StageSelection::mapInfo[2];
    // With equal factors the checks below could not tell the two stages apart.
    ASSERT_NE(third.enemyHpFactor, StageSelection::selectedStage().enemyHpFactor);
    const auto boss = battle.spawn(EnemyKind::Overlord, {600, 0});
    EXPECT_EQ(boss->hp, std::lround(4000 * third.enemyHpFactor));
    EXPECT_NEAR(boss->damage, 25 * third.enemyAttackFactor + 0.5, 0.501);
}

TEST(Enemy, IgnoresOrdersAndDeathWhileItWakes) {
    QuietBattle battle;
    const auto bear = battle.spawn(EnemyKind::Gummy, {500, 0});
    bear->stun();
    // More than enough to kill it, had it been awake.
    bear->updateHp(1000);
    // The waking time is the usual one, so the stun has not lengthened it either.
    EXPECT_NEAR(battle.framesUntil([&] { return bear->getStage() != EnemyStage::Waking; }), 21.5, 0.5);
    EXPECT_EQ(bear->getStage(), EnemyStage::Patrol);
    EXPECT_EQ(battle.hero().exp, 0);
}

TEST(Enemy, PlacedInactiveItStandsInItsSetUpPoseUntilATriggerWakesIt) {
    QuietBattle battle{{.objects = {test_map::enemy(5, EnemyKind::Jelly, {450, 0}, false)}}};
    Enemy& jelly = *BattleState::enemyVector.at(0);
    const Rect setUpPose = jelly.currentSkeleton->pictureBounds();
    // An active enemy would have woken within 22 frames, so three seconds show that this one
    // really waits.
    for (int frame = 0; frame < framesOf(3); ++frame, battle.step()) {
        ASSERT_EQ(jelly.getStage(), EnemyStage::Waking) << "frame " << frame;
        ASSERT_TRUE(standsInItsSetUpPose(jelly)) << "frame " << frame;
        ASSERT_EQ(jelly.currentSkeleton->pictureBounds(), setUpPose) << "frame " << frame;
    }
    // The number is the id that the enemy was given on the map.
    battle.scene().activeTrigger(TriggerCommand::Activate, 5);
    EXPECT_NEAR(battle.framesUntil([&] { return jelly.getStage() != EnemyStage::Waking; }), 21.5, 0.5);
    EXPECT_EQ(jelly.getStage(), EnemyStage::Patrol);
    EXPECT_FALSE(standsInItsSetUpPose(jelly));
}

// A map enemy far away, one placed inactive that a trigger brings in, and one made out of sight: each fades in where
// nobody sees it, though not through a pause, and it comes into view fully shown.
TEST(Enemy, WokenOutOfSightItFadesInThereAndComesIntoViewFullyShown) {
    QuietBattle battle{{.objects = {test_map::enemy(5, EnemyKind::Brawler, {1500, 300}),
                                    test_map::enemy(6, EnemyKind::Jelly, {-1500, -300}, false)}}};
    battle.scene().activeTrigger(TriggerCommand::Activate, 6);
    const auto bear = battle.spawn(EnemyKind::Gummy, {0, 900});
    battle.step(3);
    battle.pause();
    // Three frames in, the enemy is partly shown, so a fade that went on during the pause would
    // change this value.
    const int fading = bear->currentSkeleton->opacity();
    ASSERT_LT(fading, Opaque);
    battle.run(2s);
    EXPECT_EQ(bear->currentSkeleton->opacity(), fading);
    battle.resume();

    battle.run(2s);
    ASSERT_EQ(BattleState::enemyVector.size(), 3u);
    for (const auto& enemy : BattleState::enemyVector) {
        // An enemy out of sight is taken out of the node tree but stays in the battle's list,
        // which is why it can still be reached here.
        ASSERT_FALSE(enemy->parent()) << enemyNumber(enemy->kind);
        ASSERT_NE(enemy->getStage(), EnemyStage::Waking) << enemyNumber(enemy->kind);
        enemy->setPosition(battle.hero().position() + Vec2{300, 0});
    }
    battle.step();
    for (const auto& enemy : BattleState::enemyVector) {
        ASSERT_TRUE(enemy->parent()) << enemyNumber(enemy->kind);
        // A kind may have several views, and each of them must have faded in, not just the current
        // one.
        for (const auto& view : enemy->bodySkeletons) EXPECT_EQ(view->opacity(), Opaque) << enemyNumber(enemy->kind);
    }
}

TEST(Enemy, AJumpThatTakesItOutOfSightEndsWhereTheJumpPutsIt) {
    QuietBattle battle;
    const auto jelly = battle.dummy({300, 0});
    // The landing is 1500 pixels from the hero, far outside the screen, so the enemy loses its
    // parent on the way.
    const Vec2 landing = jelly->position() + Vec2{1200, 200};
    jelly->run(jumpTo(1, landing, 100, 1));
    ASSERT_TRUE(battle.happensWithin(1s, [&] { return !jelly->parent(); }));
    // The action has to go on without a parent, or the enemy would hang where it left the screen.
    battle.run(1s);
    EXPECT_LT(distance(jelly->position(), landing), 0.01f);
    EXPECT_FALSE(jelly->hasActions());
}

TEST(Enemy, OutsideABattleTheWeaponScreensDummiesIdle) {
    TestScreens screens;
    screens.open(HubButton::Weapons);
    ASSERT_TRUE(screens.game.runUntil([] { return ScreenWalk::in<WeaponScene>().firingDemo().isOpen(); }));
    screens.game.run(1s);
    std::vector<std::shared_ptr<Enemy>> dummies;
    // There is no battle to list these enemies, so they are looked for in the screen's node tree.
    findEnemies(*GameRun::screen<WeaponScene>(), dummies);
    // Without any dummy the loop below would pass without checking anything.
    ASSERT_FALSE(dummies.empty());
    for (const auto& dummy : dummies) {
        EXPECT_EQ(dummy->getStage(), EnemyStage::Idle);
        EXPECT_EQ(dummy->currentSkeleton->animationName(), enemyAnimationName(dummy->kind, 0, EnemyAction::Idle));
        EXPECT_GT(dummy->currentSkeleton->animationTime(), 0) << "it moves by itself";
    }
}

TEST(Enemy, PatrolsAroundItsPlaceUntilTheHeroComesInSightAndGivesUpFarAway) {
    QuietBattle battle;
    const auto bear = battle.wake(EnemyKind::Gummy, {450, 0});
    const Vec2 home = bear->position();
    float farthest = 0;
    for (int frame = 0; frame < 600; ++frame, battle.step()) {
        ASSERT_EQ(bear->getStage(), EnemyStage::Patrol);
        farthest = std::max(farthest, distance(bear->position(), home));
    }
    EXPECT_GT(farthest, 80);
    // It starts 450 pixels from the hero, so on patrol it never came closer than 310 and did not
    // see him. At 280, below, it does.
    EXPECT_LT(farthest, 140);

    bear->setPosition(battle.hero().position() + Vec2{280, 0});
    battle.step();
    EXPECT_EQ(bear->getStage(), EnemyStage::Chase);
    // A chase is given up only at a much greater distance than the one at which it starts.
    bear->setPosition(battle.hero().position() + Vec2{1010, 0});
    battle.step();
    EXPECT_EQ(bear->getStage(), EnemyStage::Patrol);
}

TEST(Enemy, WalksAtHalfSpeedForItsFirstThreeSeconds) {
    QuietBattle battle;
    const auto boss = battle.spawn(EnemyKind::Overlord, {600, 0});
    // The length of one frame's walk. It runs that frame itself, so each call moves the battle on.
    const auto stride = [&] {
        const Vec2 before = boss->position();
        battle.step();
        return distance(before, boss->position());
    };
    battle.step(60);
    // This measures frame 61, and the next check frame 97. The full speed comes in between.
    EXPECT_NEAR(stride(), 2.5, 0.01);
    battle.step(35);
    EXPECT_NEAR(stride(), 5, 0.01);
}

TEST(Enemy, WaitsASecondBetweenStrikes) {
    QuietBattle battle;
    const auto bear = battle.spawn(EnemyKind::Gummy, {150, 0});
    battle.runUntilIn(*bear, EnemyStage::Strike);
    // The count starts when the first strike is over, not when it began.
    battle.runUntilIn(*bear, EnemyStage::Chase);
    EXPECT_EQ(battle.framesUntil([&] { return bear->getStage() == EnemyStage::Strike; }), 32);
}

TEST(Enemy, IsStoppedByAWall) {
    QuietBattle battle{{.objects = {test_map::wall({200, -400, 64, 800})}}};
    const auto boss = battle.spawn(EnemyKind::Overlord, {500, 0});
    battle.run(10s);
    // The wall's right edge is at 200 + 64 = 264, and the enemy's centre keeps 28 pixels away from
    // it.
    EXPECT_FLOAT_EQ(boss->x(), test_map::kStart.x + 264 + 28);
}

TEST(Enemy, IsNotKnockedIntoAWall) {
    QuietBattle battle{{.objects = {test_map::wall({300, -100, 200, 200})}}};
    // The nearest place to the wall is 300 - 28 = 272, so it starts half a pixel short of that. A
    // full slide of 45 would end at 316.5, inside the wall.
    const auto jelly = battle.dummy({271.5f, 0});
    battle.run(2s);  // a new enemy moves at half speed
    jelly->knockBack();
    battle.step(12);
    EXPECT_FLOAT_EQ(jelly->x(), test_map::kStart.x + 300 - 28);
}

TEST(Enemy, SlidesFortyFivePixelsFromAKnockBackUnlessItIsALauncher) {
    QuietBattle battle;
    const auto jelly = battle.dummy({-300, 0});
    const auto launcher = battle.dummy({500, 0}, EnemyKind::Launcher);
    jelly->knockBack();
    launcher->knockBack();
    battle.step(12);
    // Away from the hero, who is on its right: -300 - 45 = -345.
    EXPECT_NEAR(jelly->x(), battle.hero().x() - 345, 0.01);
    EXPECT_EQ(launcher->x(), battle.hero().x() + 500);
}

TEST(Enemy, StandsStillThroughAStunAndADaze) {
    QuietBattle battle;
    const auto brawler = battle.wake(EnemyKind::Brawler, {600, 0});
    // The exact frame count of each stage, after which the enemy returns to patrol by itself.
    for (const auto& [stage, frames] : {std::pair(EnemyStage::Stunned, 91), std::pair(EnemyStage::Daze, 76)}) {
        const Vec2 place = brawler->position();
        brawler->setStage(stage);
        EXPECT_EQ(battle.framesUntil([&] { return brawler->getStage() == EnemyStage::Patrol; }), frames);
        // It has not moved in the frame that ends the stage either.
        EXPECT_EQ(brawler->position(), place);
    }
}

TEST(Enemy, AHitThrowsCrumbsThatClearThemselvesAway) {
    QuietBattle battle;
    const auto bear = battle.wake(EnemyKind::Gummy, {500, 0});
    // Leaves it a single hit point, so that it throws crumbs without dying.
    bear->updateHp(bear->hp - 1);
    EXPECT_EQ(bear->hp, 1);
    EXPECT_THAT(BattleState::enemyHurtEffectVector.size(), testing::AllOf(testing::Ge(3u), testing::Le(7u)));
    const std::weak_ptr<EnemyHurtEffect> crumb = BattleState::enemyHurtEffectVector.front();
    battle.run(2s);
    EXPECT_TRUE(BattleState::enemyHurtEffectVector.empty());
    EXPECT_TRUE(crumb.expired());

    // Hits without damage do not kill it, so it can take a thousand. At three crumbs each they
    // would leave 3000 if nothing held the number down.
    for (int hit = 0; hit < 1000; ++hit) bear->updateHp(0);
    EXPECT_LT(BattleState::enemyHurtEffectVector.size(), 210u);
}

TEST(Enemy, StaysDeadAndPaysOnce) {
    QuietBattle battle;
    const auto bear = battle.wake(EnemyKind::Gummy, {500, 0});
    bear->updateHp(bear->hp);
    // Taken right after the death, so the experience must be paid at once and not grow later.
    const float exp = battle.hero().exp;
    // None of these three calls may bring it back or have it paid for again.
    bear->updateHp(120);
    bear->stun();
    bear->setActive(true);
    EXPECT_EQ(bear->getStage(), EnemyStage::Dead);
    battle.runUntil([&] { return bear->isRetired(); });
    EXPECT_EQ(battle.hero().exp, exp);
    EXPECT_EQ(BattleState::dropVector.size(), 1u);
}

TEST(Enemy, ABombThatGoesOffLeavesNothing) {
    QuietBattle battle;
    const auto bomb = battle.spawn(EnemyKind::MelonBomb, {200, 0});
    // Nobody shoots it: it reaches the hero and bursts. The same kind pays coins and experience
    // when it is shot.
    battle.runUntil([&] { return bomb->isRetired(); });
    EXPECT_GT(battle.heroLoss(), 0);
    EXPECT_EQ(battle.hero().exp, 0);
    EXPECT_TRUE(BattleState::dropVector.empty());
}

TEST(Enemy, KilledInIceItShattersAndStillLeavesTheBattle) {
    QuietBattle battle;
    const auto jelly = battle.wake(EnemyKind::Jelly, {250, 0});
    jelly->freeze();
    const Vec2 place = jelly->position();
    battle.run(2s);
    // It would have moved in these two seconds if the ice did not hold it.
    EXPECT_EQ(jelly->position(), place);
    jelly->updateHp(1000);
    // The body is hidden at once, so leaving the battle must not depend on a death animation being
    // seen.
    EXPECT_FALSE(jelly->currentSkeleton->isVisible());
    // This wait is itself the check, as it fails the test when the time is up.
    battle.runUntil([&] { return jelly->isRetired(); }, 3s);
}

TEST(Enemy, ThawedOffTheScreenItWalksAgain) {
    QuietBattle battle;
    const auto boss = battle.wake(EnemyKind::Overlord, {500, 0});
    battle.run(3s);
    boss->freeze();
    boss->setPosition(battle.hero().position() + Vec2{1000, 0});
    battle.step(5);
    // Makes sure that it really has left the node tree before it thaws.
    ASSERT_FALSE(boss->parent());
    boss->isFrozen = false;
    // It gets a parent again only by walking back into view, so an enemy that stayed stuck would
    // run out the time.
    battle.runUntil([&] { return boss->parent() != nullptr; }, 5s);
}

TEST(Enemy, TurnedToDustWhileWakingItDies) {
    QuietBattle battle;
    const auto jelly = battle.spawn(EnemyKind::Jelly, {250, 0});
    battle.step(3);
    // Unlike an ordinary hit, this must also work on an enemy that is still waking.
    jelly->vaporize();
    battle.runUntil([&] { return jelly->isRetired(); }, 3s);
    // The dust must be gone from the layer by the time the enemy has retired.
    EXPECT_FALSE(BattleState::physicsLayer->child("common_dust_small"));
}
