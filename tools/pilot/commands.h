#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "pilot/play/skill.h"

// What the command line gives to every command.
struct PilotOptions {
    int seed = 1;
    std::string profile{};  // a file of saves to start from
    std::string shots{};    // a folder for pictures; empty means no drawing
    std::string assets = TAMO_ASSETS;
    Skill skill = Skill::Fair;
};

// What a command found. Its figures become the last line of output.
struct Report {
    Json::Value figures{Json::objectValue};
    bool succeeded = true;
};

struct StageOptions {
    int number = 1;             // the story from 1 to 20, then the four free maps
    bool startingGear = false;  // nothing is upgraded first
};

// Plays one battle. Without a profile, the player has the level and the biscuits that the story would have given him by
// then, and spends them first.
Report playStage(const PilotOptions& options, const StageOptions& stage);

// Takes a new account through the story, with no reward video. With `everything` he then goes on, with videos,
// until he has all achievements and costumes.
Report playCampaign(const PilotOptions& options, bool everything = false);

// Presses random keys for at least so many frames. Every ten minutes of game time the next seed begins, with saves of
// its own. With a folder for pictures it draws some of the frames.
Report runMonkey(const PilotOptions& options, int frames);

struct SheetOptions {
    std::string file;  // a TMX map or a skeleton's JSON
    std::string out;
    float scale = 0;  // for a skeleton; 0 fits each frame to its cell
    std::string skin;
};

// Draws a map's tile layers at 1:1, or a skeleton's animations frame by frame.
Report drawSheet(const PilotOptions& options, const SheetOptions& sheet);

// Times moving translucent sprites over a full-screen picture, and the same quads drawn with bare GL calls.
Report benchSprites(int count);

// Visits every screen, page and overlay, or only some of the stops, and takes a picture of each. It brings its own
// saves.
Report tour(const PilotOptions& options, const std::vector<std::string>& only);
std::vector<std::string> tourStops();

// Times a crowded battle on a free map. Its logic time is all of a frame but the GL calls.
Report benchEnemies(const PilotOptions& options, int count);

// Times the launch to the title, and the longest frame of the loading of every screen and map. It has to be the first
// thing that the process does.
Report benchLoading(const PilotOptions& options);

// Plays story stages one after another, and compares the memory at the hub after the last with that after the first
// few.
constexpr int FEWEST_BENCH_BATTLES = 5;
Report benchBattles(const PilotOptions& options, int count);
