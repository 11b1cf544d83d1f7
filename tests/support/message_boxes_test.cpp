// The box check's hold on the menus Qt gives controls of their own: a test states each it opens.
#include "support/message_boxes.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/list_box.h"
#include "platform/rich_text.h"
#include "support/failures_of.h"
#include "support/pump.h"

namespace {

using testsupport::FailuresOf;

// A right click's menu on the control, with nothing that closes it.
void OpenMenuOn(QWidget& at) {
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), at.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&at, &open);
}

// The same, with a menu still open `rescueMs` later closed, so that a check that leaves one
// waiting for a player cannot hold the test up.
void RightClick(QWidget& at, int rescueMs = 200) {
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [] {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    rescue.start(rescueMs);
    OpenMenuOn(at);
}

struct Controls {
    Controls() { parent.show(); }
    ~Controls() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
    QWidget parent;
    pf::TextBox txtNote{&parent, "txtNote", 0, 0, 100, 20};
    pf::ScrollBar scrlVolume{&parent, "scrlVolume", Qt::Horizontal, 0, 24, 100, 16};
    pf::ListBox lstNames{&parent, "lstNames", 0, 44, 100, 40};
    pf::MultiLineTextBox txtStory{&parent, "txtStory", 0, 88, 100, 40};
    pf::RichTextBox txtChat{&parent, "txtChat", 0, 132, 100, 40};
};

// A text box's and a scroll bar's menus wait in a loop of their own for a choice; a text area's
// stands open over whatever the test does next. Either way the test goes on, failed.
TEST(ControlMenuCheck, AMenuNobodyStatedFailsTheTestNamingItAndCloses) {
    Controls c;
    const struct {
        const char* control;
        QWidget& at;
        const char* entry;
    } menus[] = {
        {"txtNote", c.txtNote, "Paste"},
        {"scrlVolume", c.scrlVolume, "Scroll here"},
        {"lstNames", *c.lstNames.verticalScrollBar(), "Scroll here"},
        {"txtStory", *c.txtStory.viewport(), "Select All"},
        {"txtChat", *c.txtChat.viewport(), "Select All"},
        {"txtChat", *c.txtChat.verticalScrollBar(), "Scroll here"},
    };
    for (const auto& menu : menus) {
        SCOPED_TRACE(std::string(menu.control) + "'s " + menu.entry);
        const std::vector<std::string> failures = FailuresOf([&] { RightClick(menu.at); });
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find("unexpected menu of " + std::string(menu.control) + " ("),
                  std::string::npos)
            << failures[0];
        EXPECT_NE(failures[0].find(menu.entry), std::string::npos) << failures[0];
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu stands open";
    }
}

TEST(ControlMenuCheck, AStatedMenuOpensAsOftenAsStatedAndOneThatNeverOpenedFailsTheTest) {
    Controls c;
    testsupport::ExpectMenuOf("scrlVolume", 2);
    testsupport::ExpectMenuOf("txtNote");
    int opened = 0;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ++opened;
            popup->close();
        }
    });
    player.start(5);
    RightClick(c.scrlVolume);
    RightClick(c.scrlVolume);
    EXPECT_EQ(opened, 2);
    player.stop();
    std::vector<std::string> failures = FailuresOf([&] { RightClick(c.scrlVolume); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("unexpected menu of scrlVolume"), std::string::npos) << failures[0];
    failures = FailuresOf([] { testsupport::FinishBoxCheck(); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("expected menu of txtNote never opened"), std::string::npos)
        << failures[0];
}

}  // namespace

namespace {

// A closer that never runs (its timer fired before the menu opened, or the test failed first)
// would leave the menu's loop waiting for a player: past the tests' bound, shortened here, the
// menu is closed and the test fails naming the control, long before the rescue.
TEST(ControlMenuCheck, AStatedMenuNobodyClosesFailsTheTestNamingItPastTheBoundAndCloses) {
    Controls c;
    const pf::WaitWatch bound =
        pf::SetWaitWatch(testsupport::BoundedWaits(std::chrono::milliseconds(100)));
    const struct {
        const char* control;
        QWidget& at;
    } menus[] = {
        {"txtNote", c.txtNote},
        {"scrlVolume", c.scrlVolume},
        {"lstNames", *c.lstNames.verticalScrollBar()},
    };
    for (const auto& menu : menus) {
        SCOPED_TRACE(menu.control);
        testsupport::ExpectMenuOf(menu.control);
        const auto began = std::chrono::steady_clock::now();
        const std::vector<std::string> failures = FailuresOf([&] { RightClick(menu.at, 3000); });
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(2000));
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find("for the menu of " + std::string(menu.control) + " to close"),
                  std::string::npos)
            << failures[0];
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu stands open";
    }
    pf::SetWaitWatch(bound);
}

// A right click while a menu is open is a click of its own: its menu is held to the statements
// as the first one is, whether it opens on another control or on the same.
TEST(ControlMenuCheck, AMenuOpenedWhileAnotherIsOpenIsHeldToTheStatementsToo) {
    Controls c;
    const struct {
        const char* control;
        QWidget& at;
        bool stated;
    } nested[] = {
        {"scrlVolume", c.scrlVolume, false},
        {"scrlVolume", c.scrlVolume, true},
        {"txtNote", c.txtNote, false},
        {"txtChat", *c.txtChat.verticalScrollBar(), false},
    };
    for (const auto& inner : nested) {
        SCOPED_TRACE(std::string(inner.control) + (inner.stated ? ", stated" : ", unstated"));
        testsupport::ExpectMenuOf("txtNote");
        if (inner.stated) testsupport::ExpectMenuOf(inner.control);
        QPointer<QWidget> outer;
        bool innerLeftOpen = false;
        // The player right-clicks the second control while the first menu is open, closes the
        // second menu if it stands open a while, then closes the first.
        QTimer player;
        QObject::connect(&player, &QTimer::timeout, [&] {
            if (outer || !QApplication::activePopupWidget()) return;
            outer = QApplication::activePopupWidget();
            QTimer closer;
            closer.setSingleShot(true);
            QObject::connect(&closer, &QTimer::timeout, [&] {
                QWidget* popup = QApplication::activePopupWidget();
                if (popup && popup != outer) {
                    innerLeftOpen = true;
                    popup->close();
                }
            });
            closer.start(300);
            OpenMenuOn(inner.at);
            if (outer) outer->close();
        });
        player.start(5);
        std::vector<std::string> failures = FailuresOf([&] { RightClick(c.txtNote, 3000); });
        EXPECT_TRUE(outer.isNull() || !outer->isVisible());
        if (inner.stated) {
            EXPECT_TRUE(failures.empty()) << failures[0];
            EXPECT_TRUE(innerLeftOpen) << "the stated menu did not open";
            failures = FailuresOf([] { testsupport::FinishBoxCheck(); });
            EXPECT_TRUE(failures.empty()) << failures[0];
        } else {
            ASSERT_EQ(failures.size(), 1u);
            EXPECT_NE(failures[0].find("unexpected menu of " + std::string(inner.control) + " ("),
                      std::string::npos)
                << failures[0];
            EXPECT_FALSE(innerLeftOpen) << "the menu nobody stated stood open";
        }
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu stands open";
    }
}

}  // namespace
