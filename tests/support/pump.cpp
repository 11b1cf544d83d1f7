// Waiting in a test.
#include "support/pump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <chrono>

#include "platform/clock.h"
#include "platform/program.h"

namespace testsupport {

bool PumpUntil(const std::function<bool()>& done, std::uint32_t limitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        pf::WaitForEvents(20);
    }
    return true;
}

void DrainEvents() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return;
    // Bounded, so a program that keeps posting work to itself fails its test rather than hangs.
    for (int pass = 0; pass < 1000; ++pass) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher->processEvents(QEventLoop::AllEvents)) return;
    }
}

HeldClock::HeldClock() {
    pf::HoldClock();
}

HeldClock::~HeldClock() {
    pf::ReleaseClock();
}

void HeldClock::Advance(std::uint32_t ms) {
    pf::AdvanceClock(ms);
}

}  // namespace testsupport
