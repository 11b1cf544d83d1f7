// The whole program's part of the return to its start: the game's resources, play and tables on
// top of the platform layer's and the core's.
#pragma once

#include "core/starting_state.h"

// Adds every part of the program's state, in the order it goes back: what is drawn into the
// windows and the music they play first, then the windows by `windows`, then the rest.
void AddProgramState(StartingState& state, WindowsReturn windows);
