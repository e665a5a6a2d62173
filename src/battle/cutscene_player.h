#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/scene_frame.h"
#include "engine/scene/node.h"

class BattleCamera;

// Plays a cut-scene inside the battle map, one frame at a time: it moves the hero, the camera, enemies and special
// objects from waypoint to waypoint, turns and animates them, fades the screen and runs trigger commands.
class CutscenePlayer {
public:
    CutscenePlayer(BattleCamera& camera, std::shared_ptr<engine::Node> blackCover)
        : camera(camera), blackCover(std::move(blackCover)) {}

    // Starts the cut-scene of that number, in place of any that is playing. Its file does not decide its length.
    void initCG(int number, int frames);
    // Runs the commands of the next frame.
    void playFrame();
    bool hasEnded() const { return cgFrame >= maxCGFrame; }
    // Gives the hero's skeletons back to the rules of play.
    static void resetToLogic();

    int cgFrame = 0;
    int maxCGFrame = 0;

private:
    using Commands = std::vector<SceneFrame>;

    void run(const SceneFrame& command, const SceneFrame* nextWaypoint);
    void runBasic(const SceneFrame& command);
    void moveCamera(const SceneFrame& anchor, const SceneFrame* next);
    void fadeCover(int from, int to);

    BattleCamera& camera;
    std::shared_ptr<engine::Node> blackCover;
    // Shared, since a command may start another cut-scene while the list is being walked.
    std::shared_ptr<const Commands> sceneFrameVector = std::make_shared<Commands>();
};
