// The delete account window.
#include "frontend/frm_delete_account.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <filesystem>

#include "frontend/account_window_fixture.h"
#include "frontend/frm_main_menu.h"

namespace {

using frontendtest::Received;
using frontendtest::Setting;

// Adds only the filling of the two boxes to the shared account fixture, which supplies the
// scripted server, the program folder and the record of message boxes.
class frmDeleteAccountTest : public frontendtest::AccountWindowTest {
protected:
    // Sets both boxes before showing the window and returns that same window, so a test can fill
    // it again with other values.
    static forms::frmDeleteAccount& Fill(const char* name, const char* password) {
        forms::frmDeleteAccount& window = frmDeleteAccount();
        window.txtName.SetText(name);
        window.txtPassword.SetText(password);
        window.Show();
        return window;
    }
};

TEST_F(frmDeleteAccountTest, ConnectSendsTheDeletionAndStoresNothing) {
    // The leading blank is deliberate: the message must carry "Ann", so the name is trimmed before
    // it is sent.
    forms::frmDeleteAccount& window = Fill(" Ann", "swordfish9");
    QTest::mouseClick(&window.picConnect, Qt::LeftButton, {}, QPoint(5, 5));
    // Waits for the message first; comparing at once could look before it has arrived.
    ASSERT_TRUE(ServerGot(1));
    EXPECT_EQ(server_.Received(),
              std::vector<std::string>{Received("delaccount", {"Ann", "swordfish9"})});
    EXPECT_FALSE(window.Visible());
    // Nothing about the account is kept in the settings, neither name nor password.
    EXPECT_EQ(Setting("Name"), "");
    EXPECT_EQ(Setting("Pass"), "");
}

TEST_F(frmDeleteAccountTest, BlankNameOrPasswordDoesNothing) {
    // Blanks alone count as empty, in either box.
    for (auto [name, password] : {std::pair{"  ", "pw"}, std::pair{"Ann", " "}}) {
        forms::frmDeleteAccount& window = Fill(name, password);
        QTest::mouseClick(&window.picConnect, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(window.Visible());
    }
    EXPECT_TRUE(NothingSent());
    // The click is ignored silently, without a warning.
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(frmDeleteAccountTest, CancelShowsTheMainMenu) {
    forms::frmDeleteAccount& window = Fill("Ann", "pw");
    QTest::mouseClick(&window.picCancel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(frmMainMenu().Visible());
    EXPECT_FALSE(window.Visible());
    EXPECT_TRUE(NothingSent());
}

TEST_F(frmDeleteAccountTest, ClickAreasShowThemselvesOnlyWithoutTheBackground) {
    // The temporary folder has no graphics yet, so the click areas draw their outline.
    EXPECT_TRUE(frmDeleteAccount().picConnect.Outlined());
    // The next call of frmDeleteAccount() then builds a new window, which looks for the background
    // again. The one already open was set up without it.
    pf::Unload(frmDeleteAccount());

    std::filesystem::create_directory(folder_.Path() / "graphics");
    QImage background(537, 497, QImage::Format_RGB32);
    background.fill(Qt::darkRed);
    background.save(
        QString::fromStdString((folder_.Path() / "graphics" / "deletechar.jpg").string()), "JPG");
    EXPECT_FALSE(frmDeleteAccount().picConnect.Outlined());
    EXPECT_FALSE(frmDeleteAccount().picCancel.Outlined());
}

}  // namespace
