/*
 * Runs a blank screen through simulated keys and stepped game time to check how presses, scene
 * switches, overlays and popups share control. The fixture starts a game with no first screen and
 * shows a blank one; the screen's own counters then tell whether it got frames and OK presses,
 * while the game's static queries tell what is on top. Where input has to be held, released or
 * dropped, the order of key calls and steps is itself under test, so steps cannot be merged or
 * moved freely.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "foundation/loading_scene.h"
#include "foundation/message_scene.h"
#include "foundation/string_util.h"
#include "pilot/game_run.h"
#include "support/blank_screen.h"

using namespace std::chrono_literals;
using engine::KeyCode;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Screen : public testing::Test {
protected:
    // Members are initialised before this body runs, so the first step already has the blank
    // screen in place.
    Screen() { game.step(); }

    // Has to stay above the screen: members are built in this order and destroyed in reverse, so
    // the game exists before the screen is shown and outlives this pointer.
    GameRun game{{.firstScreen = std::nullopt}};
    std::shared_ptr<BlankScreen> screen = BlankScreen::show();
};
using Popup = Screen;

TEST_F(Screen, ReportsEachPressOnceHoweverLongItIsHeld) {
    game.hold(KeyCode::Enter);
    game.step(10);
    EXPECT_EQ(screen->okPresses, 1);
    EXPECT_TRUE(SceneUtils::isKeyDown);
    game.release(KeyCode::Enter);
    // A second key that also counts as OK brings the count from 1 to 2; the ten steps of holding
    // before it added only one.
    game.tap(KeyCode::DpadCenter);
    EXPECT_EQ(screen->okPresses, 2);
    EXPECT_FALSE(SceneUtils::isKeyDown);
}

TEST_F(Screen, ClicksForSingleKeysButNotInABattle) {
    std::vector<std::string> heard;
    engine::audio::setEffectListener([&](const std::string& file) { heard.push_back(file); });
    for (const KeyCode key : {KeyCode::Enter, KeyCode::Left, KeyCode::Back, KeyCode::Digit1}) screen->onKeyPressed(key);

    // Five queries succeed but only three sounds are heard: the combined mask and KEYBIT_MENU stay
    // silent.
    for (const int mask : {KEYBIT_OK, KEYBIT_OK | KEYBIT_LEFT, KEYBIT_LEFT, KEYBIT_MENU, KEYBIT_BACK}) {
        EXPECT_TRUE(screen->isKeyPressed(mask));
    }
    // A mask with several bits needs all of them down. OK is pressed but Up is not, so the answer
    // is false.
    EXPECT_FALSE(screen->isKeyPressed(KEYBIT_OK | KEYBIT_UP));
    // From here the same OK query still succeeds, but a click would show up as a fourth entry in
    // the list.
    LoadingScene::sceneId = SceneId::Battle;
    EXPECT_TRUE(screen->isKeyPressed(KEYBIT_OK));
    EXPECT_THAT(heard, ElementsAre("music/sfx_ui_click.ogg", "music/sfx_ui_move.ogg", "music/sfx_ui_cancle.ogg"));
    // The listener holds a reference to the local vector, so it must be removed before the test
    // returns.
    engine::audio::setEffectListener({});
}

TEST_F(Screen, TheRouterBuildsTheNextScreenOnceAndAfterTheLastIsGone) {
    // A weak pointer lets the builder check that the old screen is gone without keeping it alive.
    const std::weak_ptr<BlankScreen> old = screen;
    int built = 0;
    Screens::define(SceneId::StageMap, [&] {
        ++built;
        EXPECT_TRUE(old.expired());
        return BlankScreen::create();
    });

    screen->startScene(true);
    screen->endAndSwitchScene(SceneId::StageMap, true);
    game.run(2s);
    EXPECT_EQ(built, 0) << "a switch during the entry fade is ignored";
    EXPECT_TRUE(screen->isEntered);

    screen->endAndSwitchScene(SceneId::StageMap, true);
    game.step();
    // Asks a second time while the switch is under way, which must not build a second screen. The
    // exchange also gives up the fixture's own reference; with it in place the old screen could
    // never expire before the builder runs.
    std::exchange(screen, nullptr)->endAndSwitchScene(SceneId::StageMap, true);
    game.run(2s);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(GameRun::screen<BlankScreen>());
}

TEST_F(Screen, AnOverlayHasTheKeysToItselfAndHandsBackNone) {
    const auto overlay = BlankScreen::create();
    screen->openOverlay(overlay);
    const int framesBefore = screen->frameCount;
    game.hold(KeyCode::Enter);
    game.step(3);
    EXPECT_EQ(GameRun::screen(), overlay);
    EXPECT_EQ(overlay->okPresses, 1);
    EXPECT_EQ(screen->frameCount, framesBefore);

    overlay->closeOverlay();
    game.step(3);
    EXPECT_EQ(GameRun::screen(), screen);
    EXPECT_GT(screen->frameCount, framesBefore);
    // Enter is still held when the overlay closes, yet the screen below must not take it for a new
    // press.
    EXPECT_EQ(screen->okPresses, 0);
}

TEST_F(Popup, ATipNeedsAFreshPressAndKeepsItFromTheScreen) {
    game.hold(KeyCode::Enter);
    game.step();
    // The tip opens while Enter is already down. Releasing that key does not close it, and the
    // second tip is dropped rather than queued, which is why the popup text is empty after one
    // tap.
    MessageBox_Tip(gbk("购买成功"));
    MessageBox_Tip("second");
    const int framesBefore = screen->frameCount;
    game.release(KeyCode::Enter);
    game.step(3);
    EXPECT_EQ(GameRun::popupText(), "购买成功");
    EXPECT_EQ(screen->frameCount, framesBefore);

    game.tap(KeyCode::Enter);
    game.step(3);
    EXPECT_EQ(GameRun::popupText(), "");
    EXPECT_GT(screen->frameCount, framesBefore);
    // This single press is the one from before the tip; the tap that closed the tip was not passed
    // on.
    EXPECT_EQ(screen->okPresses, 1);
}

TEST_F(Popup, ATipHandsBackAKeyThatIsStillHeld) {
    MessageBox_Tip("tip");
    // Unlike the overlay case, Enter goes down while the tip is up and is still down once it has
    // gone, so the screen counts it once.
    game.hold(KeyCode::Enter);
    game.tap(KeyCode::Back);
    game.step(3);
    EXPECT_EQ(screen->okPresses, 1);
}

TEST_F(Popup, TheNetworkErrorReplacesATipAndEndsTheGame) {
    MessageBox_Tip("first");
    game.step();
    MessageBox_NetError();
    // A later tip must not displace the error, just as the error has displaced the earlier one.
    MessageBox_Tip("second");
    game.step(3);
    EXPECT_THAT(GameRun::popupText(), HasSubstr("网络"));
    EXPECT_FALSE(GameRun::hasEnded());
    game.tap(KeyCode::Back);
    EXPECT_TRUE(GameRun::hasEnded());
}

TEST_F(Popup, TheNetworkErrorOutlastsAScreenThatIsLeaving) {
    Screens::define(SceneId::StageMap, BlankScreen::create);
    // The switch is requested before the error appears, so the popup has to live through the
    // change of screens during the two seconds that follow.
    screen->endAndSwitchScene(SceneId::StageMap, false);
    MessageBox_NetError();
    game.run(2s);
    EXPECT_THAT(GameRun::popupText(), HasSubstr("网络"));
    game.tap(KeyCode::Enter);
    EXPECT_TRUE(GameRun::hasEnded());
}

}  // namespace
