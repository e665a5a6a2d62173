#pragma once

#include <json/value.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/geometry.h"

// The game has done what it never may.
struct Fault : std::logic_error {
    using logic_error::logic_error;
};

// Looks at the game after every frame: it notes how far the monkey has come, and throws a Fault when a rule is broken
// or the game has taken no key for a minute.
class Watch {
public:
    void checkFrame();
    // The class of the screen or overlay in view, or of what covers it.
    const std::string& screenName() const { return screen; }
    void report(Json::Value& figures) const;

private:
    void noteScreen();
    void noteBattle();
    bool takesKeys();
    bool battleTakesKeys();

    std::string screen;
    std::string map;
    int framesWithoutKeys = 0;
    engine::Vec2 lastHeroPlace;
    bool wasInDialog = false;
    bool wasUsingItem = false;
    std::string lastBattleState;

    std::set<std::string> screens;
    std::set<std::string> maps;
    std::set<int> partners;                   // that have fought
    std::set<int> rescueItems;                // that have been called in
    std::map<std::string, int> timesEntered;  // by state of a battle
};
