// Waiting in a test: the event loop runs until a condition holds or the time is up, the event
// queue runs until it is empty, and the program's clock is held and moved on by the test.
#pragma once

#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/program.h"
#include "platform/wait_watch.h"

namespace testsupport {

// How long, by the system's time, a test waits for what only something else ends: ample on a
// machine loaded by a parallel build, and seconds rather than the run's time limit on a fault.
inline constexpr std::chrono::milliseconds kWaitLimit{10000};

// The tests' watch on the program's waits that only something else ends (a modal window, a held
// clock's move): past `limit`, the test fails naming what was waited for, and the wait ends.
pf::WaitWatch BoundedWaits(std::chrono::milliseconds limit = kWaitLimit);

// The same bound for a test's own wait that nothing else bounds (one that waits as long as the
// program asks): past `limit`, the test fails naming what it waited for, and the wait is woken.
class WaitLimit {
public:
    WaitLimit(std::string waitingFor, std::chrono::milliseconds limit = kWaitLimit);
    WaitLimit(const WaitLimit&) = delete;
    WaitLimit& operator=(const WaitLimit&) = delete;

    bool Passed() const { return passed_; }

private:
    QTimer timer_;
    bool passed_ = false;
};

// True when `done` held within `limitMs` of the system's time; events keep running meanwhile, so
// the program under test goes on. A held program clock moves on only by the time the waits take.
// Its waits are plain ones, called from `where`.
bool PumpUntil(const std::function<bool()>& done, std::uint32_t limitMs = 2000,
               const pf::CodePlace& where = pf::CodePlace::Current());

// As PumpUntil, with the waits of a loop that the handler which entered it never returns from, as
// play's loop does: what is handled inside them returns to the loop that waits for events.
bool PumpAsLoopUntil(const std::function<bool()>& done, std::uint32_t limitMs = 2000);

// A player before a pile of boxes, each a wait that runs events: the one on top is answered once
// it has been up a moment, as a player reads the box in front; far past any bound on how deep the
// handling runs, at once, so that a pile growing without end fails a test's checks rather than
// overflowing the stack.
class BoxReader {
public:
    // An event depth that no bound on the nesting lets the handling reach: a reader this deep
    // answers at once.
    static constexpr int kFarPastAnyBound = 300;

    // Runs the events of one box's wait until the player answers it.
    void Read();
    int Up() const { return up_; }
    int MostUp() const { return mostUp_; }
    // False when a box went unanswered for the tests' bound on waits.
    bool EveryBoxAnswered() const { return everyBoxAnswered_; }

private:
    int up_ = 0;
    int mostUp_ = 0;
    bool everyBoxAnswered_ = true;
};

// Runs events until none is left to run: whatever the program would do next without the outside
// or the clock, it has done. Waits for nothing. A program that never runs dry (work that gives
// itself more work at every pass) fails the test, naming the events still running.
void DrainEvents();

// Holds the program's clock for the life of the object; the test moves it on, and the timers
// tick on the way.
class HeldClock {
public:
    HeldClock();
    ~HeldClock();
    HeldClock(const HeldClock&) = delete;
    HeldClock& operator=(const HeldClock&) = delete;

    void Advance(std::uint32_t ms);
};

}  // namespace testsupport
