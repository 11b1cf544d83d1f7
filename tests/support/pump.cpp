// Waiting in a test.
#include "support/pump.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaEnum>
#include <algorithm>
#include <chrono>
#include <set>
#include <string>

#include "platform/clock.h"
#include "platform/program.h"

namespace testsupport {

namespace {

// Runs the program's events while a test waits, and puts a bound on waits that might not end.
// PumpUntil and PumpAsLoopUntil share PumpWith and differ only in how they wait between looks at
// the condition; DrainEvents instead runs passes until one finds nothing to do. BoundedWaits,
// WaitLimit and BoxReader turn a wait that lasts too long into a test failure naming what was
// waited for. Time limits here use the system's time, so a HeldClock does not stretch them.
template <typename Wait>
bool PumpWith(Wait wait, const std::function<bool()>& done, std::uint32_t limitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // limit of 0, and one met during the last wait still counts.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        wait(20);
    }
    return true;
}

}  // namespace

bool PumpUntil(const std::function<bool()>& done, std::uint32_t limitMs,
               const pf::CodePlace& where) {
    return PumpWith([&where](std::uint32_t ms) { pf::WaitForEvents(ms, where); }, done, limitMs);
}

bool PumpAsLoopUntil(const std::function<bool()>& done, std::uint32_t limitMs) {
    return PumpWith(pf::WaitForEventsAsLoop, done, limitMs);
}

namespace {

// Notes each kind of event delivered, and to what, while it is installed on the application.
class EventRecorder : public QObject {
public:
    std::set<std::string> seen;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // valueToKey gives null for a type the enum has no name for; its number is noted instead.
        const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
        std::string name = receiver->objectName().toStdString();
        seen.insert(std::string(type ? type : std::to_string(event->type()).c_str()) + " to " +
                    receiver->metaObject()->className() + (name.empty() ? "" : " " + name));
        // False lets the event go on to its receiver, so recording does not change what runs.
        return false;
    }
};

// One pass: true when it ran something.
bool DrainPass(QAbstractEventDispatcher& dispatcher) {
    QCoreApplication::sendPostedEvents();
    // Without WaitForMoreEvents this returns at once when nothing is due, which is how DrainEvents
    // learns that the queue is dry.
    return dispatcher.processEvents(QEventLoop::AllEvents);
}

}  // namespace

void DrainEvents() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return;
    // Bounded, so a program that keeps posting work to itself fails its test rather than hangs.
    constexpr int kPasses = 1000;
    for (int pass = 0; pass < kPasses; ++pass)
        if (!DrainPass(*dispatcher)) return;
    // Whatever still runs is named: a few more passes with every event noted.
    EventRecorder recorder;
    QCoreApplication::instance()->installEventFilter(&recorder);
    bool dry = false;
    // Running dry within these ten passes only ends the recording early; the failure below is
    // reported all the same.
    for (int pass = 0; pass < 10 && !dry; ++pass) dry = !DrainPass(*dispatcher);
    QCoreApplication::instance()->removeEventFilter(&recorder);
    std::string pending;
    for (const std::string& event : recorder.seen) pending += "\n  " + event;
    ADD_FAILURE() << "the events never ran dry in " << kPasses
                  << " passes: the program keeps giving itself work (a timer that falls due at "
                     "every pass, an event that posts another); still running:"
                  << (pending.empty() ? std::string("\n  (nothing Qt delivers to an object)")
                                      : pending);
}

pf::WaitWatch BoundedWaits(std::chrono::milliseconds limit) {
    // The limit is captured by value because the watch is called after this function has returned.
    // A wait of exactly the limit may go on; one millisecond more fails the test, and false is
    // returned.
    return [limit](const std::string& waitingFor, std::chrono::milliseconds waited) {
        if (waited <= limit) return true;
        ADD_FAILURE() << "waited " << waited.count() << " ms of the system's time for "
                      << waitingFor << ", beyond the tests' bound of " << limit.count()
                      << " ms: the wait was ended there";
        return false;
    };
}

WaitLimit::WaitLimit(std::string waitingFor, std::chrono::milliseconds limit) {
    // The system's timer, never the held clock's: the bound holds whatever the test does with it.
    timer_.setSingleShot(true);
    // The timer is a member, so this connection ends with the object and the captured pointer
    // cannot outlive it. The handler needs running events to be called.
    QObject::connect(&timer_, &QTimer::timeout, [this, waitingFor = std::move(waitingFor), limit] {
        passed_ = true;
        ADD_FAILURE() << "waited " << limit.count() << " ms of the system's time for " << waitingFor
                      << ": woken there";
    });
    timer_.start(limit);
}

HeldClock::HeldClock() {
    pf::HoldClock();
}

HeldClock::~HeldClock() {
    // Releasing in the destructor frees the clock even when a failed assertion leaves the test
    // early.
    pf::ReleaseClock();
}

void HeldClock::Advance(std::uint32_t ms) {
    pf::AdvanceClock(ms);
}

void BoxReader::Read() {
    // Pumping below can open another box, which calls Read again inside this call. With box 2 open
    // up_ is 2, so box 1 has to wait until the inner call returns and brings up_ back to 1.
    const int mine = ++up_;
    mostUp_ = std::max(mostUp_, up_);
    const auto shown = std::chrono::steady_clock::now();
    const bool answered = PumpUntil(
        [&] {
            // A box is answered after 5 ms, and only while it is on top, which leaves time for
            // another to open over it. Past the event depth bound the wait ends at once, so that a
            // growing pile can unwind.
            return (up_ == mine &&
                    std::chrono::steady_clock::now() - shown >= std::chrono::milliseconds(5)) ||
                   pf::EventDepth() > kFarPastAnyBound;
        },
        static_cast<std::uint32_t>(kWaitLimit.count()));
    if (!answered) {
        ADD_FAILURE() << "box " << mine << " of the pile was never on top long enough to be "
                      << "answered within " << kWaitLimit.count() << " ms";
        everyBoxAnswered_ = false;
    }
    --up_;
}

}  // namespace testsupport
