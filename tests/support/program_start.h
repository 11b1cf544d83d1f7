// The program's start, which every test begins from, so that a test binary passes run whole, in
// any order, as well as one test per process.
#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>

namespace testsupport {

// Puts the program back as it starts, by its own means where it has them: first the game's part,
// where the test program has a game (its surfaces released, its play data reset); then every
// window discarded, without its unload handler (which for the game window ends the program), the
// link's socket closed, the tables and flags back to their values at the start of the process,
// the stand-ins and listeners of the platform layer taken back, the clock let go, and a fresh
// program folder made that holds a valid skin (the last test's one is removed).
void ReturnProgramToStart();

// The game's part of the return, named by the game's test programs before any test runs.
void SetGameReturn(void (*returnGame)());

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

// Puts `restore` among what every return to the start runs.
void AddRestorer(std::function<void()> restore);

// Keeps `global`'s value as it is now and puts it back at every return to the start.
template <typename T>
void KeepStartingValue(T& global) {
    auto start = std::make_shared<const T>(global);
    AddRestorer([&global, start] { global = *start; });
}

}  // namespace testsupport
