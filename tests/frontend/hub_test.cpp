/*
 * Walks through the hub and its menu by key presses and checks locks, navigation, usage counters,
 * rewards and the handling of a silent server. Test screens start the game with a prepared player
 * state, and a restart shows what was really saved. Some tests tap keys without waiting while
 * others let the row settle, because keys that arrive during a slide are dropped.
 */
#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "foundation/globe.h"
#include "frontend/menu_scene.h"
#include "support/test_screens.h"

using testing::ElementsAre;

TEST(Hub, OpensItsLocksInTheOrderOfTheTutorial) {
    struct Case {
        int progress;
        int savedProgress;
        bool weapons, costumes, partners;
    };
    // Weapons open at progress 1, costumes at 3 and partners at 5. Odd progress is saved as the
    // next even number, for instance 3 as 4, while even progress is saved unchanged.
    constexpr Case cases[] = {{0, 0, false, false, false}, {1, 2, true, false, false}, {2, 2, true, false, false},
                              {3, 4, true, true, false},   {4, 4, true, true, false},  {5, 6, true, true, true},
                              {6, 6, true, true, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.progress);
        TestScreens screens([&] { HttpUtils::introStage = each.progress; });
        // The array lists partners before costumes, although costumes open first.
        EXPECT_THAT(MainScene::isLock, ElementsAre(false, false, !each.weapons, !each.partners, !each.costumes, false));
        EXPECT_THAT(screens.game.saved(SaveType::Tutorial),
                    testing::HasSubstr(engine::concat(":", each.savedProgress)));
    }
}

TEST(Hub, ALockedButtonSaysWhatOpensItAndLeadsNowhere) {
    TestScreens screens([] { HttpUtils::introStage = 2; });
    screens.focusCard(toInt(HubButton::Partners));
    screens.press(Enter);
    // Leaves enough time for a wrongly started scene change to show; the lookup below needs the
    // hub to be still in place.
    screens.game.run(3s);
    EXPECT_EQ(screens.in<MainScene>().tipText(), "解锁条件:完成第三关");
}

TEST(Hub, DropsKeysWhileItsRowSlidesAndStopsAtTheEnds) {
    TestScreens screens;
    screens.game.tap(Right);
    // Arrives while the row is still sliding from the first tap, so the two taps move it by one
    // card.
    screens.game.tap(Right);
    screens.settle();
    EXPECT_EQ(screens.in<MainScene>().index(), toInt(HubButton::Weapons));
    // Keeps pressing at the end of the row: if it wrapped round, it would not finish on
    // Achievements.
    for (int count = 0; count < 5; ++count) screens.press(Right);
    EXPECT_EQ(screens.in<MainScene>().index(), toInt(HubButton::Achievements));
}

TEST(Hub, EveryScreenIsCountedOnceAndLeavesTimeAsItFoundIt) {
    constexpr std::pair<HubButton, int> counters[] = {{HubButton::StageMap, 2}, {HubButton::Weapons, 3},
                                                      {HubButton::Partners, 4}, {HubButton::Costumes, 5},
                                                      {HubButton::Shop, 6},     {HubButton::Achievements, 7}};
    TestScreens screens;
    for (const auto& [button, counter] : counters) {
        screens.open(button);
        EXPECT_THAT(screens.counted(counter), ElementsAre(1)) << counter;
        screens.game.tap(Back);
        // Stops the test on failure, since the next button can only be opened from the hub.
        ASSERT_TRUE(screens.game.runUntilScreen<MainScene>());
        EXPECT_EQ(engine::director().timeScale(), 1) << counter;
    }
    screens.settle();
    // The first arrival at the hub plus the six returns make seven.
    EXPECT_EQ(screens.counted(1).size(), 7U);
    EXPECT_EQ(std::ranges::count(screens.game.commands(), "-1#0"), 7);
}

TEST(Hub, ARewardVideoEarnsCheeseForGood) {
    TestScreens screens([] { cheese() = 5; });
    screens.watchVideo();
    EXPECT_EQ(screens.lastTip(), "成功获得20个奶酪");
    // The currency label catches up with the new amount on the next step.
    screens.game.step();
    EXPECT_EQ(screens.in<MainScene>().currencies().topInfoLabelVector[1]->text(), "25");
    screens.restart();
    EXPECT_EQ(cheese(), 25);
}

TEST(Hub, GivesUpWhenItsWaitsForTheServerAddUpToFiveSeconds) {
    TestScreens screens;
    // Simulates an unanswered request for the given time, followed by one second in which the
    // server has answered.
    const auto waitForServer = [&](GameRun::GameTime time) {
        HttpUtils::getInstance()->isFinished = false;
        screens.game.run(time);
        HttpUtils::getInstance()->isFinished = true;
        screens.game.run(1s);
    };
    waitForServer(3s);
    EXPECT_EQ(GameRun::popupText(), "");
    // 3 s and 2.1 s add up to 5.1 s, just over the limit. Neither wait is long enough alone, so
    // the answered second between them must not reset the sum.
    waitForServer(2100ms);
    EXPECT_THAT(GameRun::popupText(), testing::StartsWith("网络无法连接"));
}

TEST(Menu, ShowsTheRealStateOfTheSoundWheneverItOpens) {
    TestScreens screens;
    // Opens the menu, moves to the sound item and switches it off, leaves and opens the menu
    // again, so the icon comes from a newly opened menu.
    for (const auto key : {Back, Right, Enter, Back, Back}) screens.press(key);
    EXPECT_FALSE(Globe::isPlaySound);
    EXPECT_EQ(screens.in<MenuScene>().soundIcon().file(), "menuScene/080_icon_caidan_3yinxiao_r.png");

    // Right is needed again because the reopened menu does not start on the sound item.
    for (const auto key : {Right, Enter}) screens.press(key);
    EXPECT_TRUE(Globe::isPlaySound);
    EXPECT_EQ(screens.in<MenuScene>().soundIcon().file(), "menuScene/080_icon_caidan_3yinxiao.png");

    screens.press(Back);
    EXPECT_EQ(screens.in<MainScene>().index(), toInt(HubButton::StageMap)) << "the hub has taken the menu's keys";
}

TEST(Menu, OnlyOkOnTheExitPageEndsTheGame) {
    TestScreens screens;
    for (const auto key : {Back, Enter, Enter, Right, Right, Enter, Back}) screens.press(key);
    EXPECT_THAT(screens.counted(8), ElementsAre(1));
    EXPECT_THAT(screens.counted(10), ElementsAre(1));

    for (const auto key : {Right, Right, Left}) screens.press(key);
    // The keys that follow only make sense with Exit selected, so the test stops here otherwise.
    ASSERT_EQ(screens.in<MenuScene>().selected(), MenuItem::Exit) << "the row wraps both ways";
    // Opens the exit page, leaves it with Back and opens it again; none of this may end the game,
    // only one more Enter on the page.
    for (const auto key : {Enter, Back, Enter}) screens.press(key);
    ASSERT_FALSE(GameRun::hasEnded());
    screens.press(Enter);
    EXPECT_TRUE(GameRun::hasEnded());
}
