#pragma once

#include <memory>

#include "world/geometry.h"

class MyMap;

// Moves the world layer under the screen. The camera follows the hero while he walks, pans to a battle zone that has
// just been activated, and stays inside the map, the camera limits and the zone that holds the hero. Its offset and
// speed are `BattleState::mapX`, `mapSpeedX` and their y twins; the view moves against them.
class BattleCamera {
public:
    static constexpr float sceneAdjustMoveSpeed = 20;  // pixels a frame, in a pan

    explicit BattleCamera(MyMap& grid) : grid(grid) {}

    // Sets this frame's speed for a hero who walks that fast along each axis.
    void follow(float heroSpeed);
    // Sets the speed toward a zone; `updateMapMove` ends the pan stage when the view has arrived.
    void startPan(const engine::Rect& zone);
    // One frame. It also stops the hero's step at the edges of the zone that holds him.
    void updateMapMove(float dt);
    // Jolts the world layer for a few frames while `isShake` is set.
    void updateShake();

    // Jumps there.
    void setPhysicsLayerPos(engine::Vec2 offset);
    // Shows the still pictures around where the world layer now is.
    void showScenery();

    static engine::Vec2 offset();
    // Changes the offset alone; the layer follows with the next move.
    static void setOffset(engine::Vec2 offset);

private:
    static constexpr int kShakeFrames = 4;

    void slowPan();

    MyMap& grid;
    engine::Rect panZone;
    int shakeFramesLeft = kShakeFrames;
};
