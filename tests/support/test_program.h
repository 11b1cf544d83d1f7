// The start every test program shares, with or without the game.
#pragma once

namespace testsupport {

// Sets the offscreen platform and the silent audio driver unless told otherwise, makes the
// application object, runs `startUp` (what the program's start-up does before any test, where the
// program has a game), then every test, each from the program's start and under the box check.
int RunTestProgram(int argc, char** argv, void (*startUp)());

}  // namespace testsupport
