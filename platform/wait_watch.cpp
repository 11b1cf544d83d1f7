// The watch on the waits that only something else ends.
#include "platform/wait_watch.h"

#include <utility>

namespace pf {

namespace {

WaitWatch& Watch() {
    static WaitWatch watch;
    return watch;
}

}  // namespace

WaitWatch SetWaitWatch(WaitWatch watch) {
    return std::exchange(Watch(), std::move(watch));
}

bool WaitGoesOn(const std::string& waitingFor, std::chrono::steady_clock::time_point began) {
    if (!Watch()) return true;
    return Watch()(waitingFor, std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - began));
}

}  // namespace pf
