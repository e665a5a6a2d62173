#pragma once

// Puts the player's progress and the flags of a run back to what they are in a new process, so that one process can
// launch the game several times. A static that a screen does not set up for itself belongs in here.
void restoreLoadTimeState();
