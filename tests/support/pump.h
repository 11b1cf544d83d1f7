// Waiting in a test: the event loop runs until a condition holds or the time is up.
#pragma once

#include <cstdint>
#include <functional>

namespace testsupport {

// True when `done` held within `limitMs`; events keep running meanwhile, so the program under
// test goes on.
bool PumpUntil(const std::function<bool()>& done, std::uint32_t limitMs = 2000);

}  // namespace testsupport
