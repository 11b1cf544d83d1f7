// What a test does inside a modal window, which runs while the window's wait holds the code that
// opened it: whatever the test's part does, it never leaves that wait with nothing to end it.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>
#include <exception>
#include <functional>
#include <utility>

#include "platform/form.h"
#include "support/program_start.h"

namespace testsupport {

// Runs what the person does in the window of that name, shown modal. Whatever `act` does, an
// assertion that fails and returns or an exception, the window does not stay open with nothing
// left to close it, holding the test in its wait for ever: left open, it fails the test and is
// closed.
inline void ActInModal(const char* name, const std::function<void()>& act) {
    try {
        act();
    } catch (const std::exception& fault) {
        ADD_FAILURE() << "what the test did in " << name << " threw: " << fault.what();
    } catch (...) {
        ADD_FAILURE() << "what the test did in " << name << " threw";
    }
    pf::Form* form = pf::FindLoadedForm(name);
    if (form && form->isVisible() && form->isModal()) {
        ADD_FAILURE() << name << " was still open after what the test did in it: closed";
        form->hide();
    }
}

// Watches, for the life of `life`, for the window of that name to show; then stops and acts in it.
inline void WatchFor(QObject& life, const char* name, std::function<void()> act) {
    auto* timer = new QTimer(&life);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, name, act = std::move(act)] {
        pf::Form* form = pf::FindLoadedForm(name);
        if (!form || !form->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        ActInModal(name, act);
    });
    timer->start();
}

// Runs `act` once the window of that name is shown. A modal window holds up the click that opens
// it, so what the person does inside it is set up before that click.
inline void WhenShown(const char* name, std::function<void()> act) {
    WatchFor(TestLife(), name, std::move(act));
}

// Runs `open`, which shows the window of that name modal, with `act` done inside it once shown;
// the test fails if the window never showed modal while `open` ran, and nothing waits on after it.
inline void InModal(const char* name, const std::function<void()>& open,
                    std::function<void()> act) {
    bool acted = false;
    {
        QObject watch;
        WatchFor(watch, name, [&acted, &act] {
            acted = true;
            act();
        });
        open();
    }
    EXPECT_TRUE(acted) << name << " never showed modal";
}

}  // namespace testsupport
