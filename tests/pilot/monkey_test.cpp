/*
 * Lets random play loose on the whole game and checks that nothing breaks, then checks that the
 * watch used to detect trouble does raise a fault.
 */
#include <gmock/gmock.h>

#include "engine/files/asset_error.h"
#include "pilot/commands.h"
#include "pilot/game_run.h"
#include "pilot/monkey/watch.h"

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Monkey, BreaksNothingOnTheScreensOrInBattle) {
    const Report report = runMonkey({}, 50'000);
    EXPECT_TRUE(report.succeeded) << report.figures["error"].asString();
    EXPECT_THAT(engine::assetErrors(), testing::IsEmpty());
    EXPECT_GE(report.figures["screens"].size(), 10U);
    EXPECT_GE(report.figures["maps"].size(), 3U);
}

TEST(Monkey, ItsWatchNoticesAScreenThatTakesNoKeys) {
    GameRun game({.firstScreen = SceneId::Hub});
    Watch watch;
    game.afterFrame = [&watch] { watch.checkFrame(); };
    // Both runs outlast the watch's minute. The first must pass, which ties the fault in the
    // second to the suspended screen.
    game.run(70s);
    GameRun::screen()->suspend();
    EXPECT_THAT([&] { game.run(70s); },
                ThrowsMessage<Fault>(HasSubstr("no key has counted for a minute on MainScene")));
}
