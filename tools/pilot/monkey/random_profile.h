#pragma once

#include "pilot/game_run.h"
#include "pilot/monkey/dice.h"

// The saves of a new player (none), of one in the middle of the story, of a rich one, or of one who has come to the
// last stages with hardly any strength.
Profile randomProfile(Dice& dice);
