/*
 * Follows the enemies with behaviour of their own through their stages: those that call or launch
 * others, the archer and the two bosses. A test spawns one at an offset from the hero, waits for a
 * stage, then measures frames, distances or lost hit points. Summoners and launchers refer to
 * their followers by weak pointers in children, so a test locks one to keep it beyond its death.
 * Where the hero's loss is measured the tests use runUntil, because endureUntil refills his hit
 * points before each look at the condition.
 */
#include "engine/audio/audio.h"
#include "quiet_battle.h"
#include "world/bullet.h"
#include "world/drop.h"

using namespace engine;

namespace {

// A hero who stands far from a launcher, whose first bear is jumping onto the spoon.
struct Siege {
    // Declared first because the launcher's initializer already spawns into it.
    QuietBattle battle;
    std::shared_ptr<Enemy> launcher = battle.spawn(EnemyKind::Launcher, {880, 0});
    std::shared_ptr<Enemy> bear;

    Siege() {
        battle.runUntil([&] { return !launcher->children.empty(); });
        // The shared pointer keeps the bear readable after the battle has removed it.
        bear = launcher->children[0].lock();
        battle.runUntilIn(*bear, EnemyStage::JumpOn, 3s);
    }
};

}  // namespace

TEST(Summoner, CallsThreeToFiveMinionsWhoFleeWhenItIsGone) {
    QuietBattle battle;
    const auto summoner = battle.spawn(EnemyKind::Summoner, {380, 0});
    battle.runUntilIn(*summoner, EnemyStage::Summon);
    // Counted from the first frame of Summon, so the figure is the length of the summoning alone,
    // about three seconds.
    EXPECT_EQ(battle.framesUntil([&] { return summoner->getStage() == EnemyStage::SummonEnd; }), 92);
    EXPECT_THAT(summoner->children.size(), testing::AllOf(testing::Ge(3u), testing::Le(5u)));
    battle.runUntilIn(*summoner, EnemyStage::Chase);

    summoner->updateHp(10000);
    battle.endureUntil([] { return BattleState::enemyVector.empty(); }, 20s);
    // The hero may have collected some coins meanwhile, so those in his purse and those on the
    // ground are added up. Coins from the minions would push the sum above the summoner's own 10.
    EXPECT_EQ(battle.hero().coinTotal + std::ssize(BattleState::dropVector), 10) << "the minions leave no coins";
}

TEST(Summoner, WalledInItStillFinishesItsSummon) {
    // The wall covers x from 180 to 580 and y from -200 to 200, so the summoner at 380 stands in
    // the middle of it with no free ground close by.
    QuietBattle battle{{.objects = {test_map::wall({180, -200, 400, 400})}}};
    const auto summoner = battle.spawn(EnemyKind::Summoner, {380, 0});
    battle.runUntilIn(*summoner, EnemyStage::SummonEnd);
    EXPECT_GE(summoner->children.size(), 3u);
}

TEST(Summoner, IsScaredOffByAHeroWhoComesClose) {
    QuietBattle battle;
    const auto summoner = battle.spawn(EnemyKind::Summoner, {150, 0});
    battle.runUntilIn(*summoner, EnemyStage::Scare);
    battle.runUntilIn(*summoner, EnemyStage::Flee);
    battle.runUntilIn(*summoner, EnemyStage::Chase);
    // The flight ends at a distance of 700; the 15 allow for movement in whole frames.
    EXPECT_NEAR(distance(summoner->position(), battle.hero().position()), 700, 15);
}

TEST(Archer, ShootsOneOrTwoArrowsFromItsMuzzle) {
    QuietBattle battle;
    const auto archer = battle.spawn(EnemyKind::Archer, {-600, 0});
    std::set<std::size_t> volleys;
    for (int volley = 0; volley < 15; ++volley) {
        // Puts the archer back at its distance, since it moves between volleys.
        archer->setPosition(battle.hero().position() + Vec2{-600, 0});
        battle.endureUntil(
            [&] { return archer->getStage() == EnemyStage::Strike && BattleState::bulletVector.empty(); });
        // Holding the arrows by shared pointer also keeps their addresses taken, so a new arrow
        // cannot be mistaken for one already seen.
        std::set<std::shared_ptr<Bullet>> arrows;
        battle.endureUntil([&] {
            for (const auto& arrow : BattleState::bulletVector) {
                // An arrow is at the muzzle only when it first appears, so later frames skip it.
                if (!arrows.insert(arrow).second) continue;
                const Vec2 muzzle = archer->position() + *archer->currentSkeleton->slotPosition("qianghuo");
                EXPECT_LT(distance(arrow->position(), muzzle), 1);
            }
            return archer->getStage() != EnemyStage::Strike;
        });
        volleys.insert(arrows.size());
    }
    // Both sizes must turn up within the 15 volleys, and no other; a volley without arrows would
    // add a 0 and fail.
    EXPECT_THAT(volleys, testing::ElementsAre(1, 2));
}

TEST(Archer, TurnsOnAHeroWhoStandsNextToIt) {
    QuietBattle battle;
    const auto archer = battle.spawn(EnemyKind::Archer, {-70, 0});
    battle.runUntil([&] { return battle.heroLoss() > 0; }, 3s);
    EXPECT_EQ(archer->getStage(), EnemyStage::Strike);
    // Compares by the order of the enum, so moving the values of Direction about would change what
    // this checks.
    EXPECT_LT(archer->direction, Direction::Up);
}

TEST(Launcher, OutOfRangeItMakesABearEveryThreeSecondsUntilFiveWait) {
    QuietBattle battle;
    const auto launcher = battle.spawn(EnemyKind::Launcher, {3100, 0});
    for (std::size_t count = 1; count <= 5; ++count) {
        // The count starts when the previous bear appears, and for the first one at the spawn: 90
        // frames of waiting and the one in which the bear is made.
        EXPECT_EQ(battle.framesUntil([&] { return launcher->children.size() == count; }), 91);
    }
    battle.run(10s);
    EXPECT_EQ(launcher->children.size(), 5u);
    for (const auto& bear : launcher->children) EXPECT_EQ(bear.lock()->getStage(), EnemyStage::Wait);
}

TEST(Launcher, FiresEveryThreeSecondsAtAHeroWhoStaysFarAway) {
    Siege siege;
    for (int shot = 0; shot < 4; ++shot) {
        const int start = siege.battle.frames();
        // Waiting for Strike first makes sure that a whole shot lies between two readings, even if
        // the launcher is already in LauncherReady.
        for (const EnemyStage stage : {EnemyStage::Strike, EnemyStage::LauncherReady}) {
            siege.battle.endureUntil([&] { return siege.launcher->getStage() == stage; }, 4s);
        }
        EXPECT_EQ(siege.battle.frames() - start, 91);
    }
}

TEST(Launcher, ItsBearFightsAHeroNearbyOnFootAndIsLaunchedOnceHeBacksOff) {
    QuietBattle battle;
    const auto launcher = battle.spawn(EnemyKind::Launcher, {250, 0});
    battle.runUntil([&] { return !launcher->children.empty(); });
    const auto bear = launcher->children[0].lock();
    battle.runUntilIn(*bear, EnemyStage::AttackWait, 6s);
    EXPECT_EQ(launcher->getStage(), EnemyStage::Idle);
    // The hero was 250 from the launcher and is now 900 away, which turns the bear from fighting
    // on foot to being launched.
    battle.moveHeroBy({-650, 0});
    battle.runUntilIn(*bear, EnemyStage::Launched, 8s);
}

TEST(Launcher, CatapultsABearOntoADistantHero) {
    Siege siege;
    auto& [battle, launcher, bear] = siege;
    // Neither a deadly hit nor a stun may stop a bear that is already jumping onto the spoon; it
    // must still be launched.
    bear->updateHp(1000);
    bear->stun();
    battle.runUntilIn(*bear, EnemyStage::Launched);
    EXPECT_GT(bear->z(), launcher->z());
    // The bear does not survive its landing, so the end of its life marks the end of the flight.
    EXPECT_NEAR(battle.framesUntil([&] { return !siege.bear->isAlive(); }), 42, 1);
    EXPECT_LT(distance(bear->position(), battle.hero().position()), 1);

    battle.runUntil([&] { return siege.bear->isRetired(); }, 2s);
    EXPECT_EQ(battle.heroLoss(), 20);
    EXPECT_FALSE(BattleState::physicsLayer->child("eneffect_6"));
    EXPECT_EQ(BattleState::dropVector.size(), 1u) << "the marker must outlast the death, which leaves the coin";
}

TEST(Launcher, AHeroWhoLeavesTheMarkerIsMissed) {
    Siege siege;
    siege.battle.runUntilIn(*siege.bear, EnemyStage::Launched);
    // The 30 frames are fewer than the 42 or so of the flight, so the hero is gone before the bear
    // lands where he stood at the launch.
    siege.battle.holdFor(KeyCode::Up, 30);
    siege.battle.runUntil([&] { return siege.bear->isRetired(); }, 2s);
    EXPECT_EQ(siege.battle.heroLoss(), 0);
}

TEST(Launcher, ItsDeathFreesTheBearOnItsSpoon) {
    Siege siege;
    siege.launcher->updateHp(10000);
    siege.battle.runUntilIn(*siege.bear, EnemyStage::Chase, 5s);
    // The same hit that a bear on the spoon survives must kill this one, which shows that it can
    // be hurt again once it is free.
    siege.bear->updateHp(1000);
    EXPECT_FALSE(siege.bear->isAlive());
}

TEST(Launcher, StunnedInTheMiddleOfALaunchItLaunchesAgainLater) {
    Siege siege;
    // The stun falls between the bear's jump and the throw. The launcher must take up the launch
    // again with the same bear and not leave it stuck.
    siege.launcher->stun();
    siege.battle.runUntilIn(*siege.bear, EnemyStage::Launched, 6s);
}

TEST(Overlord, MakesItsSpecialAttackAfterALongChase) {
    // The wall stands between the two, so the boss cannot simply walk up to the hero and end the
    // chase with an ordinary attack.
    QuietBattle battle{{.objects = {test_map::wall({150, -400, 30, 800})}}};
    const auto boss = battle.spawn(EnemyKind::Overlord, {300, 0});
    battle.runUntilIn(*boss, EnemyStage::Chase);
    EXPECT_EQ(battle.framesUntil([&] { return boss->getStage() == EnemyStage::Strike; }), 500);
    EXPECT_THAT(boss->currentSkeleton->animationName(), testing::EndsWith("attack2"));
    battle.runUntilIn(*boss, EnemyStage::Patrol);
    // Equal to the damage of one hit, so the special attack must strike exactly once.
    EXPECT_EQ(battle.heroLoss(), boss->damage);
}

TEST(WhirlingOverlord, DashesThreeTimesGetsDizzyAndFightsOn) {
    QuietBattle battle;
    const auto boss = battle.spawn(EnemyKind::WhirlingOverlord, {500, 0});
    battle.endureUntil([&] { return boss->getStage() == EnemyStage::Whirl; });
    EXPECT_EQ(audio::loopingEffectCount(), 1);

    for (const Vec2 side : {Vec2{-400, 0}, Vec2{400, 0}, Vec2{-400, 0}}) {
        // Placed from the fixed start and on alternate sides, so the boss has to turn and cross
        // the field for each of its three dashes.
        battle.hero().setPosition(test_map::kStart + side);
        battle.endureUntil([&] { return distance(boss->position(), battle.hero().position()) <= 50; }, 4s);
    }
    // The dizziness is recognized by its animation. By then the looping sound of the whirl must
    // have stopped, or it would go on playing through the rest of the fight.
    battle.endureUntil([&] { return boss->currentSkeleton->animationName().ends_with("stun"); }, 1s);
    EXPECT_EQ(audio::loopingEffectCount(), 0);
    EXPECT_EQ(battle.framesUntil([&] { return boss->getStage() == EnemyStage::WhirlEnd; }), 152);
    battle.runUntilIn(*boss, EnemyStage::Patrol, 3s);
}
