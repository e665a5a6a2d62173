/*
 * Takes the game from login through the title screen and judges it by its popup, the commands sent
 * to the host and the screen reached. Host answers enter through myDoAction, keys through tap or a
 * ScreenWalk.
 */
#include "battle/game_scene.h"
#include "frontend/index_scene.h"
#include "frontend/login_scene.h"
#include "services/host_bridge.h"
#include "support/test_screens.h"

TEST(Login, GivesUpOnASilentHostAfterTwentySeconds) {
    GameRun game({.hostLogsIn = false});
    // 19.8 s stay just below the limit, and the 400 ms that follow end at 20.2 s, so the popup has
    // to appear between the two.
    game.run(19800ms);
    EXPECT_EQ(game.popupText(), "");
    game.run(400ms);
    EXPECT_THAT(game.popupText(), testing::StartsWith("网络无法连接"));
    EXPECT_THAT(game.commands(), testing::ElementsAre("0#0"));
    game.tap(Enter);
    EXPECT_TRUE(game.runUntil(GameRun::hasEnded, 1s));
}

TEST(Login, AcceptsAnAnswerAtTheLastMoment) {
    GameRun game({.hostLogsIn = false});
    game.run(19800ms);
    myDoAction(HostAction::LOGIN, "late");
    EXPECT_TRUE(game.runUntilScreen<IndexScene>(1s));
    game.run(2s);
    EXPECT_EQ(game.popupText(), "");
}

TEST(Title, TakesOkOnlyOnceItHasEnteredAndOpensTheWholeHubWithoutSavingThat) {
    GameRun game({.profile = {{SaveType::Tutorial, R"({"introStage":2})"}}});
    ScreenWalk walk(game);
    ASSERT_TRUE(game.runUntilScreen<IndexScene>());
    // Two frames are too few for the title to have entered. This Enter must be dropped, not kept
    // for later, so the title still shows after 30 s.
    game.step(2);
    game.tap(Enter);
    game.run(30s);
    ASSERT_TRUE(game.screen<IndexScene>());

    walk.press(Enter);
    ASSERT_TRUE(game.screen<MainScene>());
    EXPECT_THAT(MainScene::isLock, testing::Each(false));
    EXPECT_EQ(game.saved(SaveType::Tutorial), R"({"introStage":2})");
}

TEST(Title, TheEndOfTheIntroStartsTheFirstStageEvenAfterOk) {
    GameRun game;
    ScreenWalk(game).settle();
    game.tap(Enter);
    myDoAction(HostAction::INTRO_ENDED, "0");
    ASSERT_TRUE(game.runUntilScreen<GameScene>(1s));
    EXPECT_EQ(StageSelection::selectedStage().number, 1);
    EXPECT_EQ(HttpUtils::introStage, 0);
}
