// The timer control: an interval and an enabled flag; its tick runs as an event handler.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace pf {

class Timer : public QObject {
public:
    explicit Timer(QObject* owner, const char* name, int intervalMs = 0, bool enabled = false);

    void SetInterval(int ms);
    int Interval() const { return interval_; }
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    std::function<void()> Tick;

private:
    void Apply();
    QTimer timer_;
    int interval_;
    bool enabled_;
};

}  // namespace pf
