// The skin chooser: which skin number it stores, and when it refuses one.
#include "frontend/frm_gui.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "core/settings.h"
#include "frontend/frm_main_menu.h"
#include "platform/msgbox.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace {

// These texts tell the two refusals apart: kNoSkin when the main picture is missing, kNoBar when
// only the side bar is.
const char* const kNoSkin = "Trying to load an invalid GUI, please make another selection.";
const char* const kNoBar = "Trying to load an invalid GUI Side Bar, please make another selection.";

// Starts each test with skin 4 stored and an empty graphics folder. A test writes the pictures it
// needs, so a skin without them is one the chooser has to refuse.
class SkinChooser : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        std::filesystem::create_directories(folder_.Path() / "graphics");
        // Written before a test first asks for frmGUI(), which shows the stored number as soon as
        // it opens.
        WriteIniValue("SETUP", "GUI", "4", SetupIniPath());
    }

    // Skin N consists of GUIN.jpg and GUIBarN.jpg, so skin 7 needs GUI7.jpg and GUIBar7.jpg.
    void WriteSkinPicture(const std::string& name) {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        std::filesystem::path file = folder_.Path() / "graphics" / name;
        ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "JPG"));
    }
    // Reads the settings file and not the window, so it tells what was really saved.
    std::string StoredSkin() { return ReadIniValue("SETUP", "GUI", SetupIniPath()); }

    testsupport::TempFolder folder_;
    std::vector<pf::MsgBoxCall>& boxes_ = testsupport::ShownBoxes();
};

TEST_F(SkinChooser, OpensWithTheStoredSkinAndHidesTheMainMenu) {
    WriteSkinPicture("GUI4.jpg");
    frmMainMenu().Show();
    // Asking for the window is enough to load it and hide the main menu; no Show is called.
    forms::frmGUI& window = frmGUI();
    EXPECT_FALSE(frmMainMenu().Visible());
    ASSERT_EQ(window.lstGUI.ListCount(), 150);
    // Entry numbers start at 0 and skins at 1, so entry 149 is skin 150.
    EXPECT_EQ(window.lstGUI.List(0), "GUI Design 1");
    EXPECT_EQ(window.lstGUI.List(149), "GUI Design 150");
    EXPECT_EQ(window.lstGUI.ListIndex(), -1);
    EXPECT_EQ(window.lblLast.Caption(), "Your last seletion was: GUI Design 4");
    EXPECT_EQ(window.txtOLDGUI.Text(), "4");
    // Only GUI4.jpg was written, which shows that the preview does without the side bar.
    EXPECT_TRUE(window.picExample.HasPicture());
}

TEST_F(SkinChooser, ChoosingASkinWithBothPicturesStoresItsNumber) {
    for (const char* name : {"GUI1.jpg", "GUIBar1.jpg", "GUI150.jpg", "GUIBar150.jpg"})
        WriteSkinPicture(name);
    forms::frmGUI& window = frmGUI();
    struct Case {
        long entry;
        const char* stored;
    };
    // The two ends of the list. The stored number is the entry plus one: 149 gives "150" and 0
    // gives "1".
    for (const Case& c : {Case{149, "150"}, Case{0, "1"}}) {
        // Setting the index is treated as a choice, just like a click.
        window.lstGUI.SetListIndex(c.entry);
        EXPECT_EQ(StoredSkin(), c.stored);
        EXPECT_EQ(window.lblLast.Caption(),
                  std::string("Your last seletion was: GUI Design ") + c.stored);
        EXPECT_EQ(window.txtOLDGUI.Text(), c.stored);
        // The refill leaves nothing selected, so a double click that follows does nothing more.
        EXPECT_EQ(window.lstGUI.ListIndex(), -1);
    }
    // With no entry selected there is nothing to store, so skin 1 stays and no refusal appears.
    window.lstGUI_DblClick();
    EXPECT_EQ(StoredSkin(), "1");
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(SkinChooser, ASkinWithAMissingPictureIsRefusedAndTheOldNumberStays) {
    WriteSkinPicture("GUI7.jpg");
    struct Case {
        long entry;
        const char* box;
    };
    // Skin 7 lacks only its side bar, skin 9 has neither picture.
    for (const Case& c : {Case{6, kNoBar}, Case{8, kNoSkin}}) {
        forms::frmGUI& window = frmGUI();
        boxes_.clear();
        testsupport::ExpectBox(c.box);
        window.lstGUI.SetListIndex(c.entry);
        ASSERT_EQ(boxes_.size(), 1u) << c.entry;
        EXPECT_EQ(boxes_[0].text, c.box);
        EXPECT_EQ(boxes_[0].buttons, pf::Buttons::Ok);
        EXPECT_EQ(boxes_[0].title, "Brindlewood");
        // The refused number never reaches the settings, which still hold the one from SetUp.
        EXPECT_EQ(StoredSkin(), "4");
        EXPECT_EQ(window.lblLast.Caption(), "Your last seletion was: GUI Design 4");
    }
}

TEST_F(SkinChooser, PlayersClickAndDoubleClickOnAnEntry) {
    WriteSkinPicture("GUI2.jpg");
    WriteSkinPicture("GUIBar2.jpg");
    forms::frmGUI& window = frmGUI();
    // Shown first so that the list is laid out and the entry has a place to click on.
    window.Show();
    QPoint entry = window.lstGUI.visualRect(window.lstGUI.Entry(1)).center();
    // Item views receive the mouse in their viewport, and visualRect gives its result in the
    // viewport's coordinates.
    QTest::mouseClick(window.lstGUI.viewport(), Qt::LeftButton, {}, entry);
    EXPECT_EQ(StoredSkin(), "2");
    QTest::mouseDClick(window.lstGUI.viewport(), Qt::LeftButton, {}, entry);
    EXPECT_EQ(StoredSkin(), "2");
    // The list was refilled along the way. A refill that did not clear it first would leave 300
    // entries.
    EXPECT_EQ(window.lstGUI.ListCount(), 150);
    EXPECT_TRUE(boxes_.empty());
}

// A click on a skin refills the list, which leaves it with no choice and nothing highlighted; a
// right click chooses no skin.
TEST_F(SkinChooser, AClickedSkinLeavesTheRefilledListWithNothingHighlighted) {
    WriteSkinPicture("GUI2.jpg");
    WriteSkinPicture("GUIBar2.jpg");
    forms::frmGUI& window = frmGUI();
    window.Show();
    // Works the place out anew for each click, since a choice refills the list and an item kept
    // from before may be gone.
    auto entry = [&](long row) {
        return window.lstGUI.visualRect(window.lstGUI.Entry(row)).center();
    };
    // The second round clicks the same row again, which must work as a fresh choice although the
    // stored skin is already 2.
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        QTest::mouseClick(window.lstGUI.viewport(), Qt::LeftButton, {}, entry(1));
        EXPECT_EQ(StoredSkin(), "2");
        EXPECT_EQ(window.lstGUI.ListIndex(), -1);
        // The highlight lives in the selection model, apart from ListIndex, so both have to be
        // checked.
        EXPECT_TRUE(window.lstGUI.selectionModel()->selectedIndexes().isEmpty());
    }
    // Skin 3 has no pictures: choosing it would be refused with a box.
    QTest::mouseClick(window.lstGUI.viewport(), Qt::RightButton, {}, entry(2));
    EXPECT_EQ(StoredSkin(), "2");
    EXPECT_EQ(window.lstGUI.ListIndex(), -1);
    EXPECT_TRUE(window.lstGUI.selectionModel()->selectedIndexes().isEmpty());
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(SkinChooser, ScrollBarsMoveThePreviewToTheirEnds) {
    forms::frmGUI& window = frmGUI();
    window.scrlExample1.SetValue(725);
    window.scrlExample2.SetValue(1024);
    // The picture moves against the bar: a value of 725 puts its top edge 725 above the frame.
    EXPECT_EQ(window.picExample.Top(), -725);
    EXPECT_EQ(window.picExample.Left(), -1024);
}

TEST_F(SkinChooser, CancelShowsTheMainMenuAndUnloads) {
    frmGUI().picCancel_Click();
    EXPECT_TRUE(frmMainMenu().Visible());
    // Asked through IsLoaded, because calling frmGUI() would load the window again.
    EXPECT_FALSE(pf::IsLoaded<forms::frmGUI>());
}

}  // namespace
