/*
 * Turns the object layers of a map file into live game objects. Each layer has its own function,
 * which reads the position and settings of an entry, creates the object, fills it in and hands it
 * to the scene or to one of the lists in BattleState that the battle code walks through. Pictures
 * and walls also go into the grid used for collision searches. createMapObjects calls these
 * functions in an order that some of them depend on.
 */
#include "battle/map_objects.h"

#include <algorithm>

#include "battle/battle_camera.h"
#include "battle/my_map.h"
#include "battle/object_state.h"
#include "characters/player.h"
#include "engine/core/log.h"
#include "engine/tilemap/tile_map.h"
#include "foundation/string_util.h"
#include "world/animation_object.h"
#include "world/battle_state.h"
#include "world/battle_zone.h"
#include "world/born_zone.h"
#include "world/chest.h"
#include "world/enemy.h"
#include "world/special_object.h"

using namespace engine;

namespace {

// A reference, because this is set up at program start, before there is a physics layer. A copy
// would keep that early value and miss the layer of each later battle.
const std::shared_ptr<Node>& world = BattleState::physicsLayer;

// A rectangle of the map, placed by its lower left corner.
MapContent areaOf(const Value& object) {
    return {.x = object["x"].asFloat(),
            .y = object["y"].asFloat(),
            .width = object["width"].asFloat(),
            .height = object["height"].asFloat(),
            .state = object["State"].asInt(),
            .id = object["id"].asInt(),
            .type = object["type"].asInt()};
}

// The map editor holds a picture by its foot, so that its rectangle comes out one height too low.
MapContent pictureOf(const Value& object) {
    MapContent content = areaOf(object);
    // An entry at y 200 with a height of 80 ends up at y 280.
    content.y += content.height;
    return content;
}

// Something that stands on the middle of its foot line.
MapContent figureOf(const Value& object) {
    MapContent content = pictureOf(object);
    // With x 100 and a width of 60 the figure stands at x 130.
    content.x += content.width / 2;
    return content;
}

// Works on its own copy. Battle zones and spawn zones start like this; a spawn zone sleeps until
// startFight or other code makes it active.
MapContent inactive(MapContent content) {
    content.active = false;
    return content;
}

void addPicture(const Value& object, MyMap& grid) {
    const auto picture = StaticMapObject::create(world);
    picture->setContent(pictureOf(object), object["Flipping"].asString());
    picture->loadRes(object["Animation"].asString());
    // The grid gets the picture only if the scene accepted it, so the two hold the same objects.
    // The rectangle is read after loadRes, once the picture is set up.
    if (BattleState::m_pInstanceGameScene->addObject(picture)) grid.addObject(picture, picture->getRect());
}

void addWall(const Value& object, MyMap& grid) {
    const auto wall = Collision::create(world);
    wall->setContent(areaOf(object));
    if (BattleState::m_pInstanceGameScene->addObject(wall)) grid.addObject(wall);
}

void addSpecialObject(const Value& object) {
    // "partner_3" and "enemy_7" are figures with a number; any other name is an element's.
    const std::string model = object["Animation"].asString();
    const std::vector<std::string> words = StringUtil::splitStr(model, "_");
    // A name with no number, such as "enemy" alone, gives one word and is loaded as an element
    // under its full name, as is "tree_2", whose first word is neither of the two.
    const bool isFigure = words.size() > 1 && (words[0] == "enemy" || words[0] == "partner");

    const auto actor = SpecialObject::create(world);
    actor->setContent(figureOf(object));
    actor->loadRes(isFigure ? words[0] : model, isFigure ? StringUtil::str2Int(words[1]) : 0);
    actor->changeDirection(object["Direction"].asInt());
    // The map holds one flip per object, so it is mirrored along X or along Y but not both.
    actor->changeFlippingX(object["Flipping"].asString() == "X");
    actor->changeFlippingY(object["Flipping"].asString() == "Y");
    actor->changeAniamtion(object["Frame"].asString());
    actor->setVisible(object["Visible"].asInt() != 0);
    BattleState::enlist(BattleState::specialObjectVector, actor);
}

void addScenery(const Value& object) {
    MapContent content = figureOf(object);
    // Widened after figureOf has worked out the middle, so the door grows evenly to both sides: x
    // 100 and width 60 give the middle 130, which stays when the width becomes 120.
    if (content.type == kDoorType) content.width *= 2;
    const auto scenery = AnimationObject::create(world);
    scenery->setContent(content, object["Drop"].asInt(), object["HP"].asInt());
    // Scenery whose picture can't be loaded is left out of the list, so it neither blocks the hero
    // nor takes part in the battle.
    if (scenery->loadRes(object["Animation"].asString())) {
        BattleState::enlist(BattleState::animationObjectVector, scenery);
    }
}

void addExit(const Value& object) {
    const auto exit = MapPoint::create(world);
    // The name given here is what switchMap later stores as the map to load.
    exit->setContent(areaOf(object), object["NextMap"].asString());
    BattleState::enlist(BattleState::mapPointVector, exit);
}

void centreCameraOnHero() {
    const Vec2 hero = BattleState::player->position();
    // The shift that brings the hero to the middle of the screen. On a screen of 1280 by 720, a
    // hero at (1000, 300) gives (-360, 60).
    BattleCamera::setOffset({kScreenWidth / 2 - hero.x, kScreenHeight / 2 - hero.y});
    world->setPosition(BattleCamera::offset());
}

void placeHero(const Value& object) {
    // Uses the plain corner of the entry, without the shift to the middle that figures get. If a
    // map has several start points, the last one counts.
    const MapContent start = areaOf(object);
    BattleState::player->setPosition({start.x, start.y});
    // Refreshes the rectangles for the new position before the physics body is made.
    BattleState::player->getRects();
    BattleState::player->createPhysicsBody();  // he aims from his hurt box, in the first frame too
    centreCameraOnHero();
}

// A map whose hero has no start point still opens with him in view.
void addCameraLimit(const Value& object) {
    const auto limit = CameraCollision::create(world);
    limit->setContent(areaOf(object));
    BattleState::enlist(BattleState::cameraCollisionVector, limit);
    // Needs the hero's final position, so the hero layer is read first. Without a start point he
    // is still at the default start set by initPlayer.
    centreCameraOnHero();
}

void addEnemy(const Value& object) {
    const MapContent content = figureOf(object);
    const std::optional<EnemyKind> kind = enemyKindOfNumber(object["Type"].asInt());
    // An unknown kind costs the map that one enemy, and loading goes on.
    if (!kind) return logWarning("the map's enemy ", content.id, " is of no known kind");

    const auto enemy = Enemy::create(world, *kind);
    enemy->mapSize = {content.width, content.height};
    enemy->setContent({content.x, content.y}, content.id);
    enemy->loadRes();
    enemy->setActive(object["Active"].asInt() != 0);
    enemy->setVisible(object["Visible"].asInt() != 0);
    BattleState::enlist(BattleState::enemyVector, enemy);
}

void addBattleZone(const Value& object) {
    const auto zone = BattleZone::create(world);
    zone->setContent(inactive(areaOf(object)), object["Born Point"].asInt(), object["Cinema"].asInt(),
                     object["Frame"].asInt());

    // "3,7" gives the ids 3 and 7. They are matched against the enemies created so far, and an id
    // that fits none of them adds nothing.
    const std::vector<int> keyIds = StringUtil::str2IntVector(object["Key Enemy"].asString(), ",");
    for (const auto& enemy : BattleState::enemyVector) {
        if (std::ranges::count(keyIds, enemy->id) > 0) zone->keyEnemies.push_back(enemy);
    }
    // Stays false if the entry names no enemy or if none of the named ones exists.
    zone->hasKeyEnemies = !zone->keyEnemies.empty();
    // Pushed only together with the zone, so that an index into battleZoneVector fits
    // enemyInfoVectors as well.
    if (BattleState::enlist(BattleState::battleZoneVector, zone)) BattleState::enemyInfoVectors.push_back(keyIds);
}

void addTrigger(const Value& object) {
    const auto trigger = Trigger::create(world);
    trigger->setContent(areaOf(object), static_cast<TriggerCommand>(object["Command"].asInt()),
                        object["Param1"].asInt(), object["Param2"].asInt(), object["Param3"].asInt(),
                        object["Param4"].asString());
    // The trigger's state comes from areaOf; fires in the collision code reads it to decide how
    // often the command may run.
    BattleState::enlist(BattleState::triggerVector, trigger);
}

void addSpawnZone(const Value& object) {
    const auto zone = BornZone::create(world);
    // The zone's id comes from areaOf and is what startFight compares with the bornZoneId of a
    // battle zone.
    zone->setContent(inactive(areaOf(object)), object["Amount"].asInt(), object["Enemy"].asString(),
                     object["Max Delay"].asFloat(), object["Min Delay"].asFloat(), object["Rate"].asString());
    BattleState::enlist(BattleState::bornZoneVector, zone);
}

void addChest(const Value& object) {
    MapContent content = figureOf(object);
    // Replaces whatever state the map gives, so a chest does not depend on that entry.
    content.state = toInt(ObjectState::Always);
    const auto chest = Chest::create(world);
    // Param1 counts drop kinds from 1 and DropKind from 0, so 1 in the map becomes 0 here.
    chest->setContent(content, {.chestKind = object["Command"].asInt(),
                                .dropKind = static_cast<DropKind>(object["Param1"].asInt() - 1),
                                .dropCount = object["Param2"].asInt(),
                                .cinema = object["Cinema"].asInt(),
                                .cinemaFrames = object["Frame"].asInt()});
    chest->loadRes("obj_common_treasurebox");
    BattleState::enlist(BattleState::chestVector, chest);
}

}  // namespace

// Enemies come before the battle zones that name them.
void createMapObjects(const TileMap& map, MyMap& grid) {
    for (const Value& object : map.objects("Object")) addPicture(object, grid);
    std::ranges::for_each(map.objects("Special Object"), addSpecialObject);
    std::ranges::for_each(map.objects("Animation Object"), addScenery);
    std::ranges::for_each(map.objects("MapPoint"), addExit);
    std::ranges::for_each(map.objects("Hero"), placeHero);
    for (const Value& object : map.objects("Collision")) addWall(object, grid);
    std::ranges::for_each(map.objects("Camera Collision"), addCameraLimit);
    std::ranges::for_each(map.objects("Enemies"), addEnemy);
    std::ranges::for_each(map.objects("Battle Zone"), addBattleZone);
    std::ranges::for_each(map.objects("Trigger"), addTrigger);
    // May follow the battle zones, because they refer to spawn zones by id and look them up only
    // when a fight starts.
    std::ranges::for_each(map.objects("Born Point"), addSpawnZone);
    std::ranges::for_each(map.objects("Treasurebox"), addChest);
}
