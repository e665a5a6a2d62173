#pragma once

#include "world/map_object.h"
#include "world/trigger_command.h"

// The passive objects of a map. They do nothing themselves; the battle reads them.

// A picture. The bucket grid attaches and detaches it.
class StaticMapObject : public MapObject {
public:
    using MapObject::MapObject;
    static std::shared_ptr<StaticMapObject> create(const std::shared_ptr<engine::Node>& layer);

    // A flipping of "X" mirrors the picture.
    void setContent(const MapContent& content, const std::string& flipping);
    void loadRes(const std::string& name);

private:
    bool isFlipped = false;
};

// An invisible rectangle that goes wherever its node is put.
class MapArea : public MapObject {
public:
    using MapObject::MapObject;

    engine::Rect getRect() const final;
};

// A wall. Whatever moves asks the bucket grid for the walls around it.
class Collision final : public MapArea {
public:
    using MapArea::MapArea;
    static std::shared_ptr<Collision> create(const std::shared_ptr<engine::Node>& layer);

    void setContent(const MapContent& content);
};

// A rectangle that the camera does not scroll past.
class CameraCollision : public MapArea {
public:
    using MapArea::MapArea;
    static std::shared_ptr<CameraCollision> create(const std::shared_ptr<engine::Node>& layer);

    void setContent(const MapContent& content);
    void updatePosition();
};

// An exit to another map of the same chapter.
class MapPoint : public MapArea {
public:
    using MapArea::MapArea;
    static std::shared_ptr<MapPoint> create(const std::shared_ptr<engine::Node>& layer);

    void setContent(const MapContent& content, const std::string& nextMapName);
    void updatePosition() { cullToScreen(); }

    std::string nextMap;
};

// A rectangle that runs one command when the hero walks into it.
class Trigger : public MapObject {
public:
    using MapObject::MapObject;
    static std::shared_ptr<Trigger> create(const std::shared_ptr<engine::Node>& layer);

    void setContent(const MapContent& content, TriggerCommand what, int p1, int p2, int p3, const std::string& text);
    void updatePosition() { cullToScreen(); }

    TriggerCommand command{};
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
    std::string param4;
};
