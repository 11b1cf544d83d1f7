// The watch on the last window on the screen.
#include "frontend/last_window.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

#include "platform/form.h"

LastWindowWatch::LastWindowWatch(std::function<void()> end) : end_(std::move(end)) {
    atNextLoop_.setSingleShot(true);
    QObject::connect(&atNextLoop_, &QTimer::timeout, this, [this] {
        // It fires in whatever loop runs events next, which may be a wait inside a handler.
        if (pf::AtEventLoop()) Judge();
    });
    previous_ = pf::SetLoopListener([this] { Judge(); });
    QCoreApplication::instance()->installEventFilter(this);
}

LastWindowWatch::~LastWindowWatch() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    pf::SetLoopListener(std::move(previous_));
}

bool LastWindowWatch::eventFilter(QObject* target, QEvent* event) {
    if (event->type() != QEvent::Close && event->type() != QEvent::Hide) return false;
    if (!target->isWidgetType() || !static_cast<QWidget*>(target)->isWindow()) return false;
    // Only the program's windows count: a box or a menu hides inside a wait of its own. Its going
    // may end a judgement it kept open.
    if (dynamic_cast<pf::Form*>(target)) pending_ = true;
    if (pending_) atNextLoop_.start(0);
    return false;
}

void LastWindowWatch::Judge() {
    if (!pending_) return;
    bool boxOrMenu = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        if (dynamic_cast<pf::Form*>(window)) {
            pending_ = false;
            return;
        }
        boxOrMenu = true;
    }
    // The box or menu still up is judged again when it goes.
    if (boxOrMenu) return;
    // The end is once: the hides that led to it are judged with it.
    pending_ = false;
    atNextLoop_.stop();
    pf::RunEvent(end_);
}
