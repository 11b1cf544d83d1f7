// A text box's own right-click menu, used as a player uses it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "support/message_boxes.h"

namespace testsupport {

// Opens the box's menu, stating that the test expects it, and chooses Paste, the entry the player
// sees by its caption. The choice goes with the box: a box gone before it runs leaves nothing to
// act in a later test.
inline void PasteFromTheBoxsMenu(QLineEdit& box) {
    ExpectMenuOf(box.objectName().toStdString());
    QTimer::singleShot(0, &box, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            ADD_FAILURE() << "the box's menu did not open";
            return;
        }
        for (QAction* action : menu->actions()) {
            if (action->text().remove('&').startsWith("Paste")) action->trigger();
        }
        menu->close();
    });
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&box, &open);
}

}  // namespace testsupport
