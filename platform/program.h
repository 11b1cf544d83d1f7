// The program as the run time saw it: its folder, its clock, the yield, and the end.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime.h"

namespace pf {

// The program's name, as the program gives it once at its start: the title of a message box that
// names none, and the names of the program's own files outside its folder.
const std::string& ProductName();
void SetProductName(std::string name);

// The folder the program's files are addressed below (where the executable lies; tests set it).
const std::filesystem::path& ProgramFolder();
void SetProgramFolder(const std::filesystem::path& folder);

// A path given the program's way (backslashes, any letter case), relative to the program's folder,
// resolved to the file that exists there; parts that do not exist keep their spelling.
std::filesystem::path ResolvePath(std::string_view relative);

// Milliseconds since the program started, as a 32-bit tick count.
std::uint32_t TickCount();

// Milliseconds from `start` to `now`, right across a wrap of the 32-bit tick count.
constexpr std::uint32_t TicksBetween(std::uint32_t start, std::uint32_t now) {
    return now - start;
}

// How deep the program's handling runs: every event that enters the program's code (a window's
// or a control's handler, a timer's tick, a socket's data arrival, a posted handler) counts one
// level, and so does every wait that runs events inside one (the yield, a modal wait, a box, a
// menu). 0 is the event loop itself, or code no event started (a test's own calls).
int EventDepth();

// One level of the program's handling for the life of the object.
class EventLevel {
public:
    // An event level: when the last level returns with it, the handling is back in the event
    // loop, and what waited for that (the unloaded windows) goes. A wait's level leaves that to
    // the code that waited, which runs on. A hold is a wait that only the player or the program
    // ends (a box, a menu, a modal window), not one that yields and goes on. A loop's level is a
    // wait that stands for the event loop for the rest of the run, as a loop entered from a
    // handler that never returns to it does: an event handled inside it returns to the loop that
    // waits for events.
    enum class Kind { Event, Wait, Hold, Loop };
    explicit EventLevel(Kind kind);
    ~EventLevel();
    EventLevel(const EventLevel&) = delete;
    EventLevel& operator=(const EventLevel&) = delete;

private:
    Kind kind_;
    // A hold's or a loop's level: the depth of the hold or the loop of its kind beneath it, which
    // stands again once it ends.
    int outer_ = 0;
    // A loop's level: the holds that stood beneath the loop beneath it.
    int outerHoldsBeneath_ = 0;
};

// How many holds run one inside another above the innermost loop's wait: each lasts until the
// player or the program ends it, however deep the handling beneath it already runs. Those begun
// beneath that loop cannot end while it runs, and are not counted.
int HoldingWaits();

// The depth of the innermost loop's wait that runs; 0, the event loop itself, while none does.
// What began beneath it cannot end while it runs.
int InnermostLoopDepth();

// Whether the handling stands at the loop that waits for events: the event loop with no handler
// running, or the innermost loop's wait with none running inside it.
bool AtEventLoop();

// Who hears that the handling has come back to the loop that waits for events: the handling of an
// event has returned to it, or a loop's wait has begun. It is told as a level ends, so it lets no
// exception out. Returns the listener it replaces.
using LoopListener = std::function<void()>;
LoopListener SetLoopListener(LoopListener listener);

// A place in the code, taken where the call is written. Built on the compilers' own builtins
// rather than the standard's source location, which the fuzz build's clang cannot compile with
// this standard library.
class CodePlace {
public:
    static constexpr CodePlace Current(const char* file = __builtin_FILE(),
                                       unsigned line = __builtin_LINE(),
                                       const char* function = __builtin_FUNCTION()) {
        return CodePlace(file, line, function);
    }
    constexpr const char* file_name() const { return file_; }
    constexpr unsigned line() const { return line_; }
    constexpr const char* function_name() const { return function_; }

private:
    constexpr CodePlace(const char* file, unsigned line, const char* function)
        : file_(file), line_(line), function_(function) {}
    const char* file_;
    unsigned line_;
    const char* function_;
};

// One pass of the event queue: pending window, timer and socket events run now, nested.
void DoEvents();

// Runs events, sleeping until the next one arrives or until `maxMs` have passed: one pass of a
// loop that waits. Called where `where` says, which a stuck wait's listener is told.
void WaitForEvents(std::uint32_t maxMs, const CodePlace& where = CodePlace::Current());

// A loop that waits for the server's bytes must be a hold or a loop's wait: a plain one entered
// while their reading waits at the bound of nesting waits for good, since nothing more is read
// until a handler beneath it returns. Who hears of a pass of such a wait (WaitForEvents begun
// there, other than a hold's own), with where it was called. The program sets none; the tests
// fail the test naming the place. Returns the listener it replaces.
using StuckWaitListener = std::function<void(const CodePlace& where)>;
StuckWaitListener SetStuckWaitListener(StuckWaitListener listener);

// The yield and the wait of a loop that the handler which entered it never returns from: they
// stand for the event loop, and the handling of an event that returns to them has returned to it.
void DoEventsAsLoop();
void WaitForEventsAsLoop(std::uint32_t maxMs);

// A C++ exception that is none of the run time's errors is a fault of this program: it is written
// to the error log (debug.txt) with where it was caught, told to the fault listener, and the
// program goes on. Never passed over without a trace.
void ReportFault(const std::exception& fault, const CodePlace& where);
// Who hears of each fault besides the error log, with the line written there; returns the listener
// it replaces. The tests install one that fails the running test.
using FaultListener = std::function<void(const std::string& line)>;
FaultListener SetFaultListener(FaultListener listener);

// The one way the program passes over errors: runs `body`; a run-time error it raises goes to
// `onError`, which reports it, passes over it or throws it on (`throw;`); any other exception is a
// fault, reported as above. Either way the caller goes on after `body`.
template <typename Body, typename OnError>
void GuardErrors(Body&& body, OnError&& onError, const CodePlace& where = CodePlace::Current()) {
    try {
        body();
    } catch (const rt::Error& error) {
        onError(error);
    } catch (const std::exception& fault) {
        ReportFault(fault, where);
    }
}

// Runs `body` as an event handler: an error it lets escape is logged to debug.txt and shown once,
// and the program goes on.
void RunEvent(const std::function<void()>& body);

// Runs `body` as an event handler once the current event has returned: for handlers that may run
// for the rest of the program, such as a click that leads into the game.
void PostEvent(std::function<void()> body);

// Runs `body`, passing over every run-time error it raises; a fault is reported.
void PassOverErrors(const std::function<void()>& body,
                    const CodePlace& where = CodePlace::Current());

// Runs when the program ends, in the order registered, to flush and close what is open.
void AtProgramEnd(std::function<void()> action);

// Ends the program at once, from any depth of nested handlers: nothing after the call runs.
[[noreturn]] void EndProgram();

// True when another copy of the program runs from the same folder.
bool AnotherInstanceRunning();

std::string ComputerName();

}  // namespace pf
