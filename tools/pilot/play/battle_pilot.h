#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "pilot/play/hero_pilot.h"

enum class Outcome { Won, Lost, Left, Stuck };

const char* nameOf(Outcome outcome);

struct BattleOrders {
    FightingStyle style{};
    int seed = 1;
    // Asked on a free map, with the frames so far: whether to leave it through the pause menu.
    std::function<bool(int frames)> hasHadEnough{};
    // A story battle that still gets somewhere after a quarter of an hour, say against a conjurer who summons without
    // end, is left the same way; otherwise it counts as stuck.
    bool givesUpAnEndlessStory = false;
    // Pictures go to this path with a number added; with none, nothing is drawn.
    std::filesystem::path pictures{};
    int secondsBetweenPictures = 4;
    // Called while the result waits for OK.
    std::function<void()> atResult{};
};

struct BattleRecord {
    Outcome outcome = Outcome::Stuck;
    int frames = 0;  // with loading, cut-scenes and reading
    int level = 0;   // the hero's, at the start
    int kills = 0;
    int biscuits = 0;
    int damageTaken = 0;
    int lowestHpPercent = 100;
    int rescueItemsUsed = 0;
    std::string standstill;  // when stuck: who stood where
};

// Plays the battle that is in view, through all its maps: it reads what the story shows at a person's pace, lets a
// `HeroPilot` walk and fight, and confirms the result. Unless it is stuck, it ends on a screen outside the battle.
class BattlePilot {
public:
    BattlePilot(GameRun& game, BattleOrders orders);

    BattleRecord play();

private:
    int frames() const;
    void playOn(const GameScene& scene);
    void readAndConfirm(int seconds);
    void takeNotes(const GameScene& scene);
    bool hasHadEnough() const;
    bool isEndless() const;
    bool isStuck() const;
    void takePicture();
    Outcome confirmResult();
    Outcome leaveByPauseMenu();
    void awaitNextScreen();

    GameRun& game;
    BattleOrders orders;
    BattleRecord record;
    int firstFrame;
    std::optional<HeroPilot> hero;

    // Changes whenever the battle gets anywhere.
    long progress = 0;
    int lastProgressFrame = 0;
    int lastPictureFrame = 0;
    int pictureCount = 0;
    int lastHp = 0;
    bool wasUsingItem = false;
};
