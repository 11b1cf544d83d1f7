// The buddy list and its file.
#include "windows/buddy_list.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/chat_output.h"
#include "support/huge_file.h"
#include "support/temp_folder.h"
#include "windows/frm_buddy_list.h"
#include "windows/frm_vx.h"

namespace {

namespace fs = std::filesystem;

// Drives the buddy list through its free functions and compares three views of it: the slots in
// memory, the bytes of buddy.bw and the rows of the window's list box. The helpers here build and
// read those views, so a test can write a file with FileOf, load it, change a name and check what
// became of the file. The slots and the window are shared by the whole process, while the file
// lives in a folder of the fixture's own. A test therefore writes its file first and then calls
// LoadBuddyList, which replaces what the slots held before.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file form of a list: slot i holds names[i], the slots after them are empty.
std::string FileOf(const std::vector<std::string>& names) {
    // A slot is a two-byte length, low byte first, followed by that many characters. "Bob" becomes
    // 03 00 and three letters, and an empty slot is just 00 00, so a list without names still
    // takes two bytes a slot.
    std::string bytes;
    for (long slot = 0; slot < BuddySlots; ++slot) {
        std::string name = slot < static_cast<long>(names.size()) ? names[slot] : "";
        bytes += static_cast<char>(name.size() & 0xFF);
        bytes += static_cast<char>(name.size() >> 8);
        bytes += name;
    }
    return bytes;
}

// Reads the rows as the window shows them. Calling frmBuddyList() creates the window if it is not
// loaded, and a window being created reads the file.
std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (long i = 0; i < frmBuddyList().lstOnline.ListCount(); ++i) {
        names.push_back(frmBuddyList().lstOnline.List(i));
    }
    return names;
}

// Fills the slots from Friend0 to Friend100, so the number in a name is also its slot and a test
// can free a known slot by name.
std::vector<std::string> FullList() {
    std::vector<std::string> names;
    for (long slot = 0; slot < BuddySlots; ++slot) names.push_back("Friend" + std::to_string(slot));
    return names;
}

class BuddyListTest : public ::testing::Test {
protected:
    // The temporary folder becomes the program folder before the test body runs, so the list code
    // reads and writes buddy.bw there.
    void SetUp() override { folder_.UseAsProgramFolder(); }
    fs::path File() const { return folder_.Path() / "buddy.bw"; }
    void WriteFile(const std::string& bytes) const {
        std::ofstream(File(), std::ios::binary) << bytes;
    }
    testsupport::TempFolder folder_;
};

TEST_F(BuddyListTest, FileHoldsEveryOneOfTheSlotsAsLengthAndText) {
    AddBuddy("  Alice ");
    AddBuddy("Bob");
    // The lengths are given as counted strings because a plain literal would end at its zero byte.
    // They also stand apart from the names: in one literal, \x00 followed by the A of Alice would
    // be read as a longer hex escape. The 99 remaining slots are two zero bytes each, which makes
    // 101 slots with the two in use.
    std::string expected = std::string("\x05\x00", 2) + "Alice" + std::string("\x03\x00", 2) +
                           "Bob" + std::string(99 * 2, '\0');
    EXPECT_EQ(ReadAll(File()), expected);
    EXPECT_EQ(Buddies(0), "Alice");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Alice", "Bob"}));
}

// The window's list sorts the names itself, letter case ignored.
TEST_F(BuddyListTest, ListShowsOnlyTheNamedSlotsSorted) {
    // Slot 1 stays empty between two names and slot 100 is the last one, so the test covers a gap
    // as well as the end of the file. In plain byte order "amy" would come after "Zed".
    std::vector<std::string> names(BuddySlots);
    names[0] = "Zed";
    names[2] = "amy";
    names[100] = "Last";
    WriteFile(FileOf(names));
    LoadBuddyList();
    EXPECT_EQ(Buddies(2), "amy");
    EXPECT_EQ(Buddies(1), "");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"amy", "Last", "Zed"}));
}

TEST_F(BuddyListTest, NameGoesToTheFirstFreeSlot) {
    std::vector<std::string> names = FullList();
    // Slot 0 is the one gap in a full list, so the added name has a single place to go. The later
    // removals open slots 50 and 7 in the same way.
    names[0] = "";
    WriteFile(FileOf(names));
    LoadBuddyList();
    AddBuddy("New");
    EXPECT_EQ(Buddies(0), "New");
    RemoveBuddy("Friend50");
    EXPECT_EQ(Buddies(50), "");
    AddBuddy("Next");
    EXPECT_EQ(Buddies(50), "Next");
    // A name already on the list takes another slot.
    RemoveBuddy("Friend7");
    AddBuddy("New");
    EXPECT_EQ(Buddies(7), "New");
}

TEST_F(BuddyListTest, FullListTellsThePlayerAndStoresNothing) {
    WriteFile(FileOf(FullList()));
    LoadBuddyList();
    // The bytes are taken after loading and before the refused add, so a rewrite with different
    // content would show.
    std::string before = ReadAll(File());
    AddBuddy("Extra");
    EXPECT_EQ(ReadAll(File()), before);
    for (long slot = 0; slot < BuddySlots; ++slot) EXPECT_NE(Buddies(slot), "Extra");

    std::string chat = frmVX().txtDefault.Text();
    std::string message = "You have maxed out your buddy list!";
    // Stops the test when the chat is shorter than the message. The unsigned subtraction below
    // would otherwise wrap round to a huge offset and substr would throw.
    ASSERT_GE(chat.size(), message.size());
    EXPECT_EQ(chat.substr(chat.size() - message.size()), message);
    // A cursor moved to the end reports the format of the last character, which belongs to the
    // message just added.
    QTextCursor end(frmVX().txtDefault.document());
    end.movePosition(QTextCursor::End);
    EXPECT_EQ(end.charFormat().foreground().color(), ConsoleColour(9));
}

TEST_F(BuddyListTest, RemovalEmptiesOnlyTheFirstNameMatchingWithoutCase) {
    WriteFile(FileOf({"Bob", "alice", "Carl", "ALICE"}));
    LoadBuddyList();
    // The blanks are trimmed and case is ignored, so slot 1 matches first and "ALICE" in slot 3
    // stays. The emptied slot is left as a gap, and the names after it keep their slot numbers.
    RemoveBuddy("  Alice ");
    EXPECT_EQ(Buddies(1), "");
    EXPECT_EQ(Buddies(3), "ALICE");
    EXPECT_EQ(ReadAll(File()), FileOf({"Bob", "", "Carl", "ALICE"}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"ALICE", "Bob", "Carl"}));

    // A name that is not on the list leaves the file as it was.
    RemoveBuddy("Nobody");
    EXPECT_EQ(ReadAll(File()), FileOf({"Bob", "", "Carl", "ALICE"}));
}

TEST_F(BuddyListTest, FileEndingEarlyLeavesTheRemainingSlotsEmpty) {
    std::string whole = FileOf({"Ann", "Ben", "Cy", "Dora"});
    // Ann and Ben take 2 + 3 bytes each and Cy takes 2 + 2, so Dora's slot starts at byte 14. The
    // cuts fall at 14, at 15 after one length byte, and at 18 after the length and "Do". That
    // partial name is dropped, not kept as "Do".
    std::size_t fourthSlot = 5 + 5 + 4;
    const std::pair<const char*, std::string> cases[] = {
        {"after three slots", whole.substr(0, fourthSlot)},
        {"inside a length", whole.substr(0, fourthSlot + 1)},
        {"inside a name", whole.substr(0, fourthSlot + 4)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Put into memory only, so it disappears only if loading also empties the slots that the
        // short file does not reach.
        Buddies(50) = "Stale";
        WriteFile(bytes);
        LoadBuddyList();
        EXPECT_EQ(Shown(), (std::vector<std::string>{"Ann", "Ben", "Cy"}));
        EXPECT_EQ(Buddies(3), "");
        EXPECT_EQ(Buddies(50), "");
    }
}

// Adding before the window had ever been opened saved the one new name over the player's list.
TEST_F(BuddyListTest, TheFirstChangeOfARunKeepsTheSavedList) {
    const struct {
        const char* what;
        void (*change)();
        std::vector<std::string> after;
    } cases[] = {
        {"an add", [] { AddBuddy("Cy"); }, {"Ann", "Ben", "Cy"}},
        {"a removal", [] { RemoveBuddy("ann"); }, {"", "Ben"}},
    };
    // Each change is the first of its run: the child runs the binary afresh, so no list read by an
    // earlier test in this process counts as read.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The child reports through its exit status, because a failed expectation inside it would
        // not reach this process. Status 0 means the file holds the saved names with the one
        // change made.
        ASSERT_EXIT(
            {
                WriteFile(FileOf({"Ann", "Ben"}));
                c.change();
                std::exit(ReadAll(File()) == FileOf(c.after) ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

// Reading the file whole before looking at its size let one huge file take all the memory.
TEST_F(BuddyListTest, AHugeFileIsRefusedByItsSizeWithoutBeingRead) {
    // The file claims 1 GiB while the child below may grow by 256 MiB, so reading it whole would
    // break the cap.
    testsupport::MakeSparseFile(File(), std::uintmax_t{1} << 30);
    // Creates the window before the child starts, so the child does not have to create it under
    // the memory cap.
    RefreshBuddyList();
    EXPECT_EXIT(
        {
            testsupport::CapMemoryGrowth(std::uintmax_t{256} << 20);
            LoadBuddyList();
            // A forked child holds none of the parent's threads, so it skips the exit handlers:
            // the network library's would wait for a lookup thread that only the parent has.
            std::_Exit(Shown().empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(BuddyListTest, MissingFileIsAnEmptyList) {
    // Loading with no file must empty the slots in memory, and it must not create the file either.
    Buddies(0) = "Stale";
    LoadBuddyList();
    EXPECT_EQ(Buddies(0), "");
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(BuddyListTest, ClearingEmptiesEverySlotTheFileAndTheList) {
    WriteFile(FileOf({"Ann", "Ben"}));
    LoadBuddyList();
    ClearBuddyList();
    // An emptied list is still a full-length file: 101 slots of two zero bytes make 202.
    EXPECT_EQ(ReadAll(File()), std::string(202, '\0'));
    EXPECT_EQ(Buddies(0), "");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(BuddyListTest, RefreshingCreatesTheWindowHiddenWhichLoadsTheFile) {
    WriteFile(FileOf({"", "", "", "", "Eve"}));
    // Has to come before Shown() or frmBuddyList() is called, since either would create the window
    // and leave nothing for RefreshBuddyList to do.
    EXPECT_FALSE(pf::IsLoaded<forms::frmBuddyList>());
    RefreshBuddyList();
    ASSERT_TRUE(pf::IsLoaded<forms::frmBuddyList>());
    EXPECT_FALSE(frmBuddyList().Visible());
    // Eve keeps slot 4 in memory but is the first row of the list, because empty slots get no row.
    // A row number is therefore not a slot number.
    EXPECT_EQ(Buddies(4), "Eve");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Eve"});
}

}  // namespace
