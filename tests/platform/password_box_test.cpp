// Password boxes, typed into as a player would.
#include "platform/password_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/form.h"

namespace {

// A one-control window for the test, which types into the box through simulated keys.
class PasswordWindow : public pf::Form {
public:
    explicit PasswordWindow(pf::FormKey)
        : pf::Form("frmPassword"), txtPassword(this, "txtPassword", 0, 0, 100, 20) {}
    pf::PasswordBox txtPassword;
};

TEST(PasswordBox, ShowsAStarForEachCharacterAndKeepsTheText) {
    PasswordWindow& window = pf::Use<PasswordWindow>();
    window.Show();
    // Keyboard focus belongs to the active window, so activation comes before setFocus.
    QApplication::setActiveWindow(&window);
    window.txtPassword.setFocus();
    QTest::keyClicks(&window.txtPassword, "abc");
    // Text() yields the typed characters, while displayText() yields what is drawn.
    EXPECT_EQ(window.txtPassword.Text(), "abc");
    EXPECT_EQ(window.txtPassword.displayText(), QString("***"));
}

}  // namespace
