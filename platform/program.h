// The program as the run time saw it: its folder, its clock, the yield, and the end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace pf {

// The folder the program's files are addressed below (where the executable lies; tests set it).
const std::filesystem::path& ProgramFolder();
void SetProgramFolder(const std::filesystem::path& folder);

// A path given the program's way (backslashes, any letter case), relative to the program's folder,
// resolved to the file that exists there; parts that do not exist keep their spelling.
std::filesystem::path ResolvePath(std::string_view relative);

// Milliseconds since the program started, as a 32-bit tick count.
std::uint32_t TickCount();

// Milliseconds from `start` to `now`, right across a wrap of the 32-bit tick count.
constexpr std::uint32_t TicksBetween(std::uint32_t start, std::uint32_t now) { return now - start; }

// One pass of the event queue: pending window, timer and socket events run now, nested.
void DoEvents();

// Runs events, sleeping until the next one arrives or until `maxMs` have passed.
void WaitForEvents(std::uint32_t maxMs);

// Runs `body` as an event handler: an error it lets escape is logged to debug.txt and shown once,
// and the program goes on.
void RunEvent(const std::function<void()>& body);

// Runs `body` as an event handler once the current event has returned: for handlers that may run
// for the rest of the program, such as a click that leads into the game.
void PostEvent(std::function<void()> body);

// Runs `body`, passing over every error it raises.
void PassOverErrors(const std::function<void()>& body);

// Runs when the program ends, in the order registered, to flush and close what is open.
void AtProgramEnd(std::function<void()> action);

// Ends the program at once, from any depth of nested handlers: nothing after the call runs.
[[noreturn]] void EndProgram();

// True when another copy of the program runs from the same folder.
bool AnotherInstanceRunning();

std::string ComputerName();

}  // namespace pf
