// The program's clock, which the tick count and the timers read, held and moved on by tests.
#pragma once

#include <cstdint>

namespace pf {

// The clock runs with the system's time unless a test holds it. Held, it stands still but while
// the program waits for events (it moves on by the time the wait took) and when the test moves it
// on; the timers then tick by it, not by the system. Released, it runs on with the system's time
// from where it stood, never back.
void HoldClock();
void ReleaseClock();
bool ClockHeld();

// Moves a held clock on by `ms`, running on the way every timer tick that falls due, in the order
// of their times, each with the clock standing at its time; events posted by a tick run after it.
void AdvanceClock(std::uint32_t ms);

// The tick count, wide: it never wraps.
std::int64_t ClockMs();

}  // namespace pf
