#pragma once

#include <vector>

#include "engine/scene/sprite.h"
#include "world/map_fixtures.h"

class Enemy;

// A fenced fight. It is cleared by the death of its last key enemy, or by its spawn zone running dry.
class BattleZone : public MapArea {
public:
    using MapArea::MapArea;
    static std::shared_ptr<BattleZone> create(const std::shared_ptr<engine::Node>& layer);

    // Lays the fence, still transparent.
    void setContent(const MapContent& content, int spawnZoneId, int cutscene, int cutsceneFrames);
    void updatePosition() { cullToScreen(); }
    // The first update marks the key enemies of every zone.
    void update(float dt) override;

    // The fence fades in, tile after tile.
    void raiseFence();
    // Ends the fight: the zone goes inactive, its fence fades out and the battle starts its countdown.
    void clear();

    int bornZoneId = 0;
    int cinema = 0;
    int cinemaFrames = 0;
    std::vector<std::shared_ptr<engine::Sprite>> fenceSprites;
    std::vector<std::weak_ptr<Enemy>> keyEnemies;
    bool hasKeyEnemies = false;

private:
    void layFence();
    void fadeFence(bool in);

    bool hasMarkedKeyEnemies = false;
};
