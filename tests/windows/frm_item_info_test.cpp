// The item information window: several open at once, each closed by its own "X", moved by its
// drag bar, drawn see-through; the chat bar's "-" closes only the shared one.
#include "windows/frm_item_info.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "support/temp_folder.h"
#include "windows/frm_vx.h"

namespace {

// Each test gets a temporary folder as its program folder before a window is made. Windows from
// NewItemInfoWindow stay open until closed, so a test unloads those it has left.
class ItemInfoWindow : public ::testing::Test {
protected:
    void SetUp() override { folder_.UseAsProgramFolder(); }
    testsupport::TempFolder folder_;
};

TEST_F(ItemInfoWindow, EachDescriptionIsAWindowOfItsOwnClosedByItsX) {
    forms::frmItemInfo& first = NewItemInfoWindow();
    forms::frmItemInfo& second = NewItemInfoWindow();
    ASSERT_NE(&first, &second);
    // frmItemInfo() hands out one shared window; NewItemInfoWindow must make its own without
    // bringing that one into being.
    EXPECT_FALSE(pf::IsLoaded<forms::frmItemInfo>()) << "the shared copy is not made";
    first.Show();
    second.Show();
    EXPECT_EQ(first.IName.Caption(), "Name");
    EXPECT_EQ(first.IType.Caption(), "");
    EXPECT_TRUE(first.shpDur(0).VisibleFlag());
    EXPECT_TRUE(first.shpDur(1).VisibleFlag());
    EXPECT_EQ(first.size(), QSize(164, 231));
    // A new window opens at level 200 of 255, an opacity of about 0.78.
    EXPECT_NEAR(first.windowOpacity(), 200.0 / 255, 0.01);
    first.IName.SetCaption("Oak Staff");
    EXPECT_EQ(second.IName.Caption(), "Name");

    // A QPointer turns null when its object is destroyed, so the test can ask about the window
    // without touching freed memory.
    QPointer<forms::frmItemInfo> closed(&first);
    QTest::mouseClick(&first.lblClose, Qt::LeftButton);
    // A deferred delete waits for the event loop, which does not run here, so it has to be
    // delivered by name.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(second.isVisible());
    pf::Unload(second);
}

TEST_F(ItemInfoWindow, TheDragBarMovesTheWindowAndNothingElseDoes) {
    forms::frmItemInfo& info = NewItemInfoWindow();
    info.Show();
    info.move(100, 100);
    QPoint start = info.pos();
    QTest::mousePress(&info.lblMove, Qt::LeftButton, {}, QPoint(60, 5));
    // QTest::mouseMove takes no button, so the move is built by hand with the left button held.
    // From (60, 5) to (90, 25) the window must shift by 30 and 20.
    QMouseEvent drag(QEvent::MouseMove, QPointF(90, 25), info.lblMove.mapToGlobal(QPointF(90, 25)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&info.lblMove, &drag);
    QTest::mouseRelease(&info.lblMove, Qt::LeftButton, {}, QPoint(90, 25));
    EXPECT_EQ(info.pos(), start + QPoint(30, 20));

    start = info.pos();
    // The same press, move and release on another label must leave the window where it is.
    QTest::mousePress(&info.IType, Qt::LeftButton, {}, QPoint(10, 5));
    QMouseEvent other(QEvent::MouseMove, QPointF(50, 50), info.IType.mapToGlobal(QPointF(50, 50)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&info.IType, &other);
    QTest::mouseRelease(&info.IType, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(info.pos(), start);
    pf::Unload(info);
}

TEST_F(ItemInfoWindow, TransparencyTakesLevelsZeroTo255Only) {
    forms::frmItemInfo& info = NewItemInfoWindow();
    // Set to full first, so that a refused level which still changed the opacity would show.
    info.setWindowOpacity(1.0);
    for (std::int16_t level : {std::int16_t{256}, std::int16_t{-1}}) {
        // The result is 1 for a level out of range, 0 for success and, in the next test, 2 for a
        // failure on the way.
        EXPECT_EQ(SetWindowTransparency(info, level), 1) << level;
        EXPECT_DOUBLE_EQ(info.windowOpacity(), 1.0) << level;
    }
    EXPECT_EQ(SetWindowTransparency(info, 0), 0);
    EXPECT_EQ(SetWindowTransparency(info, 255), 0);
    EXPECT_NEAR(info.windowOpacity(), 1.0, 0.01);
    pf::Unload(info);
}

// A failure while the window is made see-through was once dropped without a trace. Here the
// window system's notice of the new opacity fails: a run-time error is passed over quietly, any
// other fault is logged with its place; either way the result says so and the caller goes on.
TEST_F(ItemInfoWindow, AFailedTransparencyIsPassedOverAndAFaultLeavesItsTrace) {
    forms::frmItemInfo& info = NewItemInfoWindow();
    info.Show();
    // The native window exists only after Show, and its opacityChanged signal is what the test
    // hooks into.
    ASSERT_NE(info.windowHandle(), nullptr);
    std::vector<std::string> faults;
    // The listener writes to a local list, so the previous one must be put back before the test
    // ends.
    pf::FaultListener previous =
        pf::SetFaultListener([&](const std::string& line) { faults.push_back(line); });
    struct Case {
        const char* what;
        std::function<void()> failure;
        bool fault;
    } const cases[] = {
        {"a run-time error", [] { rt::Raise(rt::kOverflow); }, false},
        {"a fault", [] { throw std::length_error("no layered style"); }, true},
    };
    std::int16_t level = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        faults.clear();
        QMetaObject::Connection failing =
            QObject::connect(info.windowHandle(), &QWindow::opacityChanged, [&c] { c.failure(); });
        // The level rises to 101 and then 102 because Qt signals the opacity only when it changes;
        // a repeated level would never reach the failing handler.
        EXPECT_EQ(SetWindowTransparency(info, ++level), 2);
        // Disconnected before the next row, and so that the last call, with level 200, can
        // succeed.
        QObject::disconnect(failing);
        ASSERT_EQ(faults.size(), c.fault ? 1u : 0u);
        if (c.fault) {
            EXPECT_NE(faults[0].find("std::length_error"), std::string::npos) << faults[0];
            EXPECT_NE(faults[0].find("frm_item_info.cpp"), std::string::npos) << faults[0];
        }
    }
    pf::SetFaultListener(std::move(previous));
    EXPECT_EQ(SetWindowTransparency(info, 200), 0);
    pf::Unload(info);
}

// The chat bar's "-" closes the shared window the equipment values go to; descriptions stay.
TEST_F(ItemInfoWindow, TheChatBarsMinusClosesOnlyTheSharedWindow) {
    forms::frmItemInfo& description = NewItemInfoWindow();
    description.Show();
    // The first use of frmItemInfo() loads the shared window, so there is something for the "-" to
    // close.
    frmItemInfo().IName.SetCaption("Worn");
    QTest::mouseClick(&frmVX().Label10, Qt::LeftButton);
    EXPECT_FALSE(pf::IsLoaded<forms::frmItemInfo>());
    EXPECT_TRUE(description.isVisible());
    pf::Unload(description);
}

}  // namespace
