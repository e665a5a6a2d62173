/*
 * Plays the animations of one small figure and checks bones, boxes, events and skins against
 * worked-out numbers. The fixture writes each completion and event into a story, which tests read
 * after moving time by frames or by a direct advance. Playing an animation starts it from its
 * beginning, so the cases can share one figure.
 */
#include "engine/engine_test.h"
#include "engine/skeleton/armatures.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

class Skeletons : public EngineTest {
protected:
    // Both handlers are set before a test body runs, so no event is missed. A completion reads
    // like "swing done", and an event is its name and number together, as in "hit7".
    Skeletons() {
        figure->onComplete([this](int, const std::string& name) { story.push_back(name + " done"); });
        figure->onEvent(
            [this](int, const AnimationEvent& event) { story.push_back(event.name + std::to_string(event.intValue)); });
    }

    std::shared_ptr<Skeleton> figure = scene->add(Skeleton::create("figure.json", "figure.atlas"));
    std::vector<std::string> story;
};

TEST_F(Skeletons, PoseTheirBonesByTheCurvesOfTheKeys) {
    struct Case {
        const char* animation;
        float time;
        Vec2 hand;
    };
    // The hand rests at (150, 0) and swings at a distance of 50 about (100, 0). Halfway it has
    // turned 45 degrees, which gives 100 + 35.36 and 35.36. Time 9 lies beyond the end and holds
    // the last pose. In idle the hand jumps at 0.2 with no movement before it.
    for (const auto& [animation, time, hand] : {
             Case{"swing", 0.5f, {135.36, 35.36}},
             Case{"swing", 9, {100, 50}},
             Case{"idle", 0.19f, {150, 0}},
             Case{"idle", 0.2f, {150, 10}},
             Case{"ease", 0.875f, {162.5, 0}},
             Case{"wrap", 0.5f, {0, 0}},
         }) {
        figure->play(animation, false);
        figure->advance(time);
        // A bone position is optional, so the matcher also fails when there is no such bone.
        EXPECT_THAT(figure->bonePosition("hand"), Optional(isAt(hand.x, hand.y))) << animation << " at " << time;
    }
}

TEST_F(Skeletons, GiveBoxesScaledAndFlippedOnlyOnTheirFrames) {
    const auto small = Skeleton::create("figure.json", "figure.atlas", 0.5f);
    small->setFlippedX(true);
    small->play("swing", false);
    EXPECT_TRUE(small->boundingBox("blow").empty());
    small->advance(0.5f);
    // The first corner is the hand at that time, (135.36, 35.36), halved by the scale and with x
    // negated by the flip.
    EXPECT_THAT(small->boundingBox("blow"), ElementsAre(isAt(-67.68, 17.68), isAt(-71.21, 21.21), isAt(-60.61, 24.75)));
    // This name does have an attachment, as the skin test shows, but no box comes from it.
    EXPECT_TRUE(small->boundingBox("back").empty());
    small->advance(0.3f);
    EXPECT_TRUE(small->boundingBox("blow").empty());
}

TEST_F(Skeletons, FireEventsAndCompletionsWhileHiddenAndThenPlayWhatIsQueued) {
    figure->setVisible(false);
    figure->play("swing", false);
    figure->queue("idle", true);
    // The swing takes the first 30 frames, and two rounds of idle, six frames each, fill the other
    // 12.
    step(30 + 12);
    EXPECT_THAT(story, ElementsAre("hit1", "hit7", "swing done", "idle done", "idle done"));
}

TEST_F(Skeletons, CompleteAOneShotAnimationOnceAndNotWhenAListenerReplacedIt) {
    figure->play("idle", false);
    // Ten times the length of idle, so an animation completing more than once would show.
    step(60);
    EXPECT_THAT(story, ElementsAre("idle done"));
    EXPECT_FALSE(figure->isPlaying());

    story.clear();
    // This takes the place of the handler set by the fixture, so hits are no longer written down.
    figure->onEvent([this](int, const AnimationEvent&) { figure->play("ease", false); });
    figure->play("swing", false);
    // One advance runs over the event and far past the end of the swing. Once the handler has put
    // ease in its place, neither animation may report a completion from the time left over.
    figure->advance(5);
    EXPECT_TRUE(story.empty());
    EXPECT_EQ(figure->animationName(), "ease");
}

TEST_F(Skeletons, FallBackToTheDefaultSkinAndReportUnknownNamesOnce) {
    EXPECT_EQ(figure->attachment("front"), nullptr);
    EXPECT_TRUE(figure->setSkin("dressed"));
    EXPECT_NE(figure->attachment("front"), nullptr);
    // Still found after the change of skin, while the front needed the dressed one.
    EXPECT_NE(figure->attachment("back"), nullptr);

    figure->play("idle", true);
    // Asked twice, so that the second round would add errors if they were not held back.
    for (int i = 0; i < 2; ++i) {
        figure->play("dance", true);
        EXPECT_FALSE(figure->setSkin("tuxedo"));
    }
    // A failed play leaves the running animation alone.
    EXPECT_EQ(figure->animationName(), "idle");
    EXPECT_THAT(assetErrors(), ElementsAre("figure.json: there is no animation \"dance\"", HasSubstr("tuxedo")));
}

TEST_F(Skeletons, AreMadeByNameOnceRegisteredAsArmatures) {
    armatures::addFile("figure.json");
    const auto first = armatures::create("figure");
    // The same address: figures of one name share their data.
    EXPECT_EQ(first->data(), armatures::create("figure")->data());
    armatures::clear();
    // The figure still finds its bones after the registry is emptied.
    EXPECT_THAT(first->bonePosition("hand"), Optional(isAt(150, 0)));
}

}  // namespace
}  // namespace engine
