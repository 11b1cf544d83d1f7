// The options window's boxes as loaded from the settings.
#include "windows/frm_options.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <filesystem>

#include "core/settings.h"
#include "engine/chat_filter.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"
#include "windows/frm_vx.h"

namespace {

// Loads the options window from a settings file in a temporary folder, works its boxes and labels,
// and reads the results from the controls, the ini files and FilterWords. SetUp() points the
// program at that folder before a test touches frmOptions(), because the window takes its ticks
// from the settings as it loads. A test that needs stored values therefore writes them first and
// calls frmOptions() or Boxes() afterwards.
class frmOptionsTest : public ::testing::Test {
protected:
    void SetUp() override { folder_.UseAsProgramFolder(); }

    // The values stand in option order, so index n holds box n + 1; the call loads the window if
    // it is not loaded yet.
    static std::vector<int> Boxes() {
        forms::frmOptions& w = frmOptions();
        return {w.chkOption1.Value(),  w.chkOption2.Value(), w.chkOption3.Value(),
                w.chkOption4.Value(),  w.chkOption5.Value(), w.chkOption6.Value(),
                w.chkOption7.Value(),  w.chkOption8.Value(), w.chkOption9.Value(),
                w.chkOption10.Value(), w.chkOption11.Value()};
    }

    testsupport::TempFolder folder_;
};

TEST_F(frmOptionsTest, WithoutStoredOptionsEveryBoxButFootprintsIsTicked) {
    EXPECT_EQ(Boxes(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}));
    EXPECT_TRUE(frmOptions().optClouds.Value());
    EXPECT_FALSE(frmOptions().chkOption11.VisibleFlag());
}

// A 0 or 1 in the settings decides the box; an empty text, "x" and "2" leave boxes 2, 3 and 7 at
// their ticked default. Boxes 4, 5, 8 and 9 have no entry and stay ticked too.
TEST_F(frmOptionsTest, StoredZeroesAndOnesSetTheBoxesAndAnythingElseLeavesThem) {
    const char* stored[][2] = {{"Option1", "0"}, {"Option2", ""},  {"Option3", "x"},
                               {"Option6", "0"}, {"Option7", "2"}, {"Option10", "1"},
                               {"Option11", "0"}};
    for (const auto& entry : stored) WriteIniValue("OPTIONS", entry[0], entry[1], SetupIniPath());
    EXPECT_EQ(Boxes(), (std::vector<int>{0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0}));
}

TEST_F(frmOptionsTest, SaveAndCloseWritesEveryStoredBoxAndHidesTheWindow) {
    forms::frmOptions& w = frmOptions();
    w.Show();
    for (pf::CheckBox* box :
         {&w.chkOption1, &w.chkOption2, &w.chkOption3, &w.chkOption4, &w.chkOption5, &w.chkOption6,
          &w.chkOption7, &w.chkOption8, &w.chkOption9, &w.chkOption10})
        box->SetValue(0);
    QTest::mouseClick(&w.Label1, Qt::LeftButton);
    EXPECT_FALSE(w.Visible());
    for (int key = 1; key <= 10; ++key) {
        EXPECT_EQ(ReadIniValue("OPTIONS", "Option" + std::to_string(key), SetupIniPath()), "0")
            << key;
    }
    // The loop above cleared ten boxes and left the eleventh ticked, so its key reads 1.
    EXPECT_EQ(ReadIniValue("OPTIONS", "Option11", SetupIniPath()), "1") << "the hidden box";
    EXPECT_EQ(w.chkOption7.Value(), 0) << "the boxes stay in force";
}

TEST_F(frmOptionsTest, TheCustomCursorBoxSetsThePlayAreasPointer) {
    // The icon must lie on disk before frmVX() creates the game window, which takes up the hand
    // even though Option9 is 0. Loading the options window afterwards applies the 0 and puts the
    // arrow back.
    std::filesystem::create_directories(folder_.Path() / "graphics");
    QImage hand(32, 32, QImage::Format_ARGB32);
    hand.fill(Qt::yellow);
    ASSERT_TRUE(
        hand.save(QString::fromStdString((folder_.Path() / "graphics/Hand.ico").string()), "ICO"));
    WriteIniValue("OPTIONS", "Option9", "0", SetupIniPath());
    ASSERT_FALSE(frmVX().picScreen.cursor().pixmap().isNull()) << "created with the hand";

    frmOptions();
    EXPECT_TRUE(frmVX().picScreen.cursor().pixmap().isNull());
    EXPECT_EQ(frmVX().picScreen.cursor().shape(), Qt::ArrowCursor);

    QTest::mouseClick(&frmOptions().chkOption9, Qt::LeftButton);
    EXPECT_EQ(frmOptions().chkOption9.Value(), 1);
    EXPECT_FALSE(frmVX().picScreen.cursor().pixmap().isNull());
}

TEST_F(frmOptionsTest, TheFilterSlotTakesDigitsAndBackspaceOnly) {
    testsupport::ExpectBox("Only use numbers!");
    // Held by reference, so the size read after the keys covers them all: one box for the x, none
    // for the backspace or the 3.
    const std::vector<pf::MsgBoxCall>& boxes = testsupport::ShownBoxes();
    forms::frmOptions& w = frmOptions();
    w.Show();
    QApplication::setActiveWindow(&w);
    w.txtFiltNum.setFocus();
    QApplication::processEvents();
    QTest::keyClick(&w.txtFiltNum, Qt::Key_Backspace);
    QTest::keyClicks(&w.txtFiltNum, "x3");
    EXPECT_EQ(w.txtFiltNum.Text(), "3");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Only use numbers!");
    EXPECT_EQ(boxes[0].icon, pf::Icon::Critical);
    EXPECT_EQ(boxes[0].title, "Brindlewood");
}

// The player's word k is filter slot k + 7, stored as Word k in filter.ini.
TEST_F(frmOptionsTest, UpdateFilterStoresTheTrimmedWordInTheSlotTyped) {
    // Slot 12 lies above the last word, so it is brought down to 9 and the slot box shows 9; the
    // word lands in filter slot 9 + 7 = 16.
    forms::frmOptions& w = frmOptions();
    const std::string filterFile = (folder_.Path() / "filter.ini").string();
    const struct {
        const char* slot;
        const char* typed;
        const char* slotAfter;
        long filterSlot;
        const char* key;
    } cases[] = {
        {"3", "  heck  ", "3", 10, "Word3"},
        {"12", " gosh", "9", 16, "Word9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        w.txtFiltNum.SetText(c.slot);
        w.txtFiltEdit.SetText(c.typed);
        QTest::mouseClick(&w.lblFiltUp, Qt::LeftButton);
        EXPECT_EQ(w.txtFiltNum.Text(), c.slotAfter);
        EXPECT_EQ(FilterWords(c.filterSlot), rt::Trim(c.typed));
        EXPECT_EQ(ReadIniValue("FILTER", c.key, filterFile), rt::Trim(c.typed));
    }
    // A copy of the whole table, so a word stored in any slot would show in the comparison.
    const auto before = FilterWords;
    w.txtFiltNum.SetText("");
    w.txtFiltEdit.SetText("darn");
    QTest::mouseClick(&w.lblFiltUp, Qt::LeftButton);
    EXPECT_EQ(w.txtFiltNum.Text(), "") << "an empty slot box stores nothing and stays empty";
    EXPECT_TRUE(FilterWords == before);
}

// The keys and a paste put one character into the slot box; a text the program puts there whole is
// read as every typed number: one too large to hold is a slot above the last, none below the first.
TEST_F(frmOptionsTest, UpdateFilterTakesASlotNumberOfAnySize) {
    forms::frmOptions& w = frmOptions();
    const std::string filterFile = (folder_.Path() / "filter.ini").string();
    // In 1d999 the d is read as an exponent sign, like the e in 1e999. &HFFFF counts as below the
    // first slot, not as 65535, which would have been brought down to 9; 12abc counts as its
    // leading 12.
    const struct {
        const char* slot;
        const char* slotAfter;
        long word;  // 0: no word stored
    } cases[] = {
        {"1e999", "9", 9},       {"-1e999", "-1e999", 0}, {"1d999", "9", 9},
        {"&HFFFF", "&HFFFF", 0}, {"12abc", "9", 9},       {"", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        // Every row types the same word, so the file and the nine slots are emptied first;
        // otherwise a drat left by an earlier row could pass for this row's.
        std::filesystem::remove(filterFile);
        for (long k = 1; k <= 9; ++k) SaveFilterWord(k, "");
        const auto before = FilterWords;
        w.txtFiltNum.SetText(c.slot);
        w.txtFiltEdit.SetText("drat");
        QTest::mouseClick(&w.lblFiltUp, Qt::LeftButton);
        EXPECT_EQ(w.txtFiltNum.Text(), c.slotAfter);
        if (c.word == 0) {
            EXPECT_TRUE(FilterWords == before);
        } else {
            EXPECT_EQ(FilterWords(c.word + 7), "drat");
            EXPECT_EQ(ReadIniValue("FILTER", "Word" + std::to_string(c.word), filterFile), "drat");
        }
    }
}

// The window lives as long as the program: a close by the window manager once unloaded it, and
// the next use read the ticks back from the settings, losing those not saved.
TEST_F(frmOptionsTest, CloseByTheWindowManagerHidesTheWindowAndKeepsItsTicks) {
    forms::frmOptions& w = frmOptions();
    w.Show();
    // Not saved, so a window loaded again would show the default tick; the 0 read at the end
    // proves that the same window is still there.
    w.chkOption2.SetValue(0);
    w.close();
    QApplication::processEvents();
    ASSERT_TRUE(pf::IsLoaded<forms::frmOptions>());
    EXPECT_FALSE(frmOptions().Visible());
    EXPECT_EQ(frmOptions().chkOption2.Value(), 0);
}

}  // namespace
