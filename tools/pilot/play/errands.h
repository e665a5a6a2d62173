#pragma once

#include <map>
#include <memory>
#include <vector>

#include "pilot/play/floor_plan.h"

class GameScene;
class MapObject;

// Whether a fence is up.
bool isFencedIn();

// Decides where the hero should go next on one map: to a shot at an enemy, to drops, chests and bins, and after the
// guide arrow. On a free map, which has no arrow, he goes for every chest and then stays with its last swarm.
class Errands {
public:
    // How much a pixel of the way is worth against the danger on it.
    // He is desperate when he has long hit nothing in a fight.
    enum class Urge { None, Mild, Strong, Desperate };

    Errands(const GameScene& scene, FloorPlan& floor, bool fetchesChests)
        : scene(scene), floor(floor), fetchesChests(fetchesChests) {}

    // Routes the floor to the errand. `frames` have passed since the last call.
    Urge choose(int frames);

private:
    using Object = std::shared_ptr<MapObject>;

    bool routeTo(const Goal& goal);
    bool routeToShoot(const MapObject& target);
    bool hasShot() const;
    bool seekShot();
    bool collectDrop(std::size_t fewestCoins);
    bool fetchChest();
    bool breakBin();
    bool followArrow();
    bool returnToSwarm();

    // Routes to the nearest of the candidates that is no longer a walk than `farthest`. Without a reach it is to be
    // shot. One that takes too long is given up for good.
    bool pursue(std::vector<Object> candidates, std::optional<float> reach, float farthest);

    const GameScene& scene;
    FloorPlan& floor;
    bool fetchesChests;
    std::weak_ptr<MapObject> pursued;
    // Only ever looked up, so its order by address decides nothing.
    std::map<std::weak_ptr<MapObject>, int, std::owner_less<>> framesSpentOn;
    int framesSinceChoice = 0;
    int lastHitPoints = 0;
    int framesWithoutHit = 0;
};
