// The new password window: what it offers, sends and stores, and how it closes.
#include "frontend/frm_new_password.h"

#include <gtest/gtest.h>

#include <QTest>

#include "frontend/account_fields.h"
#include "frontend/account_window_fixture.h"
#include "frontend/frm_login.h"
#include "frontend/frm_main_menu.h"
#include "platform/protection.h"
#include "support/message_boxes.h"

namespace {

using frontendtest::Received;
using frontendtest::Setting;

// Saves a name and a password before a test first opens the window, which reads both as it loads.
// The base SetUp runs first because the settings are written into the surroundings it prepares.
class frmNewPasswordTest : public frontendtest::AccountWindowTest {
protected:
    void SetUp() override {
        AccountWindowTest::SetUp();
        WriteIniValue("SETUP", "Name", "Ann", SetupIniPath());
        WriteSavedPassword("oldpass");
    }
};

TEST_F(frmNewPasswordTest, OffersTheSavedNameAndPassword) {
    forms::frmNewPassword& window = frmNewPassword();
    EXPECT_EQ(window.txtName.Text(), "Ann");
    EXPECT_EQ(window.txtPasswordold.Text(), "oldpass");
    EXPECT_EQ(window.Caption(), "Creating New Password On Ann");
}

TEST_F(frmNewPasswordTest, ConnectSendsTheChangeAndStoresTheNewPasswordProtected) {
    // Called only to load the login window before the change, so that the last check sees its
    // password box follow the new password.
    frmLogin();
    forms::frmNewPassword& window = frmNewPassword();
    window.txtPassword.SetText("swordfish9");
    window.Show();
    QTest::mouseClick(&window.picConnect, Qt::LeftButton, {}, QPoint(5, 5));

    ASSERT_TRUE(ServerGot(1));
    // The old password goes last, after the name and the new password.
    EXPECT_EQ(server_.Received(),
              std::vector<std::string>{Received("newpassword", {"Ann", "swordfish9", "oldpass"})});
    EXPECT_FALSE(window.Visible());
    // Connecting only hides the window, whereas Cancel and the close box unload it.
    EXPECT_TRUE(pf::IsLoaded<forms::frmNewPassword>());
    // The setting holds the protected form, so the plain password has to be compared through
    // ReadSavedPassword.
    EXPECT_TRUE(pf::IsProtectedText(Setting("Pass")));
    EXPECT_EQ(ReadSavedPassword(), "swordfish9");
    EXPECT_EQ(frmLogin().txtPassword.Text(), "swordfish9");
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(frmNewPasswordTest, NewPasswordIsStoredAlsoWhenNoConnectionCanBeMade) {
    testsupport::ExpectBoxWhere(
        "the apology for a server that cannot be reached", [](const pf::MsgBoxCall& call) {
            return call.text.rfind("Sorry, the server you are trying to connect seems unable", 0) ==
                   0;
        });
    // Must outlive the click below, since the connection attempt is made against this port.
    testsupport::RefusingPort refusing;
    frmVX().Socket.SetRemotePort(refusing.Port());
    forms::frmNewPassword& window = frmNewPassword();
    window.txtPassword.SetText("swordfish9");
    window.Show();
    QTest::mouseClick(&window.picConnect, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(frmMainMenu().Visible());
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].icon, pf::Icon::Information);
    // Storing does not depend on the connection: the new password is saved although no server took
    // the request.
    EXPECT_EQ(ReadSavedPassword(), "swordfish9");
    EXPECT_EQ(frmLogin().txtPassword.Text(), "swordfish9");
}

TEST_F(frmNewPasswordTest, BlankNewPasswordIsSentAndStoredWithoutComplaint) {
    forms::frmNewPassword& window = frmNewPassword();
    window.Show();
    QTest::mouseClick(&window.picConnect, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(ServerGot(1));
    EXPECT_EQ(server_.Received(),
              std::vector<std::string>{Received("newpassword", {"Ann", "", "oldpass"})});
    // A blank password is stored as an empty setting, not as protected text.
    EXPECT_EQ(Setting("Pass"), "");
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(frmNewPasswordTest, CancelAndTheCloseBoxBothUnloadTheWindowAndShowTheMainMenu) {
    for (bool closeBox : {false, true}) {
        forms::frmNewPassword& window = frmNewPassword();
        // A mark that must be gone when the window is opened again; if it were merely hidden, the
        // text would still be there.
        window.txtName.SetText("changed");
        window.Show();
        // Hidden first, so that finding it visible afterwards proves that this way of closing
        // showed it.
        frmMainMenu().Hide();
        if (closeBox) {
            window.close();
        } else {
            QTest::mouseClick(&window.picCancel, Qt::LeftButton, {}, QPoint(5, 5));
        }
        EXPECT_FALSE(pf::IsLoaded<forms::frmNewPassword>()) << closeBox;
        EXPECT_TRUE(frmMainMenu().Visible()) << closeBox;
        // Opened again, it reads the stored name afresh.
        EXPECT_EQ(frmNewPassword().txtName.Text(), "Ann");
        // The check above loaded the window once more. Unloading it lets the next round start from
        // a new one.
        pf::Unload(frmNewPassword());
    }
    // Covers both rounds: neither way of closing sends the change.
    EXPECT_TRUE(NothingSent());
}

}  // namespace
