/*
 * Checks how a battle zone fences in a fight and when it opens again, and how a spawn zone times,
 * picks and places its enemies. Each test builds a QuietBattle from a few map objects, lets it run
 * where time matters, and reads the shared static lists of BattleState. The helpers take the first
 * entry of those lists, so the battle has to exist before they are called. Spawn zones are
 * switched on directly, or through the trigger of the battle zone that names them.
 */
#include "quiet_battle.h"
#include "world/animation_object.h"
#include "world/battle_zone.h"
#include "world/born_zone.h"

using namespace engine;

namespace {

constexpr int kZoneId = 1000;
constexpr int kSpawnId = 1001;
constexpr Rect kSpawnArea{300, -200, 300, 400};

// Zero delays leave no cooldown between spawns; a test about timing or kinds sets its own values
// on top.
MapItem spawner(int amount) {
    return test_map::spawnZone(kSpawnId, kSpawnArea, EnemyKind::Gummy, amount)
        .with("Min Delay", 0)
        .with("Max Delay", 0);
}

BornZone& spawnZone() {
    return *BattleState::bornZoneVector.at(0);
}

BattleZone& zone() {
    return *BattleState::battleZoneVector.at(0);
}

void activateZone() {
    BattleState::m_pInstanceGameScene->activeTrigger(TriggerCommand::Activate, kZoneId, 0, 0, "");
}

// Takes every enemy out of the battle as soon as it can be, and gives them in the order they came.
std::vector<std::shared_ptr<Enemy>> harvest(QuietBattle& battle) {
    // Holding the shared pointers keeps the retired enemies readable, so that a test can still ask
    // for their kind and place.
    std::vector<std::shared_ptr<Enemy>> made;
    spawnZone().setActive(true);
    battle.runUntil(
        [&] {
            // Emptying the list leaves the zone no living enemies to wait for, and keeps an enemy
            // from being gathered twice.
            for (const auto& enemy : std::exchange(BattleState::enemyVector, {})) {
                enemy->retire();
                made.push_back(enemy);
            }
            return !spawnZone().isActive;
        },
        120s);
    return made;
}

}  // namespace

TEST(BattleZone, LaysItsFenceAllAroundJustInsideItsBorder) {
    QuietBattle battle{{.objects = {test_map::battleZone(kZoneId, {100, 100, 500, 300})}}};
    const auto& fence = zone().fenceSprites;
    // Tiles stand 50 apart, 25 inside the border. On a zone of 500 by 300 that is 5 steps along a
    // short side and 9 along a long one, so the way round takes 5 + 9 + 5 + 9 = 28 tiles, with
    // corners at 0, 5, 14 and 19.
    ASSERT_EQ(fence.size(), 28u);
    for (const auto& [tile, corner] :
         std::map<int, Vec2>{{0, {25, 25}}, {5, {25, 275}}, {14, {475, 275}}, {19, {475, 25}}}) {
        EXPECT_EQ(fence[tile]->position(), zone().position() + corner) << tile;
    }
}

TEST(BattleZone, IsClearedWhenItsSpawnZoneHasRunDryAndNoneOfItsEnemiesLives) {
    QuietBattle battle{{.objects = {test_map::battleZone(kZoneId, test_map::kArena, kSpawnId), spawner(2)}}};
    activateZone();
    battle.runUntil([] { return spawnZone().spawnCount == 0; });
    battle.run(2s);
    // The spawn zone has run dry, but its two enemies live, so the fence must still stand.
    EXPECT_EQ(zone().fenceSprites.back()->opacity(), Opaque);

    BattleState::enemyVector.at(0)->updateHp(1000);
    battle.step(2);
    EXPECT_TRUE(zone().isActive);
    BattleState::enemyVector.at(1)->updateHp(1000);
    battle.step(2);
    EXPECT_FALSE(zone().isActive);
    battle.run(1100ms);
    EXPECT_EQ(zone().fenceSprites.back()->opacity(), 0);
}

TEST(BattleZone, MarksItsKeyEnemiesAndKeepsThemInside) {
    QuietBattle battle{{.objects = {test_map::enemy(7, EnemyKind::Summoner, {200, 0}),
                                    test_map::battleZone(kZoneId).with("Key Enemy", "7")}}};
    const auto summoner = BattleState::enemyVector.at(0);
    // Counted before the zone is activated, so that the one extra child below is the mark.
    const auto skeletons = summoner->Node::children().size();
    activateZone();
    battle.step(5);
    EXPECT_EQ(summoner->Node::children().size(), skeletons + 1);

    battle.runUntilIn(*summoner, EnemyStage::Flee);
    for (int frame = 0; frame < 200; ++frame, battle.step()) {
        ASSERT_TRUE(zone().getRect().contains(summoner->position()));
    }
}

TEST(SpawnZone, SpawnsAfterItsCooldownAndThenWaitsOnlyWhileItsEnemiesLive) {
    QuietBattle battle{{.objects = {spawner(3).with("Min Delay", "2.9").with("Max Delay", "4")}}};
    const auto framesToNextSpawn = [&] {
        const int left = spawnZone().spawnCount;
        return battle.framesUntil([&] { return spawnZone().spawnCount < left; });
    };
    spawnZone().setActive(true);
    EXPECT_EQ(framesToNextSpawn(), 16);
    // The second spawn comes 76 to 135 frames later: a cooldown of 60 to 119 frames, then the same
    // 16 that the first one took.
    EXPECT_THAT(framesToNextSpawn(), testing::AllOf(testing::Ge(60 + 16), testing::Le(119 + 16)));
    // With no enemy left alive, the rest of the cooldown is dropped and the next spawn takes 16
    // frames again.
    for (const auto& enemy : std::exchange(BattleState::enemyVector, {})) enemy->retire();
    EXPECT_EQ(framesToNextSpawn(), 16);
}

TEST(SpawnZone, DrawsKindsByWeightAndPlacesClearOfWallsAndScenery) {
    // The wall fills the half of the spawn area from y 0 to 200, and the bin stands in the middle
    // of the other half.
    QuietBattle battle{{.objects = {spawner(200).with("Enemy", "1,5").with("Rate", "1,3"),
                                    test_map::wall({300, 0, 300, 200}), test_map::bin({450, -100}, 10, 0)}}};
    const auto made = harvest(battle);
    ASSERT_EQ(made.size(), 200u);
    // Weights 1 and 3 give the second kind three draws in four, 150 of 200. The standard deviation
    // is the root of 200 * 0.75 * 0.25, about 6.1, so a tolerance of 18 is nearly three of them.
    EXPECT_NEAR(std::ranges::count(made, EnemyKind::MelonBomb, &Enemy::kind), 150, 18);
    EXPECT_NEAR(std::ranges::count(made, EnemyKind::Gummy, &Enemy::kind), 50, 18);
    for (const auto& enemy : made) {
        const Rect feet = enemy->getRects()[Figure::kFeet];
        EXPECT_FALSE(touchesWall(feet));
        EXPECT_FALSE(feet.intersects(BattleState::animationObjectVector[0]->getRect()));
        EXPECT_TRUE(feet.intersects(spawnZone().getRect()));
    }
}

TEST(SpawnZone, WeightsThatPickNoKindAreSkippedAndTheFightStillEnds) {
    for (const auto& [kinds, weights] :
         {std::pair("1,2", "0,0"), std::pair("", "5"), std::pair("11", "1"), std::pair("1,2", "5")}) {
        // The cases include weights of zero and one weight for two kinds. A skipped spawn must
        // still use up the count, or the zone would stay active and harvest would wait out its 120
        // seconds.
        QuietBattle battle{{.objects = {spawner(2).with("Enemy", kinds).with("Rate", weights)}}};
        EXPECT_THAT(harvest(battle), testing::IsEmpty()) << kinds;
    }
}

TEST(SpawnZone, AnEndlessOneKeepsTenAlive) {
    QuietBattle battle{{.objects = {spawner(BornZone::kEndless)}}};
    spawnZone().setActive(true);
    battle.endureUntil([] { return BattleState::enemyVector.size() == 10; });
    battle.run(3s);
    EXPECT_EQ(BattleState::enemyVector.size(), 10u);
    BattleState::enemyVector.front()->setStage(EnemyStage::Gone);
    // Lets the enemy that is gone leave the list first; otherwise the old ten could meet the
    // condition below at once.
    battle.step(2);
    battle.endureUntil([] { return BattleState::enemyVector.size() == 10; }, 1s);
}

TEST(SpawnZone, WithNoFreePlaceAnEndlessOneGivesUpAndACountedOneDoesNot) {
    for (const auto& [amount, made] : {std::pair(BornZone::kEndless, 0), std::pair(2, 2)}) {
        // The wall spans x 200 to 700 and y -300 to 300, which covers the spawn area with 100 to
        // spare on each side.
        QuietBattle battle{{.objects = {spawner(amount), test_map::wall({200, -300, 500, 600})}}};
        spawnZone().setActive(true);
        battle.run(3s);
        const auto isEnemy = [](const auto& node) { return node->name() == ContactNodeName::Enemy; };
        EXPECT_EQ(std::ssize(BattleState::enemyVector), made);
        // Counting the nodes in the layer too shows that a spawn given up leaves none behind that
        // enemyVector does not know.
        EXPECT_EQ(std::ranges::count_if(BattleState::physicsLayer->children(), isEnemy), made);
    }
}
