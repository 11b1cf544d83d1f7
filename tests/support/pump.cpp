// Waiting in a test.
#include "support/pump.h"

#include "platform/program.h"

namespace testsupport {

bool PumpUntil(const std::function<bool()>& done, std::uint32_t limitMs) {
    std::uint32_t start = pf::TickCount();
    while (!done()) {
        if (pf::TicksBetween(start, pf::TickCount()) > limitMs) return false;
        pf::WaitForEvents(20);
    }
    return true;
}

}  // namespace testsupport
