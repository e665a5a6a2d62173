#pragma once

#include <optional>
#include <vector>

#include "world/enemy_kind.h"
#include "world/map_object.h"

class Enemy;

// A rectangle in which enemies of weighted random kinds appear while it is active and on screen. When it has made
// its last one and none of them lives, it clears its battle zone.
class BornZone : public MapObject {
public:
    static constexpr int kEndless = -1;

    using MapObject::MapObject;
    static std::shared_ptr<BornZone> create(const std::shared_ptr<engine::Node>& layer);

    // `kinds` (counted from 1) and `weights` are comma lists. The delays are cut to whole seconds.
    void setContent(const MapContent& content, int amount, const std::string& kinds, float maxSeconds, float minSeconds,
                    const std::string& weights);
    void updatePosition() { cullToScreen(); }
    void update(float dt) override;

    // Enemies still to come, or `kEndless`.
    int spawnCount = 0;

private:
    static constexpr int kCooldownFrames = 15;

    bool isSpawnDue();
    void spawn();
    std::optional<EnemyKind> drawKind() const;
    // The place last drawn, and whether it is free and in sight.
    std::pair<engine::Vec2, bool> place(Enemy& enemy) const;
    void clearWhenBeaten();

    std::vector<int> enemyKinds;
    std::vector<int> kindWeights;
    int maxDelay = 0;
    int minDelay = 0;
    int waitFrames = 0;
    int delayFrames = 0;
    int cooldown = kCooldownFrames;
};
