// The record chooser: filled by the list messages, searched by whole words, and its Ok and Cancel
// with the editing flags, checked on the wire.
#include "editors/frm_index.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/content.h"
#include "dispatch/dispatch_fixture.h"
#include "dispatch/dispatcher.h"
#include "frontend/startup.h"
#include "support/link_fixture.h"
#include "support/play_fixture.h"

namespace {

using dispatchtest::Msg;
using testsupport::Wire;

// Writes each name into the item table as fixed-length text of kNameLength; records not named in
// the map are left alone. It has to run before the list message, which is what fills the chooser
// with the names.
void NameItems(const std::map<long, std::string>& names) {
    for (const auto& [n, name] : names) Items(n).Name = rt::FixedText(name, kNameLength);
}

struct Press {
    std::string text;
    std::string label;
    long selected;  // the line selected afterwards
};

// One chooser window and the clicks made in it, in order. The range ends are text because they go
// into text boxes, which lets a row try an entry such as "1000x".
struct SearchCase {
    std::string what;
    std::map<long, std::string> names;
    std::string rangeFrom = "0";
    std::string rangeTo = "1200";
    std::vector<Press> presses;
};

// GoogleTest finds this by argument lookup and prints the row's name when a case fails; without it
// the struct would be dumped as raw bytes.
void PrintTo(const SearchCase& row, std::ostream* out) {
    *out << row.what;
}

const SearchCase kSearches[] = {
    {"WholeWordsOnlyWithoutRegardToCase",
     {{7, "Iron sword"}, {9, "Swords"}, {10, "Longsword"}},
     "0",
     "1200",
     {{"Sword", "sword was found on line 7!", 6},
      {"Sword", "sword was not found!", 6},
      {"Sword", "sword was not found!", 6}}},
    {"FindNextGoesOnPastTheLastLineFound",
     {{2, "Red gem"}, {4, "Blue gem"}},
     "0",
     "1200",
     {{"gem", "gem was found on line 2!", 1},
      {"gem", "gem was found on line 4!", 3},
      {"gem", "gem was not found!", 3}}},
    {"TheNumberOfALineIsNeverMatched",
     {{7, "Iron sword"}},
     "0",
     "1200",
     {{"7", "7 was not found!", 0}, {"7:", "7: was not found!", 0}}},
    {"TheEarliestWordDecidesNotTheEarliestLine",
     {{3, "Sword"}, {5, "Axe"}},
     "0",
     "1200",
     {{"axe sword", "axe was found on line 5!", 4}, {"axe sword", "sword was not found!", 4}}},
    {"ANewSearchTextStartsAgainFromTheFirstLine",
     {{1, "Apple"}},
     "0",
     "1200",
     {{"apple", "apple was found on line 1!", 0},
      {"apple", "apple was not found!", 0},
      {"APPLE", "apple was found on line 1!", 0}}},
    {"LinesPastTheDefaultRangeAreNotSearched",
     {{1300, "Gem"}},
     "0",
     "1200",
     {{"gem", "gem was not found!", 0}}},
    {"AWidenedRangeReachesThem",
     {{1300, "Gem"}},
     "0",
     "1499",
     {{"gem", "gem was found on line 1300!", 1299}}},
    {"ARangeBeyondTheListIsCutToIt",
     {{1500, "Gem"}},
     "1000x",
     "99999",
     {{"gem", "gem was found on line 1500!", 1499}}},
    {"ARangeWhoseFirstLineIsAfterItsLastFindsNothing",
     {{4, "Gem"}},
     "5",
     "3",
     {{"gem", "gem was not found!", 0}}},
    {"NoSearchWordsFindNothing", {{4, "Gem"}}, "0", "1200", {{"   ", " was not found!", 0}}},
};

class ChooserSearch : public ::testing::TestWithParam<SearchCase> {
protected:
    // In play the game window, which owns the chooser, is up before any editor message.
    void SetUp() override { frmVX(); }
    dispatchtest::Boxes boxes_;
};

// Names come first, then the message that fills the list, then the range, then the presses. All
// presses use the same window, since the place reached by one search decides where the next
// begins.
TEST_P(ChooserSearch, Case) {
    const SearchCase& row = GetParam();
    NameItems(row.names);
    HandleServerMessage(Msg("itemeditor"));
    forms::frmIndex& chooser = frmIndex();
    // Both ends are written in every case, even where the row holds "0" and "1200", so the result
    // follows the row and not what the window opened with.
    chooser.txtSearchTo(0).SetText(row.rangeFrom);
    chooser.txtSearchTo(1).SetText(row.rangeTo);
    for (const Press& press : row.presses) {
        SCOPED_TRACE("search \"" + press.text + "\"");
        // Typing the same text again is no change.
        if (chooser.txtSearch.Text() != press.text) chooser.txtSearch.SetText(press.text);
        chooser.Command1.PerformClick();
        // The label and the selection are checked together because a failed search changes the
        // label but must leave the selected line where it was.
        EXPECT_EQ(chooser.lblSearch.Caption(), press.label);
        EXPECT_EQ(chooser.lstIndex.ListIndex(), press.selected);
    }
    // Bad ranges and blank searches are answered in the label alone, so no case may raise a
    // message box.
    EXPECT_EQ(boxes_.Calls().size(), 0u);
}

// The row's name becomes the test's name, so each must be unique and made of letters, digits or
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Table, ChooserSearch, ::testing::ValuesIn(kSearches),
                         [](const auto& info) { return info.param.what; });

class ChooserChoice : public testsupport::LinkFixture {
protected:
    // Takes the number of new messages expected and returns those after the ones already handed
    // out. With seen_ at 5, NewlySent(5) asks for 10 in total and returns the last five. Surplus
    // messages in the list are returned too, so comparing the result also catches a message too
    // many.
    std::vector<std::string> NewlySent(std::size_t expected) {
        std::vector<std::string> all = SentMessages(seen_ + expected);
        std::vector<std::string> fresh(all.begin() + static_cast<long>(seen_), all.end());
        seen_ = all.size();
        return fresh;
    }
    // The line counts from 0 and the record asked for is one higher: Choose(99) asks for record
    // 100.
    static void Choose(long line) {
        frmIndex().lstIndex.SetListIndex(line);
        frmIndex().cmdOk.PerformClick();
    }
    // How many sent messages earlier calls have returned; it moves forward with every call of
    // NewlySent.
    std::size_t seen_ = 0;
};

// The first line is selected on opening, so Ok without any choice asks for record 1. The flag
// outlives the window here, unlike after Cancel.
TEST_F(ChooserChoice, OkAsksForTheChosenRecordAndClosesLeavingTheFlagSet) {
    HandleServerMessage(Msg("itemeditor"));
    EXPECT_TRUE(ItemEditing);
    EXPECT_EQ(frmIndex().Caption(), "Index");
    EXPECT_EQ(frmIndex().lstIndex.ListIndex(), 0);
    frmIndex().cmdOk.PerformClick();
    EXPECT_EQ(NewlySent(1), std::vector<std::string>{Wire("EDITITEM", {"1"})});
    EXPECT_EQ(EditRecordNum, 1);
    EXPECT_FALSE(pf::IsLoaded<forms::frmIndex>());
    EXPECT_TRUE(ItemEditing);
}

// An index of -1 means no line is selected. Ok must then leave the window open and EditRecordNum
// at 0, so that the user can still choose.
TEST_F(ChooserChoice, OkWithoutASelectionDoesNothing) {
    HandleServerMessage(Msg("shopeditor"));
    frmIndex().lstIndex.SetListIndex(-1);
    frmIndex().cmdOk.PerformClick();
    EXPECT_EQ(NewlySent(0), std::vector<std::string>{});
    EXPECT_TRUE(frmIndex().Visible());
    EXPECT_EQ(EditRecordNum, 0);
}

// The list messages arrive in the reverse of the order expected on the wire, so a result that
// merely followed arrival would fail.
TEST_F(ChooserChoice, SeveralFlagsSendTheirChoicesInTheirFixedOrderWithOneNumber) {
    for (const char* list : {"signeditor", "spelleditor", "shopeditor", "npceditor", "itemeditor"})
        HandleServerMessage(Msg(list));
    EXPECT_EQ(frmIndex().lstIndex.ListCount(), 1500) << "the last list shown is the items'";
    Choose(99);
    EXPECT_EQ(NewlySent(5),
              (std::vector<std::string>{Wire("EDITITEM", {"100"}), Wire("EDITNPC", {"100"}),
                                        Wire("EDITSHOP", {"100"}), Wire("EDITSPELL", {"100"}),
                                        Wire("EDITSIGN", {"100"})}));
    // A choice the server never answered is asked for again with the next one.
    HandleServerMessage(Msg("npceditor"));
    // The five flags are still set after the first Ok, so this one click on index 2 sends five
    // requests again, each for record 3.
    Choose(2);
    EXPECT_EQ(NewlySent(5),
              (std::vector<std::string>{Wire("EDITITEM", {"3"}), Wire("EDITNPC", {"3"}),
                                        Wire("EDITSHOP", {"3"}), Wire("EDITSPELL", {"3"}),
                                        Wire("EDITSIGN", {"3"})}));
}

// The text "kept" marks the window: it survives while a further list message reuses the window and
// is gone once Cancel has closed it.
TEST_F(ChooserChoice, CancelClearsEveryFlagAndSendsNothing) {
    HandleServerMessage(Msg("itemeditor"));
    HandleServerMessage(Msg("signeditor"));
    frmIndex().txtSearch.SetText("kept");
    HandleServerMessage(Msg("spelleditor"));
    EXPECT_EQ(frmIndex().txtSearch.Text(), "kept") << "a new list keeps the open window";
    frmIndex().cmdCancel.PerformClick();
    // One expression covers all five flags, including those of lists that were never opened here.
    EXPECT_FALSE(ItemEditing || NpcEditing || ShopEditing || SpellEditing || SignEditing);
    EXPECT_FALSE(pf::IsLoaded<forms::frmIndex>());
    EXPECT_EQ(NewlySent(0), std::vector<std::string>{});

    // With only the sign flag set anew, a single EDITSIGN must go out. Any flag that had survived
    // Cancel would add its own request.
    HandleServerMessage(Msg("signeditor"));
    EXPECT_EQ(frmIndex().txtSearch.Text(), "") << "a new window starts afresh";
    Choose(4);
    EXPECT_EQ(NewlySent(1), std::vector<std::string>{Wire("EDITSIGN", {"5"})});
}

// Closing and keeping the flag do not depend on the request reaching the server, so the outcome
// matches an Ok with the link up.
TEST_F(ChooserChoice, ChoicesAreDroppedWithoutALinkAndTheWindowClosesAllTheSame) {
    HandleServerMessage(Msg("itemeditor"));
    Disconnect();
    Choose(0);
    EXPECT_FALSE(pf::IsLoaded<forms::frmIndex>());
    EXPECT_TRUE(ItemEditing);
}

}  // namespace
