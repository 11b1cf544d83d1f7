// The watch on the last window on the screen.
#include "frontend/last_window.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "platform/form.h"
#include "platform/program.h"

namespace {

// While the handling that hid the window still runs (inside a yield of its own, or a box it
// shows), the judgement is put off by this much at a time, so a long wait does not spin.
constexpr int kPutOffMs = 50;

bool AnyWindowShown() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) return true;
    return false;
}

}  // namespace

LastWindowWatch::LastWindowWatch(std::function<void()> end) : end_(std::move(end)) {
    judge_.setSingleShot(true);
    QObject::connect(&judge_, &QTimer::timeout, this, [this] { Judge(); });
    QCoreApplication::instance()->installEventFilter(this);
}

LastWindowWatch::~LastWindowWatch() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool LastWindowWatch::eventFilter(QObject* target, QEvent* event) {
    if (event->type() == QEvent::Close && dynamic_cast<pf::Form*>(target)) {
        // The player closed a window: looked at once the close has been handled.
        pf::PostEvent([watch = QPointer<LastWindowWatch>(this)] {
            if (watch) watch->EndWhenNoneShown();
        });
    } else if (event->type() == QEvent::Hide && dynamic_cast<pf::Form*>(target)) {
        // The program's windows only: a box or a menu hides inside a wait of its own, and its
        // caller may yield before it shows the next window, at a level below the hide's.
        // Code that no event started counts as the level of the first event.
        const int level = std::max(pf::EventDepth(), 1);
        hiddenAt_ = hiddenAt_ == 0 ? level : std::min(hiddenAt_, level);
        judge_.start(0);
    }
    return false;
}

void LastWindowWatch::Judge() {
    if (hiddenAt_ == 0) return;
    if (AnyWindowShown()) {
        hiddenAt_ = 0;
        return;
    }
    // The timer's own event is no level of the program's handling: the depth is the loop's.
    if (pf::EventDepth() >= hiddenAt_) {
        judge_.start(kPutOffMs);
        return;
    }
    hiddenAt_ = 0;
    pf::RunEvent([this] { EndWhenNoneShown(); });
}

void LastWindowWatch::EndWhenNoneShown() {
    if (AnyWindowShown()) return;
    // The end is once: the hides that led to it are judged with it.
    hiddenAt_ = 0;
    judge_.stop();
    end_();
}
