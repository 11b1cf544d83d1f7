// The watch on the waits that only something else ends: none in the program, a bound in the tests.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace pf {

// A wait that only something else ends (a modal window's, a held clock's move to its time) asks
// the watch at each of its passes, with what it waits for and the system's time it has lasted:
// false ends the wait there. The program sets none, and its waits last as long as they must; the
// tests bound every one, so that a fault fails the test that meets it instead of holding it for
// ever. Returns the watch it replaces.
using WaitWatch =
    std::function<bool(const std::string& waitingFor, std::chrono::milliseconds waited)>;
WaitWatch SetWaitWatch(WaitWatch watch);

// Whether the wait for `waitingFor`, begun at `began`, goes on: always, with no watch.
bool WaitGoesOn(const std::string& waitingFor, std::chrono::steady_clock::time_point began);

}  // namespace pf
