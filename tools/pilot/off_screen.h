#pragma once

#include "engine/scene/director.h"

// Real GL that nobody sees, for as long as this lives; for commands that need the engine but not the game.
class OffScreen {
public:
    OffScreen() { engine::director().open({.mode = engine::DisplayMode::OffScreen}); }
    ~OffScreen() { engine::director().close(); }
    OffScreen(const OffScreen&) = delete;
    OffScreen& operator=(const OffScreen&) = delete;
};
