/*
 * Drives the hero and the camera through key presses and compares positions with values worked out
 * by hand. Distances are measured from the hero's start, which is what walked() gives and what
 * view() converts the camera to. Three numbers recur: the hero covers 8 pixels a frame, his feet
 * reach 39 to either side, and walls, bins, fences and the screen's edge stop him at that reach.
 */
#include <random>

#include "battle/battle_fixture.h"
#include "world/battle_zone.h"

using namespace test_map;

namespace {

// Each part of a diagonal step is about 5.66, so that its length is 8 like that of a straight one.
constexpr float kDiagonal = 8 / std::numbers::sqrt2_v<float>;
constexpr int kZone = 20;

// The camera is stored as the shift of the map on the screen, so its negative is the view's lower
// left corner; taking off kStart makes it comparable with walked().
Rect view() {
    return {-GameScene::mapX - kStart.x, -GameScene::mapY - kStart.y, kScreenWidth, kScreenHeight};
}

TEST(Steering, MovesTheHeroFromTheFrameAfterTheKeys) {
    struct Case {
        std::vector<KeyCode> keys;
        Vec2 step;
    };
    const Case cases[] = {
        {{KeyCode::Up}, {0, 8}},
        {{KeyCode::Left, KeyCode::Down}, {-kDiagonal, -kDiagonal}},
        {{KeyCode::Left, KeyCode::Right}, {8, 0}},
        {{KeyCode::Enter, KeyCode::Back, KeyCode::Down}, {0, -8}},
    };
    TestBattle battle;
    for (const auto& [keys, step] : cases) {
        const Vec2 start = battle.walked();
        for (const KeyCode key : keys) battle.hold(key);
        battle.step();
        // A key held for one frame has no effect in that frame. It gives exactly one step
        // afterwards, even though it has been released by then.
        EXPECT_EQ(battle.walked(), start);
        battle.releaseAll();
        battle.step(3);
        EXPECT_LT(distance(battle.walked(), start + step), 0.01f);
    }
}

TEST(Steering, SlidesAlongAWallOfSeveralPieces) {
    // The pieces meet at a height of 100. In 50 frames the hero climbs about 283, so he slides
    // across the seam while pressed against it, and must not catch on it.
    TestBattle battle{{.objects = {wall({100, -100, 50, 200}), wall({100, 100, 50, 400})}}};
    battle.hold(KeyCode::Right);
    battle.holdFor(KeyCode::Up, 50);
    EXPECT_NEAR(battle.walked().x, 100 - 39, 0.01f);
    EXPECT_NEAR(battle.walked().y, 50 * kDiagonal, 0.1f);
}

TEST(Steering, NeverLetsTheHeroThroughAWallWhateverTheKeysAndBlows) {
    TestBattle battle{{.objects = {wall({-130, -90, 10, 180}), wall({123, -90, 10, 180}), wall({-130, -90, 263, 10}),
                                   wall({-130, 81, 263, 10}), wall({60, 30, 21, 21})}}};
    // Left at its default seed, the generator gives the same run each time, so the frame number
    // printed on failure is enough to find the spot again.
    std::mt19937 random;
    for (int frame = 0; frame < 3000; ++frame) {
        // Relies on the four arrow keys following each other in KeyCode, starting with Left.
        const auto key = static_cast<KeyCode>(toInt(KeyCode::Left) + random() % 4);
        if (random() % 3 == 0) random() % 2 == 0 ? battle.hold(key) : battle.release(key);
        if (random() % 50 == 0) {
            battle.hero().knockBackFrames = 10;
            battle.hero().knockBackAngle = static_cast<float>(random() % 7);
        }
        battle.step();
        const Rect feet = battle.hero().getRects()[Figure::kFeet];
        // Lying flush against a wall is allowed, so the feet are shrunk by 0.1 on each side before
        // the test.
        ASSERT_FALSE(touchesWall({feet.x + 0.1f, feet.y + 0.1f, feet.width - 0.2f, feet.height - 0.2f})) << frame;
    }
}

TEST(Steering, IsStoppedByBinsAndLivingEnemiesButNotByDoors) {
    TestBattle battle{
        {.objects = {scenery("obj_tvstation_door", 205, {150, -10}, {100, 80}), bin({400, -10}, 9999, 0)}}};
    battle.holdFor(KeyCode::Right, 70);
    // He has walked through the door at 150 and stands at 331: the bin's middle at 400, less 30
    // for its half width and 39 for his own reach.
    EXPECT_NEAR(battle.walked().x, 400 - 30 - 39, 0.01f);

    // Keeps the launcher from being shot before the hero runs into it.
    battle.holdFire();
    const auto launcher = battle.spawn(EnemyKind::Launcher, {-200, 0});
    battle.holdFor(KeyCode::Left, 30);
    EXPECT_NEAR(battle.hero().getRects()[Figure::kFeet].left(), launcher->getRects()[Figure::kFeet].right(), 0.01f);
}

TEST(Camera, FollowsTheHeroUpToALimitOrTheMapsEdge) {
    TestBattle battle{{.objects = {cameraLimit({800, -2000, 50, 4000})}}};
    battle.holdFor(KeyCode::Right, 10);
    EXPECT_NEAR(view().center().x, battle.walked().x, 24);

    battle.holdFor(KeyCode::Right, 120);
    EXPECT_NEAR(view().right(), 800, 16);
    // Once the camera is held at the limit, the edge of the screen holds the hero as well.
    EXPECT_NEAR(battle.walked().x, view().right() - 39, 0.01f);

    battle.holdFor(KeyCode::Down, 160);
    EXPECT_EQ(GameScene::mapY, -20);
}

TEST(Camera, GlidesTowardAZoneWithoutAJumpAndThenStaysInside) {
    const Rect arena{-150, -650, 1400, 800};
    TestBattle battle{{.objects = {battleZone(kZone, arena)}}};
    battle.scene().activeTrigger(TriggerCommand::Activate, kZone);
    ASSERT_EQ(GameScene::stage, BattleStage::CameraPan);

    for (int frame = 0; frame < 40; ++frame) {
        const Vec2 before = view().center();
        battle.step();
        // The first check forbids a jump, the second any movement away from the zone's centre,
        // frame by frame.
        EXPECT_LE(distance(view().center(), before), BattleCamera::sceneAdjustMoveSpeed + 0.01f);
        EXPECT_LE(distance(view().center(), arena.center()), distance(before, arena.center()));
    }
    EXPECT_EQ(GameScene::stage, BattleStage::Playing);
    EXPECT_NEAR(view().left(), arena.left(), 0.1f);
    EXPECT_NEAR(view().top(), arena.top(), 0.1f);

    battle.holdFor(KeyCode::Right, 200);
    EXPECT_NEAR(view().right(), arena.right(), 0.1f);
    EXPECT_NEAR(battle.walked().x, arena.right() - 50 - 39, 0.1f) << "the fence holds him";
}

TEST(Camera, DoesNotLetTheHeroThroughAWallDuringAPan) {
    TestBattle battle{{.objects = {battleZone(kZone, {-150, -400, 1400, 800}), wall(stripAt(60))}}};
    battle.scene().activeTrigger(TriggerCommand::Activate, kZone);
    battle.holdFor(KeyCode::Right, 20);
    // Shows that the whole walk took place during the pan. 20 frames would have carried him 160
    // pixels, but the wall stops him at 21.
    EXPECT_EQ(GameScene::stage, BattleStage::CameraPan);
    EXPECT_NEAR(battle.walked().x, 60 - 39, 0.01f);
}

TEST(Camera, ShakesForFiveFramesAndComesBackToRest) {
    TestBattle battle;
    battle.hero().updateHp(1);
    battle.step();
    // While it shakes, the layer stands beside the place that the camera gives it; offset() itself
    // is not touched by the shaking.
    EXPECT_NE(GameScene::physicsLayer->position(), BattleCamera::offset());
    battle.step(4);
    EXPECT_FALSE(GameScene::isShake);
    EXPECT_EQ(GameScene::physicsLayer->position(), BattleCamera::offset());
}

TEST(GuideArrow, PointsFromTheEdgeOfTheScreenUntilItsTargetIsInView) {
    TestBattle battle;
    const engine::Node& arrow = *battle.scene().guideArrow->arrow;
    // The command counts its height from the top of the map, hence the subtraction. The target
    // lies 1000 pixels to the left, level with the hero.
    battle.scene().activeTrigger(TriggerCommand::GuideArrow, kStart.x - 1000, kSize.height - kStart.y);
    battle.step();
    EXPECT_TRUE(arrow.isVisible());
    EXPECT_EQ(arrow.position(), Vec2(50, 410));
    // Half a turn either way points left, so the sign is dropped.
    EXPECT_NEAR(std::abs(arrow.rotation()), 180, 0.1f);

    battle.holdFor(KeyCode::Left, 50);
    EXPECT_FALSE(arrow.isVisible());
}

}  // namespace
