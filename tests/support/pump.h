// Waiting in a test: the event loop runs until a condition holds or the time is up, the event
// queue runs until it is empty, and the program's clock is held and moved on by the test.
#pragma once

#include <cstdint>
#include <functional>

namespace testsupport {

// True when `done` held within `limitMs` of the system's time; events keep running meanwhile, so
// the program under test goes on. A held program clock moves on only by the time the waits take.
bool PumpUntil(const std::function<bool()>& done, std::uint32_t limitMs = 2000);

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
