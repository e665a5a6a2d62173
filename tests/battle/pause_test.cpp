/*
 * Pauses running battles and checks that nothing moves on meanwhile, and that resuming, restarting
 * and quitting each leave the right state. Choices are made with the arrow keys and Enter; Restart
 * and Quit ask a question first, which a second Enter confirms and Back declines.
 */
#include "battle/battle_fixture.h"
#include "engine/scene/director.h"
#include "frontend/map_scene.h"
#include "world/drop.h"

using engine::director;

namespace {

TEST(Pause, FreezesAFlameThatIsBurningAnEnemy) {
    TestBattle battle{WeaponId::ChocolateSprayer};
    const auto enemy = battle.spawn(EnemyKind::Launcher, {150, 0});
    // Enough hit points that the flame cannot kill the enemy before the test is over.
    enemy->hp = 100'000;
    battle.runUntil([&] { return enemy->hp < 100'000; });
    battle.pause();
    // Read after the pause has set in, since frames that pass on the way there may still do
    // damage.
    const int hp = enemy->hp;
    battle.run(5s);
    EXPECT_EQ(enemy->hp, hp);
    EXPECT_EQ(engine::audio::loopingEffectCount(), 0);

    battle.resume();
    battle.step(3);
    EXPECT_EQ(engine::audio::loopingEffectCount(), 1);
    EXPECT_LT(enemy->hp, hp);
    EXPECT_EQ(director().timeScale(), 1);
}

TEST(Pause, KeepsDropsFromExpiring) {
    TestBattle battle;
    Drop::throwOut(*battle.spawn(EnemyKind::Jelly, {0, -250}, false), DropKind::Feather, 1);
    battle.run(3s);
    battle.pause();
    // The pause is far longer than the time played before it, so a drop that aged on the wall
    // clock would be gone.
    battle.run(20s);
    battle.resume();
    battle.step(5);
    EXPECT_EQ(GameScene::dropVector.size(), 1U);
}

TEST(Pause, TheSelectionWrapsAndOutlastsADeclinedQuestion) {
    TestBattle battle;
    battle.pause();
    const auto overlay = battle.screen<PauseScene>();
    // Left from the first button wraps round to Quit, and Right further down wraps back to the
    // button that resumes play.
    battle.tap(KeyCode::Left);
    battle.tap(KeyCode::Enter);
    battle.runUntil([] { return pauseIs(PauseScene::Phase::Confirming); });
    EXPECT_EQ(overlay->question->text(), "退出游戏后闯关数据将不保留。真的要退出吗？");
    battle.tap(KeyCode::Back);
    battle.runUntil([] { return pauseIs(PauseScene::Phase::Choosing); });
    EXPECT_EQ(overlay->selected, PauseScene::Button::Quit);

    battle.tap(KeyCode::Right);
    battle.tap(KeyCode::Enter);
    EXPECT_TRUE(battle.runUntilScreen<GameScene>(3s));
}

TEST(Pause, RestartBeginsTheStageAfreshAtTheNormalSpeed) {
    TestBattle battle;
    battle.holdFor(KeyCode::Right, 10);
    battle.scene().battleCoins = 25;
    askToLeave(battle, PauseScene::Button::Restart);
    battle.tap(KeyCode::Enter);
    battle.waitForStart();
    EXPECT_EQ(battle.walked(), Vec2());
    EXPECT_EQ(battle.scene().battleCoins, 0);
    EXPECT_EQ(director().timeScale(), 1);
}

TEST(Pause, QuittingKeepsTheBiscuitsOfAFreeMapOnly) {
    // Stage 1 is a story stage and loses its biscuits; 21 is a free map and keeps all 25.
    for (const auto& [stage, kept] : {std::pair{1, 0}, std::pair{21, 25}}) {
        TestBattle battle{{.stage = stage}};
        battle.scene().battleCoins = 25;
        askToLeave(battle, PauseScene::Button::Quit);
        battle.tap(KeyCode::Enter);
        EXPECT_TRUE(battle.runUntilScreen<MapScene>());
        EXPECT_EQ(firstSaved(battle, SaveType::Items), kept);
        EXPECT_EQ(GameScene::getInstance(), nullptr);
    }
}

TEST(Pause, QuittingKeepsARescueItemSpent) {
    TestBattle battle{{.items = {{ItemId::StormRemote, 2}}}};
    battle.tap(KeyCode::Enter);
    battle.runUntilStage(BattleStage::RescueItem);
    // The item has to run its course first, so that the pause is asked for during normal play.
    battle.runUntilStage(BattleStage::Playing);
    askToLeave(battle, PauseScene::Button::Quit);
    battle.tap(KeyCode::Enter);
    EXPECT_TRUE(battle.runUntilScreen<MapScene>());
    // Two remotes were brought along and one was used, which leaves the 1 in fourth place.
    EXPECT_THAT(battle.saved(SaveType::Items), testing::HasSubstr("[0,0,0,1,0,"));
}

}  // namespace
