/*
 * Visits every stop of the tour and fails on any asset error, then looks at the title's pictures
 * themselves.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "engine/files/asset_error.h"
#include "engine/graphics/image.h"
#include "pilot/commands.h"
#include "pilot/temp_folder.h"

class Tour : public testing::TestWithParam<std::string> {};

TEST_P(Tour, FindsEveryPictureAnimationAndLetter) {
    EXPECT_GT(tour({}, {GetParam()}).figures["shots"].asInt(), 0);
    EXPECT_THAT(engine::assetErrors(), testing::IsEmpty());
}

// The stop's own name becomes the test's name, so stops need unique names made of characters that
// GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Stops, Tour, testing::ValuesIn(tourStops()), [](const auto& stop) { return stop.param; });

TEST(Tour, PicturesTheTitleFromItsEntryOn) {
    TempFolder folder;
    tour({.shots = folder.path()}, {"title"});
    int shots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const engine::Image shot = engine::Image::load(entry.path());
        // A picture in a single colour means that nothing had been drawn when it was taken.
        const bool isOneColour =
            std::ranges::all_of(shot.pixels, [&](engine::Color pixel) { return pixel == shot.pixels.front(); });
        EXPECT_FALSE(isOneColour) << entry.path().filename();
        ++shots;
    }
    EXPECT_EQ(shots, 4);
}
