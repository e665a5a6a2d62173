#pragma once

#include "pilot/monkey/dice.h"
#include "pilot/screen_walk.h"

// Holds the remote and does not know what it is for. Chance alone would never leave the first room of a stage, so
// between its fits it lets the pilots take it to a screen, into a stage, or some way through a battle.
class Monkey {
public:
    Monkey(GameRun& game, Dice& dice) : game(game), dice(dice) {}

    // One fit or errand, of a few frames to a few minutes. Throws a Fault when a battle can no longer be finished.
    void act();

    int launches = 1;

private:
    void actInBattle();
    void actOnScreens();
    void relaunch();

    void mash(int frames);
    void touchKey();
    void holdOk();
    void fight(int frames);
    void finishBattle();
    void goSomewhere();

    GameRun& game;
    Dice& dice;
    ScreenWalk walk{game};
};
