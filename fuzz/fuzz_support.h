// What every fuzz target shares: a program folder of its own and an application object, so the
// readers run exactly as in the program, and the return to the starting state after each input,
// so that a run of hours measures the program and not what earlier inputs left behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzzsupport {

// Creates the application object (offscreen) and a fresh program folder, once per process, and
// takes the program's state as it is then as the start every input returns to.
void Initialize(int* argc, char*** argv);

// Writes the input as a file below the program folder, replacing what was there.
void WriteInput(const std::filesystem::path& relative, const std::uint8_t* data, std::size_t size);

// Hides every window that is shown.
void HideWindows();

// Takes the windows that exist now, whether each is shown, what their text boxes and lists hold,
// and the files of the program folder, as the state every input starts from.
void MarkStartingWindows();

// After an input: the program's one return to its start, the one every test starts from, with
// the windows put back as MarkStartingWindows took them. It hides the windows the input showed
// (so they are not painted only to be hidden), lets pending and posted events run (deletions among
// them), unloads every window the input created, puts the starting windows back to shown or hidden
// as they were and their boxes and lists back to what they held, runs the deletions that unloading
// posted, and removes the files the input added to the program folder. The tables and flags go
// back to their values at Initialize.
void ReturnToStart();

}  // namespace fuzzsupport
