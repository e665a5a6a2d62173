/*
 * Tests two ways of finding battle objects: ObjectManager by id and MyMap by place. The table is
 * given bare objects with little more than an id. The grid gets walls and pictures placed around
 * bucket borders, so that an object lying in several buckets, or one that merely shares a bucket
 * with the query, would show up as a wrong answer.
 */
#include "battle/battle_fixture.h"
#include "battle/my_map.h"
#include "battle/object_manager.h"
#include "world/map_fixtures.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::shared_ptr<MapObject> objectWithId(int id) {
    auto object = std::make_shared<MapObject>(nullptr);
    object->id = id;
    return object;
}

TEST(ObjectTable, FindsObjectsByIdThroughRemovalExchangeAndRenaming) {
    ObjectManager table;
    const auto first = objectWithId(7), twin = objectWithId(7), other = objectWithId(8), heir = objectWithId(9);
    for (const auto& object : {first, twin, other}) table.addObject(object);
    // Two objects have id 7, and the one added later is found.
    EXPECT_EQ(table.getObjectByOldID(7), twin);
    EXPECT_EQ(table.getObjectByOldID(99), nullptr);

    // The id is still 7; the call makes first the one that is found under it.
    table.onIdChange(*first, 7);
    EXPECT_EQ(table.getObjectByOldID(7), first);

    table.exchangeObject(*other, heir);
    // heir has taken the place of other, so removing other must not take heir out.
    table.removeObject(*other);
    EXPECT_EQ(table.getObjectByOldID(8), heir);
    EXPECT_EQ(table.getObjectByOldID(9), heir);

    table.removeObject(*heir);
    EXPECT_EQ(table.getObjectByOldID(9), nullptr);
}

TEST(ObjectTable, PacksItselfAtItsEndAndRefusesObjectsOnlyWhenTrulyFull) {
    ObjectManager table;
    for (int id = 0; id < ObjectManager::kCapacity; ++id) {
        const auto object = objectWithId(id);
        table.addObject(object);
        // Removing the first two at once leaves gaps at the front. When the end is reached the
        // table closes them: id 2 moves to slot 0 and two more objects fit.
        if (id < 2) table.removeObject(*object);
    }
    EXPECT_EQ(table.count(), ObjectManager::kCapacity - 2);
    EXPECT_EQ(table.getObjectByOldID(0), nullptr);
    EXPECT_EQ(table.getObjectByOldID(2)->objectSlot, 0);
    EXPECT_EQ(table.getObjectByOldID(5000)->id, 5000);

    LogCapture log;
    // Both have id -1, yet each uses up one of the two free places.
    EXPECT_TRUE(table.addObject(objectWithId(-1)) && table.addObject(objectWithId(-1)));
    EXPECT_FALSE(table.addObject(objectWithId(-2)));
    EXPECT_THAT(log.text, HasSubstr("full"));

    table.removeObject(*table.getObjectByOldID(5000));
    EXPECT_TRUE(table.addObject(objectWithId(-2)));
}

// Buckets are 320 pixels wide and high.
class BucketGrid : public testing::Test {
protected:
    Collision* addWall(const Rect& area) {
        const auto wall = Collision::create(world);
        wall->setContent({area.x, area.y, area.width, area.height});
        grid.addObject(wall);
        return wall.get();
    }

    std::shared_ptr<engine::Node> world = engine::Node::create();
    MyMap grid{17, 52, {64, 64}, world};
};

TEST_F(BucketGrid, GivesEachActiveWallThatMeetsARectangleOnce) {
    // Covers 300 to 700 both ways, so it lies in nine buckets but must be returned once.
    Collision* wide = addWall({300, 300, 400, 400});
    Collision* small = addWall({650, 100, 20, 20});
    addWall({100, 100, 20, 20})->setActive(false);

    EXPECT_THAT(grid.getCollisions({-500, -500, 9000, 9000}, false), ElementsAre(wide, small));
    EXPECT_THAT(grid.getCollisions({-500, -500, 9000, 9000}, true), ElementsAre(wide));
    EXPECT_THAT(grid.getCollisions({690, 690, 100, 100}, false), ElementsAre(wide));
    // Shares the bucket from 640 to 960 with the wide wall but starts 10 pixels past its edge, so
    // a common bucket alone is no hit.
    EXPECT_THAT(grid.getCollisions({710, 650, 100, 100}, false), IsEmpty());
    EXPECT_THAT(grid.getCollisions({9000, 300, 100, 100}, false), IsEmpty());
    EXPECT_EQ(grid.getCollisionBullet({660, 110}), small);
    EXPECT_EQ(grid.getCollisionBullet({110, 110}), nullptr);
}

TEST_F(BucketGrid, ShowsAPictureWhileAnyOfItsBucketsIsInView) {
    const auto near = engine::Node::create(), far = engine::Node::create();
    grid.addObject(near, {300, 100, 100, 100});
    grid.addObject(far, {1950, 100, 100, 100});

    grid.showRect({0, 0});
    EXPECT_THAT(world->children(), ElementsAre(near));
    // near spans 300 to 400 and so reaches into the bucket that ends at 640. One pixel further the
    // view starts in the next bucket, and near leaves the world's children.
    grid.showRect({639, 0});
    EXPECT_THAT(world->children(), ElementsAre(near));
    grid.showRect({640, 0});
    EXPECT_THAT(world->children(), ElementsAre(far));
}

}  // namespace
