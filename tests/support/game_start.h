// The game's part of returning the program to its start between tests.
#pragma once

namespace testsupport {

// Discards every window (without its unload handler, which for the game window ends the
// program), releases the surfaces, resets the play data and keeps the game's tables to be put
// back with the core's.
void ReturnGameToStart();

}  // namespace testsupport
