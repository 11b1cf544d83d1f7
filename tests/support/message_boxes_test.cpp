// The box check's hold on the menus Qt gives controls of their own: a test states each it opens.
#include "support/message_boxes.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/list_box.h"
#include "platform/rich_text.h"
#include "support/failures_of.h"

namespace {

using testsupport::FailuresOf;

// A right click's menu on the control. A menu still open a moment later is closed, so that a
// check that leaves one waiting for a player cannot hold the test up.
void RightClick(QWidget& at) {
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    rescue.start(200);
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), at.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&at, &open);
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
