#pragma once

#include "engine/scene/sprite.h"
#include "world/map_object.h"

// A crumb knocked off an enemy. It bounces away three times, shrinking and fading, and removes itself.
class EnemyHurtEffect : public MapObject {
public:
    using MapObject::MapObject;

    // Throws three to seven crumbs, unless the air is full of them.
    static void scatter(const std::shared_ptr<engine::Node>& layer, engine::Vec2 from);
    // One of the two crumb pictures, at random.
    static std::shared_ptr<engine::Sprite> createCrumb();

private:
    // Crumbs of one picture lie at one depth, so that they are drawn in one batch.
    int depth() const override { return groundDepth() + pictureIndex; }
    void launch(engine::Vec2 from);
    void vanish();

    int pictureIndex = 0;
};
