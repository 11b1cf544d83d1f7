// The start every test program shares, with or without the game.
#pragma once

namespace testsupport {

// Sets the offscreen platform and the silent audio driver unless told otherwise, makes the
// application object, answers message boxes until a test installs its own responder, runs
// `startUp` (what the program's start-up does before any test, where the program has a game),
// then every test.
int RunTestProgram(int argc, char** argv, void (*startUp)());

}  // namespace testsupport
