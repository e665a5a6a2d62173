/*
 * Plays stages and the whole campaign through the pilot's commands and checks the figures they
 * report. Where a battle earns biscuits, the "saved" figures are compared with the battle's own,
 * so the result must have reached the server too.
 */
#include <gmock/gmock.h>
#include <json/writer.h>

#include "engine/files/asset_error.h"
#include "pilot/commands.h"
#include "pilot/temp_folder.h"

namespace {

Json::Value stage(int number, const PilotOptions& options = {}) {
    return playStage(options, {.number = number}).figures;
}

TEST(Campaign, TakesANewAccountThroughTheStoryWithoutAVideo) {
    const Json::Value campaign = playCampaign({}).figures;
    EXPECT_EQ(campaign["cleared"], 20) << campaign["log"];
    // Twenty stages in at most 40 battles leave room for 20 attempts that clear nothing.
    EXPECT_LE(campaign["battles"].asInt(), 40);
    EXPECT_EQ(campaign["videos"], 0);
    EXPECT_THAT(engine::assetErrors(), testing::IsEmpty());
}

TEST(Stage, TheFirstIsWonByKeysAndTheServerKeepsIt) {
    const Json::Value battle = stage(1, {.skill = Skill::Clumsy});
    EXPECT_EQ(battle["result"], "won");
    EXPECT_GT(battle["biscuits"].asInt(), 0);
    EXPECT_EQ(battle["saved"]["biscuits_gained"], battle["biscuits"]);
    EXPECT_EQ(battle["saved"]["next_stage"], 2);
    EXPECT_EQ(battle["saved"]["level"], 2);
}

TEST(Stage, ASeedGivesTheSameGameWithAndWithoutDrawing) {
    const TempFolder pictures;
    const Json::Value unseen = stage(4, {.seed = 7});
    // Compares all figures at once, digest included, so taking pictures may not disturb a single
    // one. For seed 8 a different digest is enough.
    EXPECT_EQ(stage(4, {.seed = 7, .shots = pictures.path().string()}), unseen);
    EXPECT_NE(stage(4, {.seed = 8})["digest"], unseen["digest"]);
}

TEST(Stage, TheLastIsLostWithTheStartingGear) {
    EXPECT_EQ(playStage({}, {.number = 20, .startingGear = true}).figures["result"], "lost");
}

class StandingStill : public testing::TestWithParam<int> {};

TEST_P(StandingStill, IsFatal) {
    EXPECT_EQ(stage(GetParam(), {.skill = Skill::Still})["result"], "lost");
}

// Range leaves out its end, so this covers stages 3 to 20, the last of the story.
INSTANTIATE_TEST_SUITE_P(FromTheThirdStage, StandingStill, testing::Range(3, 21), testing::PrintToStringParamName());

class FreeMap : public testing::TestWithParam<int> {};

TEST_P(FreeMap, BanksItsBiscuitsWhenItIsLeft) {
    const Json::Value battle = stage(GetParam());
    EXPECT_EQ(battle["result"], "left");
    EXPECT_GT(battle["kills"].asInt(), 0);
    EXPECT_GT(battle["biscuits"].asInt(), 0);
    EXPECT_EQ(battle["saved"]["biscuits_gained"], battle["biscuits"]);
}

// Covers maps 21 to 24. They end with "left", neither won nor lost, and must still bank what was
// earned.
INSTANTIATE_TEST_SUITE_P(Each, FreeMap, testing::Range(21, 25), testing::PrintToStringParamName());

}  // namespace
