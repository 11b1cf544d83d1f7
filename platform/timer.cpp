// The timer control over QTimer.
#include "platform/timer.h"

#include "platform/form.h"
#include "platform/program.h"

namespace pf {

Timer::Timer(QObject* owner, const char* name, int intervalMs, bool enabled)
    : QObject(owner), interval_(intervalMs), enabled_(enabled) {
    setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        // An unloaded window's timers stop, even while a handler of the window still runs.
        Form* form = FormOf(this);
        if (Tick && !(form && form->Unloaded())) RunHandler(this, Tick);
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

// As the run time's timer, an interval of 0 stops it whatever the enabled flag says.
void Timer::Apply() {
    if (enabled_ && interval_ > 0) {
        timer_.start(interval_);
    } else {
        timer_.stop();
    }
}

}  // namespace pf
