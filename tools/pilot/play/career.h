#pragma once

#include <json/value.h>

#include "pilot/commands.h"
#include "pilot/play/battle_pilot.h"
#include "pilot/play/shopper.h"

// Stages are numbered as on the command line: the story from 1, then the free maps.
constexpr int FIRST_FREE_MAP = STORY_STAGE_COUNT + 1;
constexpr int LAST_FREE_MAP = STORY_STAGE_COUNT + FREE_STAGE_COUNT;

// One account in the pilot's hands: the running game, and a log of its battles.
class Career {
public:
    // Without saves he is a new player, whom the intro leads into the first stage.
    Career(const PilotOptions& options, const Profile& saves);

    // From wherever the game is to the screen after the battle.
    BattleRecord play(int stage);
    void shop() { purchases += shopper.makeRounds(); }
    // The MD5 of everything that the server holds.
    std::string digest() const;

    GameRun game;
    ScreenWalk walk{game};
    Shopper shopper{walk};
    // Free maps are left after two minutes, unless this says otherwise.
    BattleOrders orders;
    // An object for each battle: its stage, its figures and the gear that it was begun with.
    Json::Value log{Json::arrayValue};

private:
    std::filesystem::path pictureFolder;
    bool isInIntro;
    int purchases = 0;  // since the last battle
};
