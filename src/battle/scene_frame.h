#pragma once

#include <string>
#include <string_view>
#include <vector>

// Whom the commands of one layer of a cut-scene file act on.
enum class CutsceneLayer { Unknown, Hero, Camera, Basic, Enemy, SpecialObject };

enum class CutsceneCommand {
    Unknown,
    SetPosition,  // x, y down from the map's top edge
    AddFlags,     // view 1 to 5, "flip_x" or "flip_y"
    RemoveFlags,  // the same
    SetAnim,      // view 1 to 5, animation name
    Blackout,
    Blackin,
    SendEvent,  // a trigger command and up to four parameters
};

// One command of a cut-scene. A file is a JSON array of layers such as
//   {"layer": "enemy(boss,12)", "frameNum": "40", "0": "setposition(64,128);", "5": "setanim(3,run);"}
// whose numbered members hold the commands of that frame, each ended by a semicolon.
struct SceneFrame {
    int frame = 0;
    CutsceneLayer layer = CutsceneLayer::Unknown;
    int objectId = 0;  // the map id of the enemy or special object
    CutsceneCommand command = CutsceneCommand::Unknown;
    std::vector<std::string> args;

    static SceneFrame create() { return {}; }
    void setContent(int frameNumber, std::string_view layerText, std::string_view commandName,
                    std::vector<std::string> arguments);

    // Every command of a file: layer by layer, frames ascending. A bad file is logged and has none.
    static std::vector<SceneFrame> createWithSceneFrameFile(const std::string& path);

    // A missing argument reads as the empty text, or as 0.
    std::string text(std::size_t index) const;
    int number(std::size_t index) const;

    bool hasSameActor(const SceneFrame& other) const { return layer == other.layer && objectId == other.objectId; }
};
