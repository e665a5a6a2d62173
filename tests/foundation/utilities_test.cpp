/*
 * Checks small helpers on their edge cases: text conversion and parsing, random numbers and
 * geometry, the sound switch and the shake action. The text and geometry tests call static
 * functions directly, while the sound and shake tests first start a game without a first screen.
 * Many expected values pin down lenient behaviour, such as results for malformed input, that
 * callers may depend on.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/audio/audio.h"
#include "foundation/globe.h"
#include "foundation/shake.h"
#include "foundation/string_util.h"
#include "pilot/game_run.h"
#include "support/blank_screen.h"

using engine::Vec2;
using testing::ElementsAre;

namespace {

TEST(Text, GoesBetweenGbkAndUtf8) {
    EXPECT_EQ(gbk("a网络"), "a\xCD\xF8\xC2\xE7");
    EXPECT_EQ(StringUtil::GBKToUTF("a\xCD\xF8\xC2\xE7"), "a网络");
    EXPECT_EQ(StringUtil::GBKToUTF(""), "");
    // A lead byte without its partner spoils the whole conversion; the valid "ab" before it is not
    // returned.
    EXPECT_EQ(StringUtil::GBKToUTF("ab\xCD"), "");
}

TEST(Text, ReadsAndWritesNumbersLeniently) {
    // Parsing stops at the first character that does not fit: "12abc" gives 12, "170.9" gives 170,
    // and "abc" gives 0. The trailing comma adds an empty piece that also counts as 0.
    EXPECT_THAT(StringUtil::str2IntVector("12abc,abc, -7,170.9,", ","), ElementsAre(12, 0, -7, 170, 0));
    EXPECT_THAT(StringUtil::str2IntVector("", ","), ElementsAre(0));
    EXPECT_EQ(StringUtil::float2Str(0.8f), "0.8");
    // Six significant digits are kept, so larger values are rounded and switch to exponent form.
    EXPECT_EQ(StringUtil::float2Str(1234567), "1.23457e+06");
    EXPECT_EQ(StringUtil::intArrayToString(std::vector{1, 2}), "1,2,");
}

TEST(Text, CountsAndCutsWholeCharacters) {
    EXPECT_EQ(StringUtil::getStringLength("a猫b"), 3);
    // The numbers are a start and an exclusive end, counted in characters: 1 to 4 takes three of
    // them, whatever their byte length.
    EXPECT_EQ(StringUtil::subUTF8("a猫é狗b", 1, 4), "猫é狗");
    // An end past the last character gives an empty string, not a shortened one.
    EXPECT_EQ(StringUtil::subUTF8("a猫", 1, 9), "");
    EXPECT_THAT(StringUtil::parseUTF8("a\xE7\x8C"), ElementsAre("a", "\xE7\x8C"));
}

TEST(Globe, RandomNumbersCoverTheirRangeWhateverItsSign) {
    std::set<int> seen;
    // Two hundred draws make it practically certain that all three values turn up.
    for (int i = 0; i < 100; ++i) seen.insert({Globe::getRandom(3), Globe::getRandom(-3)});
    EXPECT_THAT(seen, ElementsAre(0, 1, 2));
    EXPECT_EQ(Globe::getRandom(0), 0);
}

TEST(Globe, MeasuresAnglesAndSortsCorners) {
    // The angle is that of the way from the second point to the first: (1, 1) to the origin gives
    // 225 degrees, and (-1, 1) to the origin gives -45, which is not turned into 315.
    EXPECT_FLOAT_EQ(Globe::getAngle({0, 0}, {1, 1}), 225);
    EXPECT_FLOAT_EQ(Globe::getAngle({0, 0}, {-1, 1}), -45);
    EXPECT_THAT(Globe::clockwiseSortPoints({{0, 1}, {1, 1}, {1, 0}, {0, 0}}),
                ElementsAre(Vec2{1, 1}, Vec2{0, 1}, Vec2{0, 0}, Vec2{1, 0}));
}

TEST(Globe, TheSoundSwitchPausesTheMusicAndDropsWhatIsAskedMeanwhile) {
    const GameRun game({.firstScreen = std::nullopt});
    Globe::playBgSound(Sound::TownMusic);
    Globe::setSound(false);
    EXPECT_TRUE(engine::audio::isMusicPaused());
    EXPECT_EQ(Globe::playEffect(Sound::Click), 0);
    // Music requested while the sound is off is not remembered, so switching it on resumes the
    // town track.
    Globe::playBgSound(Sound::BossMusic);
    Globe::setSound(true);
    EXPECT_FALSE(engine::audio::isMusicPaused());
    EXPECT_EQ(engine::audio::currentMusic(), "music/bgm_ambience_town.ogg");
}

TEST(Shake, StaysWithinItsStrengthAndEndsWhereItBegan) {
    GameRun game({.firstScreen = std::nullopt});
    const auto node = BlankScreen::show()->add(engine::Node::create(), {.at = {100, 50}});
    // Half a second with strength 8 in x and 0 in y, so x may move between 92 and 108 while y must
    // not change.
    node->run(Shake::create(0.5f, 8, 0));
    game.step(5);
    EXPECT_NE(node->x(), 100);
    EXPECT_NEAR(node->x(), 100, 8);
    EXPECT_EQ(node->y(), 50);
    game.step(20);
    EXPECT_EQ(node->position(), Vec2(100, 50));
}

}  // namespace
