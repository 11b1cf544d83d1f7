// The debug window: hidden when created, tracing each server message's name while shown, and its
// log lost when it is closed.
#include "windows/frm_debug.h"

#include <gtest/gtest.h>

#include <QTest>

#include "dispatch/dispatch_fixture.h"
#include "platform/form.h"
#include "support/play_fixture.h"
#include "support/temp_folder.h"

namespace {

// Follows the debug window's log through the life of the window. The text belongs to the window,
// so Command1 unloads both, and the next frmDebug() call creates a hidden window with an empty
// log. Server messages add a line to it only while the window is shown.
TEST(frmDebugTest, CloseMeUnloadsTheWindowAndItsLog) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    frmDebug().txtDebug.SetText("[HANDLE DATA] (Processed Packet ingame )\r\n");
    EXPECT_FALSE(frmDebug().Visible());
    EXPECT_EQ(frmDebug().Caption(), "Brindlewood 2D RPG (Debug)");
    frmDebug().Show();
    QTest::mouseClick(&frmDebug().Command1, Qt::LeftButton);
    EXPECT_FALSE(pf::IsLoaded<forms::frmDebug>());
    EXPECT_EQ(frmDebug().txtDebug.Text(), "");
}

class DebugTrace : public testsupport::PlayFixture {};

TEST_F(DebugTrace, F11ShowsTheTraceOfEachMessageNameWhileTheWindowIsShown) {
    Own().Access = 6;
    // Arrives before the window is shown and must leave no line, so the log checked below starts
    // with the second message.
    HandleServerMessage(dispatchtest::Msg("playerswim"));
    Key(Qt::Key_F11);
    ASSERT_TRUE(frmDebug().Visible());
    HandleServerMessage(dispatchtest::Msg("PlayerSwim"));
    HandleServerMessage(dispatchtest::Msg("saymsg", {"hello", "15"}));
    // The name is logged with the letter case in which it arrived, "PlayerSwim" and not
    // "playerswim".
    EXPECT_EQ(frmDebug().txtDebug.Text(),
              "[HANDLE DATA] (Processed Packet PlayerSwim )\r\n"
              "[HANDLE DATA] (Processed Packet saymsg )\r\n");
    QTest::mouseClick(&frmDebug().Command1, Qt::LeftButton);
    HandleServerMessage(dispatchtest::Msg("playerswim"));
    EXPECT_EQ(frmDebug().txtDebug.Text(), "") << "a new window, hidden, collects nothing";
}

}  // namespace
