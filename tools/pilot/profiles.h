#pragma once

#include <functional>

#include "pilot/game_run.h"

// The saves of a new player to whom `change` has happened: it writes into the data model, which is then read out.
// Not for use while a game runs.
Profile profileWith(const std::function<void()>& change);

// Two such changes. A player in the middle of the story, with something to spend and something to claim; and one at its
// end, who has every weapon and partner.
void halfway();
void ownsEverything();
