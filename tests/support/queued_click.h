// A click queued behind the event being handled, as a player's second click is while the program
// is busy: it reaches the control when the program next runs its events, a send's yield included.
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace testsupport {

inline void QueueClick(QWidget& control) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(
            &control,
            new QMouseEvent(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
    }
}

}  // namespace testsupport
