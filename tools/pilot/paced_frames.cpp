/*
 * Hooks into a run so that after each frame the picture is drawn, its time taken and the rest of
 * the frame's time slept away.
 */
#include "pilot/paced_frames.h"

#include <thread>
#include <utility>

#include "engine/http/http.h"
#include "engine/scene/director.h"
#include "foundation/globe.h"

using engine::director;

PacedFrames::PacedFrames(GameRun& game) : game(game) {
    game.afterFrame = [this] { finishFrame(); };
}

double PacedFrames::takeLongest() {
    return std::chrono::duration<double, std::milli>(std::exchange(longest, {})).count();
}

void PacedFrames::finishFrame() {
    director().draw();
    director().finishDrawing();
    // Taken before the waiting, so that requests and sleep do not count.
    longest = std::max(longest, Clock::now() - frameStart);
    engine::http::waitUntilIdle();
    std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1 / Globe::currentFrame));
    frameStart = Clock::now();
}
