/*
 * Checks that options win over variables and variables over defaults, and that unusable values
 * stop the launch. `parse` puts a program name in front and passes on the result: empty to go on,
 * or an exit code.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

namespace {

std::optional<int> parse(Settings& settings, std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "tamo");
    return settings.parse(static_cast<int>(arguments.size()), arguments.data(), "/opt/tamo/bin/tamo");
}

TEST(Settings, ComeFromOptionsThenVariablesThenDefaults) {
    setenv("XDG_DATA_HOME", "/data", true);
    Settings plain;
    EXPECT_FALSE(parse(plain, {}));
    EXPECT_EQ(plain.dataDir, "/data/tamo");
    // Derived from the program's path: bin/tamo is dropped from /opt/tamo/bin/tamo and assets
    // takes its place.
    EXPECT_EQ(plain.assets, "/opt/tamo/assets");
    EXPECT_EQ(plain.intro, std::nullopt);

    setenv("TAMO_ACCOUNT", "ann", true);
    setenv("TAMO_SERVER", "http://box:1", true);
    setenv("TAMO_GAME_KEY", "key", true);
    setenv("TAMO_INTRO", "0", true);
    setenv("TAMO_FULLSCREEN", "1", true);
    Settings fromVariables;
    EXPECT_FALSE(parse(fromVariables, {}));
    EXPECT_EQ(fromVariables.account, "ann");
    // A bare server address gains the /Zulbrax/ path, while one that already ends in it stays
    // unchanged, as with `fromOptions` below.
    EXPECT_EQ(fromVariables.serverUrl, "http://box:1/Zulbrax/");
    EXPECT_EQ(fromVariables.intro, false);
    EXPECT_TRUE(fromVariables.fullscreen);

    Settings fromOptions;
    EXPECT_FALSE(parse(fromOptions, {"--account", "bob", "--intro", "--server", "https://far/games/Zulbrax/"}));
    EXPECT_EQ(fromOptions.account, "bob");
    EXPECT_EQ(fromOptions.serverUrl, "https://far/games/Zulbrax/");
    EXPECT_EQ(fromOptions.intro, true);
}

TEST(Settings, ThatCannotWorkStopTheLaunch) {
    // Variables outlive a test within one process, and the second case needs the key to be absent.
    unsetenv("TAMO_GAME_KEY");
    const std::vector<const char*> cases[] = {
        {"--account", "a&b"}, {"--server", "http://no-key/Zulbrax/"}, {"--server", "file:///etc"}, {"--dance"}};
    for (const auto& arguments : cases) {
        Settings settings;
        // An empty result becomes 0 and fails as well, so only a positive exit code passes.
        EXPECT_GT(parse(settings, arguments).value_or(0), 0) << arguments.back();
    }
}

}  // namespace
