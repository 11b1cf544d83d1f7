// What the record editor tests share: the save message written out byte for byte, and real key
// and mouse input into an editor's controls.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "support/link_fixture.h"
#include "support/message_boxes.h"
#include "support/modal_window.h"
#include "support/program_start.h"

namespace testsupport {

// A save message as it must go out: the name, then each field followed by the separator, then
// the terminator.
inline std::string Golden(const std::string& name, const std::vector<std::string>& fields) {
    std::string bytes = name + kSep;
    for (const std::string& field : fields) bytes += field + kSep;
    return bytes + kEnd;
}

// Replaces a box's text as a person does: select all, then type.
inline void TypeInto(QWidget& window, pf::TextBox& box, const std::string& text) {
    QApplication::setActiveWindow(&window);
    box.setFocus();
    QApplication::processEvents();
    QTest::keyClick(&box, Qt::Key_End);
    const std::size_t length = box.Text().size();
    for (std::size_t i = 0; i < length; ++i) QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, QString::fromStdString(text));
}

// Moves a bar as a person does: Home to its minimum, Page Down in steps of 100, then clicks on
// its right arrow.
inline void BarTo(pf::ScrollBar& bar, int value) {
    QApplication::setActiveWindow(bar.window());
    bar.setPageStep(100);
    QTest::keyClick(&bar, Qt::Key_Home);
    int steps = value - bar.minimum();
    for (; steps >= 100; steps -= 100) QTest::keyClick(&bar, Qt::Key_PageDown);
    const QPoint arrow(bar.width() - 4, bar.height() / 2);
    for (; steps > 0; --steps) QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, arrow);
}

// Drags a bar's handle with the mouse to past the end of its range, then lets go.
inline void DragBarToEnd(pf::ScrollBar& bar) {
    QApplication::setActiveWindow(bar.window());
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    const QPoint handle =
        bar.style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar)
            .center();
    const QPoint past = bar.orientation() == Qt::Horizontal ? QPoint(bar.width() + 40, handle.y())
                                                            : QPoint(handle.x(), bar.height() + 40);
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, handle);
    QMouseEvent drag(QEvent::MouseMove, QPointF(past), bar.mapToGlobal(QPointF(past)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &drag);
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, past);
}

// Opens the bar's own right-click menu at `at` on the bar, stating that the test expects it, and
// clicks its "Scroll here", which moves the bar to that point.
inline void ScrollHereFromTheBarsMenu(pf::ScrollBar& bar, QPoint at) {
    ExpectMenuOf(bar.Name());
    auto chosen = std::make_shared<bool>(false);
    QTimer::singleShot(0, &bar, [chosen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions()) {
            if (action->text().remove('&') != "Scroll here") continue;
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(action).center());
            *chosen = true;
            return;
        }
        menu->close();
    });
    QContextMenuEvent open(QContextMenuEvent::Mouse, at, bar.mapToGlobal(at));
    QApplication::sendEvent(&bar, &open);
    EXPECT_TRUE(*chosen) << "the bar's menu did not open with Scroll here";
}

// Chooses a list entry by keys: Home, then Down to the position.
inline void ChooseEntry(pf::ComboBox& list, int position) {
    QApplication::setActiveWindow(list.window());
    list.setFocus();
    QApplication::processEvents();
    QTest::keyClick(&list, Qt::Key_Home);
    for (int i = 0; i < position; ++i) QTest::keyClick(&list, Qt::Key_Down);
}

inline void Click(QWidget& button) {
    QTest::mouseClick(&button, Qt::LeftButton);
}

// The colour a preview box shows at the centre of its 32 by 32 cell; 0 while it holds no picture.
inline QRgb PreviewColour(const pf::PictureBox& box) {
    const QImage& picture = box.Picture();
    if (picture.width() < 32 || picture.height() < 32) return 0;
    return picture.pixel(16, 16) | 0xff000000u;
}

}  // namespace testsupport
