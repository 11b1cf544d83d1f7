// The buddy list window: opened from the file, its sorted list, and its buttons.
#include "windows/frm_buddy_list.h"

#include <gtest/gtest.h>

#include <QTest>
#include <fstream>

#include "support/play_fixture.h"
#include "support/temp_folder.h"
#include "windows/buddy_list.h"

namespace {

// Exercises the buddy list window from its creation, when it reads buddy.bw, to its unloading. A
// click on a label changes the slots, the file or the shown list, or hands the selected name to
// the chat line or the server. The tests tell these apart by altering one of them, such as
// clearing a slot in memory, and then looking at the others. The file has to be written before the
// first call of frmBuddyList(), because that call creates the window.
TEST(frmBuddyList, OpensWithItsCaptionAndTheNamesOfTheFile) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    std::string bytes = std::string("\x03\x00", 2) + "Ann" + std::string("\x00\x00", 2) +
                        std::string("\x04\x00", 2) + "Ben ";
    std::ofstream(folder.Path() / "buddy.bw", std::ios::binary) << bytes;

    forms::frmBuddyList& window = frmBuddyList();
    EXPECT_EQ(window.Caption(), "Brindlewood Pallgram v1.02");
    EXPECT_EQ(window.lstOnline.objectName(), "lstOnline");
    EXPECT_EQ(window.lstOnline.accessibleName(), "lstOnline");
    // The empty second slot gets no row, so "Ben " is row 1 but slot 2. Its trailing blank
    // survives, because names read from the file are not trimmed as AddBuddy trims them.
    ASSERT_EQ(window.lstOnline.ListCount(), 2);
    EXPECT_EQ(window.lstOnline.List(0), "Ann");
    EXPECT_EQ(window.lstOnline.List(1), "Ben ");
    EXPECT_EQ(Buddies(2), "Ben ");
}

TEST(frmBuddyList, UnloadedWindowIsCreatedAfreshAndReadsTheFileAgain) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    AddBuddy("Cleo");
    pf::Unload(frmBuddyList());
    EXPECT_FALSE(pf::IsLoaded<forms::frmBuddyList>());
    // Empties the slot in memory but not in the file, so "Cleo" can come back only by the new
    // window reading the file.
    Buddies(0).clear();
    EXPECT_EQ(frmBuddyList().lstOnline.List(0), "Cleo");
}

// The window's buttons, clicked as a player does.
class BuddyButtons : public testsupport::PlayFixture {
protected:
    // The base fixture is set up first, then the file is written, and only then is the window
    // created and shown.
    void SetUp() override {
        PlayFixture::SetUp();
        std::ofstream(folder_.Path() / "buddy.bw", std::ios::binary)
            << std::string("\x03\x00", 2) + "Zed" + std::string("\x03\x00", 2) + "Ann" +
                   std::string("\x03\x00", 2) + "bob" + std::string("\x03\x00", 2) + "BOB";
        frmBuddyList().Show();
    }

    static void Click(QWidget& control) { QTest::mouseClick(&control, Qt::LeftButton); }

    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (long i = 0; i < frmBuddyList().lstOnline.ListCount(); ++i)
            names.push_back(frmBuddyList().lstOnline.List(i));
        return names;
    }

    // Clicks the middle of the row as a player would, then checks that the list box made it the
    // current row. The comparison respects case, so "bob" and "BOB" can be picked separately.
    static void Select(const std::string& name) {
        pf::ListBox& list = frmBuddyList().lstOnline;
        for (long i = 0; i < list.ListCount(); ++i) {
            if (list.List(i) == name) {
                QPoint at = list.visualRect(list.Entry(i)).center();
                QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
            }
        }
        ASSERT_EQ(list.List(list.ListIndex()), name);
    }
};

TEST_F(BuddyButtons, TheListIsSortedAndItsShortcutsActOnTheSelectedName) {
    forms::frmBuddyList& w = frmBuddyList();
    // "bob" in slot 2 and "BOB" in slot 3 are equal when case is ignored, and they appear here in
    // slot order.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Ann", "bob", "BOB", "Zed"}));

    // Without a selection Label4 writes a bare "!" and Label5 sends nothing, which is why one
    // PARTY message is expected further down.
    Click(w.Label4);
    Click(w.Label5);
    EXPECT_EQ(frmVX().txtSayMsg.Text(), "!") << "nothing selected";
    Select("Ann");
    Click(w.Label4);
    EXPECT_EQ(frmVX().txtSayMsg.Text(), "!Ann");
    Click(w.Label5);
    EXPECT_EQ(Sent(1), std::vector<std::string>{testsupport::Wire("PARTY", {"Ann"})});

    // The first slot matching without case goes, and the list is read back from the file.
    Select("BOB");
    Click(w.Label3);
    // The selected row came from slot 3, but removal goes by name, so the match in slot 2 is the
    // one emptied.
    EXPECT_EQ(Buddies(2), "");
    EXPECT_EQ(Buddies(3), "BOB");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Ann", "BOB", "Zed"}));

    // Changes memory alone, so the next click shows whether Label1 reads the file or merely
    // redraws the slots.
    Buddies(3).clear();
    Click(w.Label1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Ann", "BOB", "Zed"})) << "read from the file";

    Click(w.Label6);
    EXPECT_TRUE(Shown().empty());
    Click(w.Label1);
    EXPECT_TRUE(Shown().empty()) << "the file is emptied too";
}

TEST_F(BuddyButtons, RulesToggleAndCloseUnloads) {
    forms::frmBuddyList& w = frmBuddyList();
    EXPECT_FALSE(w.picRules.VisibleFlag());
    Click(w.Label7);
    EXPECT_TRUE(w.picRules.Visible());
    Click(w.Label7);
    EXPECT_FALSE(w.picRules.VisibleFlag());
    // Unloads the window, so the reference w must not be used after this click.
    Click(w.Label2);
    EXPECT_FALSE(pf::IsLoaded<forms::frmBuddyList>());
}

TEST_F(BuddyButtons, AddedBuddiesShowAndStay) {
    forms::frmBuddyList& w = frmBuddyList();
    AddBuddy(" Cleo ");
    const std::vector<std::string> all = {"Ann", "bob", "BOB", "Cleo", "Zed"};
    EXPECT_EQ(Shown(), all);
    // Slots 0 to 3 are taken by the file, so the trimmed name lands in slot 4 although it is
    // sorted into row 3.
    EXPECT_EQ(Buddies(4), "Cleo");
    pf::Unload(w);
    // Shown() creates a new window here, which finds Cleo in the file.
    EXPECT_EQ(Shown(), all);
}

}  // namespace
