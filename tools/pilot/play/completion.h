#pragma once

class Career;

// After the story: watches videos and farms the free maps until the player has every weapon, partner, level, costume
// and achievement. Throws std::runtime_error when something cannot be had.
void earnEverything(Career& career);
