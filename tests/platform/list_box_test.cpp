// The list box control.
#include "platform/list_box.h"

#include <gtest/gtest.h>

#include "platform/runtime.h"

namespace {

TEST(ListBox, CarriesItsNameAndKeepsEntriesInTheOrderAdded) {
    QWidget parent;
    pf::ListBox list(&parent, "lstNames", 4, 8, 100, 120);
    EXPECT_EQ(list.objectName(), "lstNames");
    EXPECT_EQ(list.accessibleName(), "lstNames");
    EXPECT_EQ(list.geometry(), QRect(4, 8, 100, 120));

    list.AddItem("zeta");
    list.AddItem("alpha");
    EXPECT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.List(0), "zeta");
    EXPECT_EQ(list.List(1), "alpha");
    EXPECT_EQ(list.List(2), "");
    EXPECT_EQ(list.List(-1), "");
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
}

TEST(ListBox, EntriesAreWindows1252TextShownPlain) {
    QWidget parent;
    pf::ListBox list(&parent, "lstNames", 0, 0, 100, 100);
    list.AddItem("<b>Caf\xE9</b> \x80");
    EXPECT_EQ(list.item(0)->text(), QString::fromUtf8("<b>Café</b> €"));
    EXPECT_EQ(list.List(0), "<b>Caf\xE9</b> \x80");
}

TEST(ListBox, SettingListIndexSelectsAnEntryOrNoneAndFiresClick) {
    QWidget parent;
    pf::ListBox list(&parent, "lstNames", 0, 0, 100, 100);
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    EXPECT_EQ(list.ListIndex(), -1);
    list.AddItem("a");
    list.AddItem("b");
    EXPECT_EQ(clicks, 0);
    list.SetListIndex(1);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_TRUE(list.item(1)->isSelected());
    EXPECT_EQ(clicks, 1);
    list.SetListIndex(-1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_EQ(clicks, 2);
    for (long index : {-2L, 2L}) {
        try {
            list.SetListIndex(index);
            ADD_FAILURE() << index;
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.Number(), rt::kInvalidArgument);
        }
    }
    EXPECT_EQ(clicks, 2);
    list.Clear();
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks, 2);
}

TEST(ListBox, ThePlayerMovingTheSelectionFiresClick) {
    QWidget parent;
    pf::ListBox list(&parent, "lstNames", 0, 0, 100, 100);
    list.AddItem("a");
    list.AddItem("b");
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    list.setCurrentRow(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

TEST(ListBox, ASortedListPlacesMarksBeforeDigitsBeforeLettersIgnoringCase) {
    QWidget parent;
    pf::ListBox list(&parent, "lstInv", 0, 0, 100, 100);
    list.SetSorted(true);
    for (const char* entry : {"10: Sword", "b", "<free inventory slot>", "1: Axe", "A", "2: Bow"})
        list.AddItem(entry);
    std::vector<std::string> shown;
    for (long i = 0; i < list.ListCount(); ++i) shown.push_back(list.List(i));
    EXPECT_EQ(shown, (std::vector<std::string>{"<free inventory slot>", "1: Axe", "10: Sword",
                                               "2: Bow", "A", "b"}));
}

}  // namespace
