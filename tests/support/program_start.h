// The program's start, which every test begins from, so that a test binary passes run whole, in
// any order, as well as one test per process.
#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/starting_state.h"

namespace testsupport {

// Puts the program back as it starts, by the one return that the fuzz targets use too
// (StartingState): what is drawn into the windows let go, every window discarded without its
// unload handler (which for the game window ends the program), the link's socket closed, the
// tables and flags back to their values at the start of the process, the stand-ins and listeners
// of the platform layer taken back, the clock let go, every page fetch under way ended. Then what
// is the tests' own: what the last test left to run dropped (its single-shot timers, the calls it
// queued and everything it posted), a timer object it left running on an object that lasts
// failing the test and stopped, the link given back as the test program starts it (SetLinkReturn),
// every wait that only something else ends bounded (a modal window, a held clock's move), the
// screen a test sees, every web address the program falls back on led to a page server of the
// process on 127.0.0.1, a page from any host beyond the machine failing the test that asks for it
// (never fetched), and a fresh program folder that holds a valid skin (the last test's one is
// removed).
void ReturnProgramToStart();

// Fails the test for every timer object left running on an object that lasts from test to test
// (the application, the link's socket, the thread), naming it, and stops it. The return does it,
// and the end of every test, so that the test that left it fails, not the next.
void StopTimersLeftRunning();

// How the link is given back at every return, after a test's arrival handler and listener are
// taken off: to nothing unless the test program names its own way (the game's test programs give
// it to the game window and its dispatcher, as the program's start-up does).
void SetLinkReturn(void (*connect)());

// What the return covers: the platform layer's and the core's state unless the test program names
// the whole program's (AddProgramState) before any test runs.
void SetProgramState(void (*add)(StartingState& state, WindowsReturn windows));

// An object that lives as long as the current test: a timer or connection made with it as parent
// or context ends with the test, and never acts in the next one.
QObject& TestLife();

// The number of the test running in this process (1 for the first): an action that outlives its
// test (one run at the end of the program) can tell whether its test is still the one running.
int TestNumber();

// Removes the program folder ReturnProgramToStart made, after the test.
void RemoveStartFolder();

// A valid skin in the folder: [SETUP] GUI=1 and the skin's two pictures, so that the game window
// loads without the "invalid GUI" repair boxes.
void WriteValidSkin(const std::filesystem::path& folder);

}  // namespace testsupport
