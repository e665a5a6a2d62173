/*
 * Sets up the passive objects of a map: pictures, walls, camera limits, exits and triggers. Each
 * is created for a layer without being put on it, then setContent() stores its values and adds a
 * debug outline. Attaching happens separately, through the screen tests or from outside.
 */
#include "world/map_fixtures.h"

#include "engine/scene/sprite.h"

using namespace engine;

std::shared_ptr<StaticMapObject> StaticMapObject::create(const std::shared_ptr<Node>& layer) {
    return std::make_shared<StaticMapObject>(layer);
}

void StaticMapObject::setContent(const MapContent& content, const std::string& flipping) {
    storeContent(content);
    // Must be set before loadRes(), which reads it when it makes the sprite. Any text but "X"
    // means no mirroring.
    isFlipped = flipping == "X";
    createDrawRect("StaticMapObject", {});
}

void StaticMapObject::loadRes(const std::string& name) {
    add(Sprite::create("gameScene/map/" + name + ".png"), {.z = 1, .anchor = BottomLeft})->setFlippedX(isFlipped);
}

Rect MapArea::getRect() const {
    // Only the size comes from logicRect; the origin is the node's present position, so moving the
    // node moves the area without storing anything again.
    return logicRect.movedTo(position());
}

std::shared_ptr<Collision> Collision::create(const std::shared_ptr<Node>& layer) {
    auto wall = std::make_shared<Collision>(layer);
    // Contacts recognise a wall by this node name.
    wall->setName(std::string(ContactNodeName::Wall));
    return wall;
}

void Collision::setContent(const MapContent& content) {
    storeContent(content);
    createDrawRect("Collision", {});
}

std::shared_ptr<CameraCollision> CameraCollision::create(const std::shared_ptr<Node>& layer) {
    return std::make_shared<CameraCollision>(layer);
}

void CameraCollision::setContent(const MapContent& content) {
    storeContent(content);
    // The outline is built from logicRect and the content size, so storeContent() has to come
    // first.
    createDrawRect("CameraCollision", {{150, 150, 150}, colors::Grey, colors::Grey});
}

void CameraCollision::updatePosition() {
    // The limit has to be there before the view reaches it.
    constexpr float kMargin = 200;
    // The limit is attached while it lies within 200 pixels of the screen on either axis, and
    // detached beyond that.
    setAttached(isInView(kMargin));
}

std::shared_ptr<MapPoint> MapPoint::create(const std::shared_ptr<Node>& layer) {
    return std::make_shared<MapPoint>(layer);
}

void MapPoint::setContent(const MapContent& content, const std::string& nextMapName) {
    storeContent(content);
    nextMap = nextMapName;
    createDrawRect("MapPoint", {{180, 180, 180}, colors::Grey, colors::Blue});
}

std::shared_ptr<Trigger> Trigger::create(const std::shared_ptr<Node>& layer) {
    return std::make_shared<Trigger>(layer);
}

void Trigger::setContent(const MapContent& content, TriggerCommand what, int p1, int p2, int p3,
                         const std::string& text) {
    // Unlike a MapArea, a trigger keeps the rectangle stored here, even if its node is moved
    // later.
    storeContent(content);
    command = what;
    param1 = p1;
    param2 = p2;
    param3 = p3;
    param4 = text;
    createDrawRect("Trigger", {colors::Green, colors::Green, colors::Green});
}
