// The progress window: its status line, walkers, loading bar and Escape key.
#include "frontend/frm_send_get_data.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "frontend/sheet_files.h"
#include "frontend/status.h"
#include "platform/msgbox.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"
#include "windows/frm_chat.h"
#include "windows/frm_vx.h"

namespace {

// One pixel of the walker's picture, which identifies the sheet cell it was drawn from. It works
// while the window is hidden, as the picture is read and not the screen.
QColor WalkerColour(long walker) {
    return frmSendGetData().picSprite(walker).Picture().pixelColor(16, 16);
}

// Lists the lit segments of the bar, of 12 in all, in rising order. The flag is the segment's own,
// so it counts even in the tests that tick without showing the window.
std::vector<long> VisibleSegments() {
    std::vector<long> shown;
    for (long i = 0; i < 12; ++i)
        if (frmSendGetData().imgBar(i).VisibleFlag()) shown.push_back(i);
    return shown;
}

// The window shown and active as on a desktop: it has no control that takes the focus, so it holds
// the focus itself, and keys are pressed where the focus is.
void ShowFocusedOnItself() {
    forms::frmSendGetData& window = frmSendGetData();
    window.Show();
    QApplication::setActiveWindow(&window);
    window.setFocus();
    // Lets the pending activation and focus events arrive before the focus is checked.
    QApplication::processEvents();
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_EQ(QApplication::focusWidget(), &window);
}

// Needs a widget that holds the focus, so ShowFocusedOnItself has to be called first.
void PressKey(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

// Every test runs in an empty program folder, where the game window's skin warnings are answered.
class ProgressWindowTest : public ::testing::Test {
protected:
    void SetUp() override { folder_.UseAsProgramFolder(); }

    testsupport::TempFolder folder_;
    std::vector<pf::MsgBoxCall>& boxes_ = testsupport::ShownBoxes();
};

TEST_F(ProgressWindowTest, CreatesTheWindowHiddenAndNeverShowsOrHidesIt) {
    // The first use creates the window, and setting the caption must not bring it up.
    SetStatusCaption("Checking maps...");
    EXPECT_EQ(frmSendGetData().Caption(), "Checking maps...- Brindlewood");
    EXPECT_FALSE(frmSendGetData().Visible());
    frmSendGetData().Show();
    SetStatusCaption("Connecting to server...");
    // The second half of the rule: a window already shown stays shown when the status changes.
    EXPECT_TRUE(frmSendGetData().Visible());
    EXPECT_EQ(frmSendGetData().Caption(), "Connecting to server...- Brindlewood");
}

TEST_F(ProgressWindowTest, OpensWithItsDesignAndTheTimerStopped) {
    forms::frmSendGetData& window = frmSendGetData();
    EXPECT_EQ(window.Caption(), "Brindlewood 2D RPG");
    EXPECT_EQ(window.width(), 527);
    EXPECT_EQ(window.height(), 75);
    EXPECT_FALSE(window.tmrLoad.Enabled());
    EXPECT_EQ(window.tmrLoad.Interval(), 100);
    EXPECT_EQ(window.Label1.Caption(), "press ESC to exit");
    EXPECT_TRUE(VisibleSegments().empty());
    EXPECT_EQ(window.picSprite(0).objectName(), "picSprite(0)");
}

TEST_F(ProgressWindowTest, WalkersShowTheSameFrameAdvancingTwicePerTick) {
    frmChat().picSprites.SetPicture(testsupport::ColouredSheet());
    forms::frmSendGetData& window = frmSendGetData();
    // Frames are drawn from sheet row 4 for the first walker and row 8 for the second.
    for (int frame : {10, 9, 11}) {
        window.tmrLoad_Timer();
        EXPECT_EQ(WalkerColour(0), testsupport::CellColour(frame, 4)) << frame;
        EXPECT_EQ(WalkerColour(1), testsupport::CellColour(frame, 8)) << frame;
    }
}

TEST_F(ProgressWindowTest, WithoutTheSpriteSheetTheWalkersStayBlack) {
    // No sheet has been set and the program folder is empty, yet the tick must go through without
    // a box.
    frmSendGetData().tmrLoad_Timer();
    EXPECT_EQ(WalkerColour(0), QColor(Qt::black));
    EXPECT_EQ(WalkerColour(1), QColor(Qt::black));
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(ProgressWindowTest, BarFillsOverElevenTicksAndEmptiesOnTheTwelfth) {
    forms::frmSendGetData& window = frmSendGetData();
    // Each tick lights one more segment, so eleven are lit after the eleventh. The twelfth clears
    // the bar instead of showing it full, and the thirteenth begins again with segment 0.
    for (long tick = 1; tick <= 11; ++tick) {
        window.tmrLoad_Timer();
        EXPECT_EQ(VisibleSegments().size(), static_cast<std::size_t>(tick));
    }
    window.tmrLoad_Timer();
    EXPECT_TRUE(VisibleSegments().empty());
    window.tmrLoad_Timer();
    EXPECT_EQ(VisibleSegments(), std::vector<long>{0});
}

TEST_F(ProgressWindowTest, WalkerPastTheRightEdgeJumpsBackToZero) {
    forms::frmSendGetData& window = frmSendGetData();
    // The first walker starts at 240 twips and steps 64: 7984 after 121 ticks, 8048 after 122.
    for (int tick = 1; tick <= 121; ++tick) window.tmrLoad_Timer();
    // At 15 twips to the pixel, 7984 twips are 532.27 pixels, read as 532.
    EXPECT_EQ(window.picSprite(0).Left(), 532);
    window.tmrLoad_Timer();
    // The jump goes to 0, not back to the starting place of 240 twips, which would be 16 pixels.
    EXPECT_EQ(window.picSprite(0).Left(), 0);
}

TEST_F(ProgressWindowTest, TimerStopsOnceTheGameWindowIsShownAfterOneLastTick) {
    forms::frmSendGetData& window = frmSendGetData();
    window.tmrLoad.SetEnabled(true);
    // The game window is not shown yet, so this tick leaves the timer running.
    window.tmrLoad_Timer();
    EXPECT_TRUE(window.tmrLoad.Enabled());
    frmVX().Show();
    window.tmrLoad_Timer();
    EXPECT_FALSE(window.tmrLoad.Enabled());
    // The tick that stops the timer still does its work: it lights the second segment after the
    // one lit by the first tick.
    EXPECT_EQ(VisibleSegments(), (std::vector<long>{0, 1}));
}

TEST_F(ProgressWindowTest, OtherKeysAreIgnored) {
    ShowFocusedOnItself();
    PressKey(Qt::Key_A);
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(frmSendGetData().Visible());
}

TEST_F(ProgressWindowTest, EscapeEndsTheProgramWithTheSheetsMaskedAgain) {
    testsupport::WriteSheets(folder_.Path(), false);
    ShowFocusedOnItself();
    SetStatusCaption("Connecting to server...");

    // The key is pressed in a child process, which must end with code 0. Changes it makes in
    // memory are lost to this process, so the check below looks at the sheet files on disk.
    EXPECT_EXIT(PressKey(Qt::Key_Escape), ::testing::ExitedWithCode(0), "");

    for (const char* sheet : testsupport::kSheetFiles)
        EXPECT_FALSE(testsupport::SheetUnmasked(folder_.Path() / "graphics" / sheet)) << sheet;
}

}  // namespace
