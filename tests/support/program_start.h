// The program's start, which every test begins from, so that a test binary passes run whole, in
// any order, as well as one test per process.
#pragma once

#include <QObject>
#include <filesystem>

namespace testsupport {

// Puts the program back as it starts, by its own means where it has them: every window is
// discarded (without its unload handler, which for the game window ends the program), the
// surfaces released, the play data reset, the game's tables and settings in memory returned to
// their values at the start of the process, the stand-ins and responders of the platform layer
// taken back, and a fresh, empty program folder made (the last test's one is removed).
void ReturnProgramToStart();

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
