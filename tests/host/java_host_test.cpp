/*
 * Loads the JNI library into a real Java virtual machine, follows the child's output from login to
 * a requested video, and then reads the save it left behind.
 */
#include <gmock/gmock.h>

#include "host/common/hosted_game.h"
#include "pilot/temp_folder.h"
#include "server/save_store.h"
#include "support/child_process.h"

namespace {

TEST(JavaHost, LogsInFromItsOwnThreadPlaysToTheHubAndPaysForAVideo) {
    const TempFolder folder;
    ChildProcess java(
        {JAVA_PROGRAM, "-Xcheck:jni", "-cp", JAVA_HOST_JAR, "tamo.Engine", ChildProcess::built("libtamo_jni.so")},
        {"TAMO_DATA_DIR=" + folder.path().string(), "TAMO_ASSETS=" TAMO_ASSETS, "SDL_VIDEODRIVER=offscreen",
         "SDL_AUDIODRIVER=dummy", "LD_PRELOAD=" SANITIZER_RUNTIME, "ASAN_OPTIONS=detect_leaks=0:handle_segv=0"});
    // Each search goes on behind the previous match, so the lines must come in this order.
    for (const char* line : {"command 0#0", "command 10#saveGameCount#1|1", "command -1#0", "video requested"}) {
        ASSERT_TRUE(java.readPast(line)) << java.output();
    }
    EXPECT_EQ(java.wait(), 0) << java.output();
    EXPECT_THAT(java.output(), Not(testing::HasSubstr("WARNING in native method")));

    // Opened only after the child has ended, because a store in use turns a second opener away.
    SaveStore saves(HostedGame::databaseIn(folder.path()));
    EXPECT_THAT(saves.load({"300", "tvg735081", "from-java"}, 5), testing::HasSubstr("[0,20,"));
}

}  // namespace
