// The timer control over QTimer.
#include "platform/timer.h"

#include <QPointer>
#include <algorithm>
#include <vector>

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/held_timers.h"
#include "platform/program.h"

namespace pf {

namespace {

// What a timer needs while the clock is held, beside it rather than in it, for every timer alive
// in the order made (ties in time go to the timer made first).
struct HeldTimer {
    QObject* object;
    Timer* timer;
    bool running = false;
    std::int64_t due = 0;
    bool ticking = false;
};

std::vector<HeldTimer>& HeldTimers() {
    static std::vector<HeldTimer> timers;
    return timers;
}

HeldTimer* HeldStateOf(const QObject* timer) {
    for (HeldTimer& held : HeldTimers())
        if (held.object == timer) return &held;
    return nullptr;
}

HeldTimer* FirstDueTimer(std::int64_t limit) {
    HeldTimer* first = nullptr;
    for (HeldTimer& held : HeldTimers()) {
        if (!held.running || held.ticking || held.due > limit) continue;
        if (!first || held.due < first->due) first = &held;
    }
    return first;
}

}  // namespace

namespace heldtimers {

std::optional<std::int64_t> FirstDue(std::int64_t limit) {
    if (const HeldTimer* held = FirstDueTimer(limit)) return held->due;
    return std::nullopt;
}

void RunFirstDue(std::int64_t limit) {
    HeldTimer* held = FirstDueTimer(limit);
    if (!held) return;
    // As the system's timers do, a tick that comes late does not bring the missed ones after it.
    held->due += held->timer->Interval();
    if (held->due < ClockMs()) held->due = ClockMs() + held->timer->Interval();
    if (!held->timer->Tick) return;
    Form* form = FormOf(held->timer);
    if (form && form->Unloaded()) return;
    QPointer<Timer> timer(held->timer);
    held->ticking = true;
    // The tick may make or end timers: find this one's entry afresh afterwards.
    RunHandler(held->timer, held->timer->Tick);
    if (HeldTimer* after = timer ? HeldStateOf(timer.data()) : nullptr) after->ticking = false;
}

void FollowClock() {
    std::vector<QPointer<Timer>> timers;
    for (const HeldTimer& held : HeldTimers()) timers.emplace_back(held.timer);
    for (const QPointer<Timer>& timer : timers)
        if (timer) timer->SetEnabled(timer->Enabled());
}

}  // namespace heldtimers

Timer::Timer(QObject* owner, const char* name, int intervalMs, bool enabled)
    : QObject(owner), interval_(intervalMs), enabled_(enabled) {
    setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        // An unloaded window's timers stop, even while a handler of the window still runs.
        Form* form = FormOf(this);
        if (Tick && !(form && form->Unloaded())) RunHandler(this, Tick);
    });
    HeldTimers().push_back({this, this});
    QObject::connect(this, &QObject::destroyed, [](QObject* gone) {
        std::erase_if(HeldTimers(), [gone](const HeldTimer& held) { return held.object == gone; });
    });
    Apply();
}

void Timer::SetInterval(int ms) {
    interval_ = ms;
    Apply();
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Apply();
}

// As the run time's timer, an interval of 0 stops it whatever the enabled flag says. Setting
// either starts the count of the interval afresh.
void Timer::Apply() {
    const bool runs = enabled_ && interval_ > 0;
    HeldTimer* held = HeldStateOf(this);
    if (held) held->running = runs && ClockHeld();
    if (ClockHeld()) {
        timer_.stop();
        if (held) held->due = ClockMs() + interval_;
    } else if (runs) {
        timer_.start(interval_);
    } else {
        timer_.stop();
    }
}

}  // namespace pf
