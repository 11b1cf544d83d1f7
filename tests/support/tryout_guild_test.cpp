// The try-out world's guild: the guild panel's commands and chat answered as a newcomer would see
// them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <chrono>

#include "core/link.h"
#include "core/players.h"
#include "core/settings.h"
#include "frontend/socket_settings.h"
#include "platform/msgbox.h"
#include "support/pump.h"
#include "support/temp_folder.h"
#include "tryout/tryout_world.h"
#include "windows/frm_guilds.h"
#include "windows/frm_vx.h"

namespace {

// Plays the guild panel against a try-out server that runs inside the test and is reached over
// loopback. SetUp links the program to it and shows the panel; the test then clicks and types
// there and waits for the answers to come back.
class TryoutGuild : public ::testing::Test {
protected:
    // The address is written before the settings are read, and the port comes from the running
    // server, so both are in place before the connection is made.
    void SetUp() override {
        folder_.UseAsProgramFolder();
        WriteIniValue("SETUP", "ServerIP", "127.0.0.1", SetupIniPath());
        InitSocketSettings();
        frmVX().Socket.SetRemotePort(tryout_.Server().Port());
        ASSERT_TRUE(ConnectToServer());
        ASSERT_TRUE(tryout_.Server().WaitForConnections(1, std::chrono::seconds(2)));
        OwnIndex = testsupport::TryoutWorld::kOwnRow;
        SetPlayerName(OwnIndex, "Wren");
        frmGuilds().Show();
    }

    // Searches the whole chat text, so a line from an earlier step would also satisfy it; each
    // step therefore waits for a different line.
    static bool ChatHolds(const std::string& line) {
        return testsupport::PumpUntil(
            [&] { return frmGuilds().txtGuildChat.Text().find(line) != std::string::npos; });
    }

    testsupport::TempFolder folder_;
    testsupport::TryoutServer tryout_{0};
};

// The steps build on each other: Pip joins before being disowned, and Oakhollow is left before
// Reeds is entered.
TEST_F(TryoutGuild, TheGuildAnswersThePanelsCommandsAndChat) {
    forms::frmGuilds& w = frmGuilds();
    w.txtName.SetText("Pip");
    QTest::mouseClick(&w.cmdMember, Qt::LeftButton);
    EXPECT_TRUE(ChatHolds("Pip has joined Oakhollow."));

    w.txtsayguildmsg.setFocus();
    QTest::keyClicks(&w.txtsayguildmsg, "well met");
    QTest::keyClick(&w.txtsayguildmsg, Qt::Key_Return);
    EXPECT_TRUE(ChatHolds("Wren: well met"));

    QTest::mouseClick(&w.cmdDisown, Qt::LeftButton);
    EXPECT_TRUE(ChatHolds("Pip has been disowned from Oakhollow."));

    QTest::mouseClick(&w.cmdLeave, Qt::LeftButton);
    w.txtGuild.SetText("Reeds");
    QTest::mouseClick(&w.Command1, Qt::LeftButton);
    EXPECT_TRUE(testsupport::PumpUntil([] { return GetPlayerGuild(OwnIndex) == "Reeds"; }));
    // Read without a wait of its own, so it relies on the access arriving no later than the guild
    // name.
    EXPECT_EQ(GetPlayerGuildAccess(OwnIndex), 7);
}

}  // namespace
