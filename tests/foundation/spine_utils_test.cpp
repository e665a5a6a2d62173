/*
 * Writes a tiny skeleton, its atlas and a one-pixel image to a temporary folder and loads them
 * through SpineUtils. The tests check which state is shared and which is not: nodes made from one
 * path use the same skeleton data until the cache is cleared, while a swapped attachment stays
 * with its node. Bounding boxes are read back as points to see how scale and mirroring affect
 * them.
 */
#include "foundation/spine_utils.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/graphics/image.h"
#include "pilot/temp_folder.h"

using engine::Vec2;
using testing::UnorderedElementsAre;

namespace {

// The hat slot comes first, so its index is 0, which a lookup below relies on. The chef skin has
// only a larger hat and no body, and the body is a triangle with different extents in x and y.
constexpr const char* DOLL = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "hat", "bone": "root", "attachment": "hat"}, {"name": "body", "bone": "root", "attachment": "box"}],
  "skins": [
    {"name": "default", "attachments": {
      "hat": {"hat": {"path": "dot", "width": 1, "height": 1}},
      "body": {"box": {"type": "boundingbox", "vertexCount": 3, "vertices": [0, 0, 10, 0, 10, 20]}}}},
    {"name": "chef", "attachments": {"hat": {"hat": {"path": "dot", "width": 9, "height": 9}}}}],
  "animations": {}
})";

class Skeletons : public testing::Test {
protected:
    Skeletons() {
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // argument.
        EXPECT_TRUE((engine::Image{1, 1, {engine::Color{}}}.savePng(doll + ".png")));
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test loads it.
        std::ofstream(doll + ".json") << DOLL;
        std::ofstream(doll + ".atlas")
            << "\ndoll.png\nsize: 1,1\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
               "dot\n  rotate: false\n  xy: 0, 0\n  size: 1, 1\n  orig: 1, 1\n  offset: 0, 0\n  index: -1\n";
    }

    TempFolder folder;
    std::string doll = folder / "doll";
};

TEST_F(Skeletons, OfOneKeyShareTheirDataUntilTheCacheIsCleared) {
    const auto first = SpineUtils::create(doll, 2);
    const auto second = SpineUtils::create(doll, 5);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->data(), second->data());
    SpineUtils::clear();
    // Both older nodes are still alive and keep the old data, so the new data cannot reuse its
    // address.
    EXPECT_NE(SpineUtils::create(doll)->data(), first->data());
    // The second node asked for scale 5 but got the cached data of the first, made with scale 2:
    // the corner (10, 20) comes out as (20, 40), not (50, 100).
    EXPECT_THAT(second->getBoundingBoxPoints("body"), UnorderedElementsAre(Vec2{0, 0}, Vec2{20, 0}, Vec2{20, 40}));
}

TEST_F(Skeletons, TakeSinglePartsFromOtherSkins) {
    const auto node = SpineUtils::create(doll);
    const auto* plainHat = node->attachment("hat");
    const auto* box = node->attachment("body");
    EXPECT_FALSE(node->replacementParts("", "hat"));
    EXPECT_FALSE(node->replacementParts("pirate", "hat"));
    EXPECT_FALSE(node->replacementParts("chef", "tail"));
    // A known skin without a part for a known slot counts as success and leaves the current
    // attachment in place; an unknown skin or slot fails.
    EXPECT_TRUE(node->replacementParts("chef", "body"));
    EXPECT_EQ(node->attachment("body"), box);
    EXPECT_EQ(node->attachment("hat"), plainHat);

    EXPECT_TRUE(node->replacementParts("chef", "hat"));
    EXPECT_EQ(node->attachment("hat"), node->data()->findSkin("chef")->find(0, "hat"));
    // A fresh node from the same cached data still wears the plain hat, so the swap did not reach
    // the shared data.
    EXPECT_EQ(SpineUtils::create(doll)->attachment("hat"), plainHat);
}

TEST_F(Skeletons, GiveShapesForBoundingBoxesOnlyAndMirrorThem) {
    const auto node = SpineUtils::create(doll);
    EXPECT_FALSE(node->getPhysicsShapeBySlotName("hat"));
    EXPECT_FALSE(node->getPhysicsShapeBySlotName("tail"));
    // Mirroring negates x only: (10, 20) becomes (-10, 20).
    node->setFlippedX(true);
    EXPECT_THAT(node->getPhysicsShapeBySlotName("body")->points(),
                UnorderedElementsAre(Vec2{0, 0}, Vec2{-10, 0}, Vec2{-10, 20}));
}

}  // namespace
