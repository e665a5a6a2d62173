#pragma once

#include <chrono>

#include "pilot/game_run.h"

// While this lives, every frame of a run is drawn and timed. They come at the game's own pace, in which pictures are
// decoded and requests answered between the frames.
class PacedFrames {
public:
    explicit PacedFrames(GameRun& game);
    ~PacedFrames() { game.afterFrame = nullptr; }
    PacedFrames(const PacedFrames&) = delete;
    PacedFrames& operator=(const PacedFrames&) = delete;

    // The longest frame since the last call, in milliseconds.
    double takeLongest();

private:
    using Clock = std::chrono::steady_clock;

    void finishFrame();

    GameRun& game;
    Clock::time_point frameStart = Clock::now();
    Clock::duration longest{};
};
