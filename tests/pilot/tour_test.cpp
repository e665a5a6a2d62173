#include <gmock/gmock.h>

#include "engine/files/asset_error.h"
#include "pilot/commands.h"

class Tour : public testing::TestWithParam<std::string> {};

TEST_P(Tour, FindsEveryPictureAnimationAndLetter) {
    EXPECT_GT(tour({}, {GetParam()}).figures["shots"].asInt(), 0);
    EXPECT_THAT(engine::assetErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stops, Tour, testing::ValuesIn(tourStops()), [](const auto& stop) { return stop.param; });
