// The debug window: hidden when created, and its log lost when it is closed.
#include "windows/frm_debug.h"

#include <gtest/gtest.h>

#include "platform/form.h"
#include "support/temp_folder.h"

namespace {

TEST(frmDebugTest, CloseMeUnloadsTheWindowAndItsLog) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    frmDebug().txtDebug.SetText("[HANDLE DATA] (Processed Packet ingame )\r\n");
    EXPECT_FALSE(frmDebug().Visible());
    EXPECT_EQ(frmDebug().Caption(), "Brindlewood 2D RPG (Debug)");
    frmDebug().Command1.PerformClick();
    EXPECT_FALSE(pf::IsLoaded<forms::frmDebug>());
    EXPECT_EQ(frmDebug().txtDebug.Text(), "");
}

}  // namespace
