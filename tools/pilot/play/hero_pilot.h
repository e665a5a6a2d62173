#pragma once

#include <random>

#include "pilot/play/errands.h"
#include "pilot/play/footwork.h"
#include "pilot/play/skill.h"

class GameRun;

struct FightingStyle {
    Skill skill = Skill::Fair;
    bool switchesWeapons = true;
    bool fetchesChests = true;
};

// Holds the remote while the hero is free to move on one map.
class HeroPilot {
public:
    HeroPilot(GameRun& game, const GameScene& scene, FightingStyle style, int seed);

    // Chooses a key and runs the game for as long as that choice stands.
    void act();
    void letGo() { steer(std::nullopt); }

private:
    void steer(Arrow next);
    void holdFor(int frames);
    bool roll(int percent) { return static_cast<int>(dice() % 100) < percent; }
    bool wantsRescue(const std::vector<Threat>& threats) const;
    bool wantsOtherWeapon() const;
    void walk(Errands::Urge urge);
    void fight(const std::vector<Threat>& threats, Errands::Urge urge);
    void standStill(Errands::Urge urge);
    void sidestepIfBlocked();

    GameRun& game;
    const GameScene& scene;
    FightingStyle style;
    std::minstd_rand dice;
    FloorPlan floor;
    Errands errands;

    Arrow arrow;
    int lastChoiceFrame = 0;
    int lastSwitchFrame = 0;
    int standOffSince = 0;
    int framesBlocked = 0;
};
