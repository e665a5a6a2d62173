/*
 * Plays short battles and checks shots, drops, zones, aiming and chests by the state they leave
 * behind. A test lays out a map or spawns actors, runs until a condition holds and then compares
 * positions, health or stock. Lists such as `enemyVector` are static members of `GameScene`, so
 * conditions can read them without holding a scene.
 */
#include "battle/battle_fixture.h"
#include "data/achievement.h"
#include "world/animation_object.h"
#include "world/battle_zone.h"
#include "world/born_zone.h"
#include "world/chest.h"

using namespace test_map;

namespace {

constexpr int kZone = 20;
constexpr int kSpawnZone = 21;
constexpr int kAnyKillAchievement = 12;

TEST(Fight, ShotsBreakABinAndItsCoinsAreBooked) {
    TestBattle battle{{.objects = {bin({120, 0}, 1, 3)}}};
    // No key is pressed up to here: the hero fires by himself. Tests in which his shots would
    // interfere call `holdFire` first.
    battle.runUntil([] { return GameScene::animationObjectVector.empty(); });
    battle.holdFor(KeyCode::Right, 15);
    battle.runUntil([] { return GameScene::dropVector.empty(); });
    EXPECT_GT(battle.scene().battleCoins, 0);
    EXPECT_EQ(battle.hero().coinTotal, battle.scene().battleCoins);
}

TEST(Fight, BothFlamesKeepBurningWhatTheyTouch) {
    for (const WeaponId weapon : {WeaponId::ChocolateSprayer, WeaponId::ChiliSprayer}) {
        TestBattle battle{weapon};
        const auto enemy = battle.spawn(EnemyKind::Launcher, {150, 0});
        constexpr int kTough = 100'000;
        enemy->hp = kTough;
        battle.runUntil([&] { return enemy->hp < kTough; });
        battle.step(20);
        // At least ten times the weapon's damage, counted from the first hit through 20 more
        // steps. A flame that hurt only on first contact would stay far below that.
        EXPECT_GE(kTough - enemy->hp, 10 * battle.hero().weapon->damage);
    }
}

TEST(Fight, AWallStopsShots) {
    TestBattle battle{{.objects = {wall({100, -200, 80, 400})}}};
    const auto launcher = battle.spawn(EnemyKind::Launcher, {300, 0});
    // Waiting for an empty clip sends a whole load of shots at the wall, not just the first one.
    battle.runUntil([&] { return battle.hero().weapon->isEmpty(); });
    EXPECT_EQ(launcher->hp, battle.fullHp(launcher));
}

TEST(Fight, ABombThrowsTheHeroBackWhileTheCameraWaitsForHisNextStep) {
    TestBattle battle{{.heroLevel = 10}};
    const Vec2 view = BattleCamera::offset();
    // Otherwise he could shoot the bomb before it reaches him.
    battle.holdFire();
    battle.spawn(EnemyKind::CherryBomb, {150, 0});
    battle.runUntil([&] { return battle.hero().hp < battle.hero().maxHp; });
    battle.step(12);
    EXPECT_NEAR(battle.walked().x, -45, 10);
    EXPECT_EQ(BattleCamera::offset(), view);

    // The throw moved him about 45 to the left with the camera offset unchanged. His own steps
    // bring the camera back, until he is within 8 of the middle of the screen.
    battle.holdFor(KeyCode::Up, 6);
    EXPECT_NEAR(battle.hero().screenPosition().x, kScreenWidth / 2, 8);
}

TEST(Fight, AMaterialCountsOnceHoweverManyTouchIt) {
    TestBattle battle{{.partners = {PartnerId::Tevo, PartnerId::Velna}}};
    Drop::throwOut(*battle.spawn(EnemyKind::Jelly, {0, -250}, false), DropKind::Jewel, 1);
    const auto drop = GameScene::dropVector.at(0);
    battle.runUntil([&] { return drop->getStage() == DropStage::Resting; });
    // Both partners are put on the same spot beside the resting drop, so both can claim it. The
    // one jewel must still add 1 to the stock, not 2.
    for (const auto& partner : GameScene::partnerVector) partner->setPosition(drop->position() - Vec2{0, 20});
    battle.runUntil([] { return GameScene::dropVector.empty(); });
    EXPECT_EQ(DataManager::itemCount(ItemId::Jewel), 1);
}

TEST(Fight, AZoneIsClearedByItsLastKeyEnemyAndPlaysItsCutsceneASecondLater) {
    TestBattle battle{
        {.objects =
             {enemy(5, EnemyKind::Jelly, {-500, 250}), enemy(6, EnemyKind::Jelly, {500, 250}),
              spawnZone(kSpawnZone, {300, -300, 200, 100}, EnemyKind::Gummy, BornZone::kEndless),
              battleZone(kZone, kArena, kSpawnZone).with("Key Enemy", "5,6").with("Cinema", 900).with("Frame", 10)},
         .files = {{cutsceneFile(900), sceneThatSends("16")}}}};
    battle.holdFire();
    const auto zone = GameScene::battleZoneVector.at(0);
    // A copy, because the scene's list changes as enemies arrive and retire. Indexes 0 and 1 stay
    // the two key enemies.
    const auto keyEnemies = GameScene::enemyVector;
    battle.scene().activeTrigger(TriggerCommand::Activate, kZone);
    // A third enemy shows that the spawn zone is at work. It is endless, so its stop further down
    // can only come from the clearing of the battle zone.
    battle.runUntil([] { return GameScene::enemyVector.size() > 2; });

    keyEnemies[0]->vaporize();
    battle.runUntil([&] { return keyEnemies[0]->isRetired(); });
    EXPECT_TRUE(zone->isActive);
    keyEnemies[1]->vaporize();
    battle.runUntil([&] { return !zone->isActive; });
    EXPECT_FALSE(GameScene::bornZoneVector.at(0)->isActive);
    EXPECT_EQ(battle.scene().killCount, 2);
    // Achievements count from 1 and `updateInfo` from 0, so number 12 is found at index 11.
    EXPECT_EQ(Achievement::updateInfo[kAnyKillAchievement - 1].progress, 2);

    // Brackets the delay from both sides: still playing 28 steps after the clearing, in the
    // cut-scene after 32.
    battle.step(28);
    EXPECT_EQ(GameScene::stage, BattleStage::Playing);
    battle.step(4);
    EXPECT_EQ(GameScene::stage, BattleStage::Cutscene);
}

TEST(Fight, TheHeroTurnsFromAnEnemyBehindAWallToOneInTheOpen) {
    TestBattle battle{{.objects = {wall(stripAt(150))}}};
    const auto covered = battle.spawn(EnemyKind::Launcher, {300, 0});
    // With nobody else around he aims even at an enemy behind a wall. The lock must exist first,
    // or the test would not show him giving it up.
    battle.runUntil([&] { return battle.hero().lockTarget.lock() == covered; });
    const auto open = battle.spawn(EnemyKind::Jelly, {-200, 0});
    battle.runUntil([&] { return !open->isAlive(); }, 6s);
    EXPECT_EQ(covered->hp, battle.fullHp(covered));
}

TEST(Fight, AFadingFenceStillHoldsTheHero) {
    TestBattle battle{{.objects = {battleZone(kZone)}}};
    battle.scene().activeTrigger(TriggerCommand::Activate, kZone);
    battle.holdFor(KeyCode::Right, 120);
    const float atTheFence = battle.walked().x;

    GameScene::battleZoneVector.at(0)->clear();
    // The fence holds to the exact position for 20 frames after `clear`, and 40 more take him past
    // the arena's right edge.
    battle.holdFor(KeyCode::Right, 20);
    EXPECT_EQ(battle.walked().x, atTheFence);
    battle.holdFor(KeyCode::Right, 40);
    EXPECT_GT(battle.walked().x, kArena.right());
}

TEST(Fight, AZoneWhoseKeyEnemyFellBeforehandDoesNotTrapTheHero) {
    TestBattle battle{{.objects = {enemy(5, EnemyKind::Gummy, {150, 0}), battleZone(kZone).with("Key Enemy", "5")}}};
    // The key enemy is gone before the zone starts, so no later death could clear it.
    battle.runUntil([] { return GameScene::enemyVector.empty(); });
    battle.scene().activeTrigger(TriggerCommand::Activate, kZone);
    battle.run(2s);
    EXPECT_FALSE(GameScene::battleZoneVector.at(0)->isActive);
}

TEST(Fight, AnEnemyOffTheScreenHoldsNeitherTheHerosAimNorItsOwnDeath) {
    TestBattle battle;
    const auto jelly = battle.spawn(EnemyKind::Jelly, {0, 300});
    battle.runUntil([&] { return battle.hero().lockTarget.lock() == jelly; });
    // With a range of 1000, the distance of 600 is no reason to drop the target; leaving the
    // screen is.
    battle.hero().weapon->range = 1000;
    jelly->setPosition(battle.hero().position() + engine::Vec2{0, 600});
    battle.step(2);
    // `jelly` keeps the enemy alive here, so an expired lock means that the hero let go of it, not
    // that the enemy was destroyed.
    EXPECT_TRUE(battle.hero().lockTarget.expired());

    jelly->vaporize();
    EXPECT_TRUE(battle.happensWithin(5s, [&] { return jelly->isRetired(); }));
}

TEST(Fight, OkOpensAChestInReachAndThenClosesItsPicture) {
    TestBattle battle{{.items = {{ItemId::UfoSupport, 1}}, .objects = {chest({200, 0}, Chest::kSecondWeapon)}}};
    battle.hold(KeyCode::Right);
    battle.runUntil([&] { return battle.scene().isChestInReach; });
    battle.releaseAll();
    battle.step();
    battle.tap(KeyCode::Enter);
    // The first tap opens the chest. This one comes too early to close the picture and must have
    // no effect.
    battle.tap(KeyCode::Enter);
    EXPECT_EQ(GameScene::stage, BattleStage::ChestOpening) << "the picture is still flying";

    battle.runUntil([] { return Chest::canEndChestAni; });
    battle.holdFor(KeyCode::Enter, 5);
    battle.run(1s);
    EXPECT_EQ(GameScene::stage, BattleStage::Playing);
    EXPECT_TRUE(GameScene::chestVector.empty());
    EXPECT_TRUE(GameScene::canExchange);
    // Enter also uses items, so the press that closes the picture must not spend the one in stock.
    EXPECT_EQ(DataManager::itemCount(ItemId::UfoSupport), 1);
}

}  // namespace
