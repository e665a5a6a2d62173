#pragma once

#include <functional>

#include "pilot/game_run.h"

// The saves of a new player to whom `change` has happened: it writes into the data model, which is then read out.
// Not for use while a game runs.
Profile profileWith(const std::function<void()>& change);
