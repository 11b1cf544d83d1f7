// The shop editor: opened by "editshop", driven by real clicks and keys, its trade lines, the one
// slot an Update writes with its two roundings, and the SAVESHOP bytes of Ok.
#include "editors/frm_shop_editor.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "core/content.h"
#include "dispatch/dispatch_fixture.h"
#include "dispatch/dispatcher.h"
#include "frontend/startup.h"
#include "support/link_fixture.h"
#include "support/message_boxes.h"
#include "support/modal_window.h"

namespace {

using dispatchtest::Msg;
using testsupport::kEnd;
using testsupport::kSep;

// The shop as "editshop" brings it: record 7, slot 2 trading 3 Apples for 1 Sword.
std::vector<std::string> ShopFields(const std::string& fixes = "0") {
    // The record number, three texts and the flag take indexes 0 to 4, so slot s starts at index 5
    // + 4 * (s - 1). Slot 3, for example, starts at 13. A test below overwrites trades by this
    // sum.
    std::vector<std::string> fields = {"7", "Corner shop", "Welcome", "Bye", fixes};
    for (long slot = 1; slot <= 8; ++slot) {
        if (slot == 2) {
            // The order is give item, give amount, get item, get amount, which the trade list
            // shows as "3 Apple for 1 Sword".
            fields.insert(fields.end(), {"1", "3", "2", "1"});
        } else {
            fields.insert(fields.end(), {"0", "0", "0", "0"});
        }
    }
    return fields;
}

// Names the three items the tests trade; the lists show an item without a name as its number and a
// colon, such as "1500: ".
void NameItems() {
    Items(1).Name = rt::FixedText("Apple", kNameLength);
    Items(2).Name = rt::FixedText("Sword", kNameLength);
    Items(3).Name = rt::FixedText("Iron shield", kNameLength);
}

void Retype(QWidget& box, const QString& text) {
    box.setFocus();
    // Selecting all and deleting comes first, because the typed keys would otherwise join the old
    // text.
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, text);
}

void ClickLine(pf::ListBox& list, long line) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(list.Entry(line)).center());
}

// Each key moves one entry down from the current one, so the result depends on the start. The
// lists open on entry 0, "None", and three downs then choose item 3.
void ChooseByKeys(pf::ComboBox& list, int downs) {
    list.setFocus();
    for (int i = 0; i < downs; ++i) QTest::keyClick(&list, Qt::Key_Down);
}

// Joins the entries into one text, so a single comparison covers their number, order and wording.
std::string Lines(const pf::ListBox& list) {
    std::string all;
    for (long i = 0; i < list.ListCount(); ++i) all += list.List(i) + "\n";
    return all;
}

// Runs the editor's opening from the message with `drive` acting on the modal window.
void OpenWith(const std::vector<std::string>& fields,
              const std::function<void(forms::frmShopEditor&)>& drive) {
    // The message handler opens the window modally and does not come back until it is closed. Each
    // `drive` must therefore end with Ok or Cancel, or the test would hang.
    testsupport::InModal(
        "frmShopEditor", [&] { HandleServerMessage(Msg("editshop", fields)); },
        [&] { drive(frmShopEditor()); });
}

class ShopEditor : public testsupport::LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        NameItems();
        // The same number as the first field of ShopFields, so the record asked for and the one
        // the message brings agree.
        EditRecordNum = 7;
        // Marks an editing session as running, so that a test can see Ok or Cancel end it.
        ShopEditing = true;
    }
    // Records the message boxes, letting a test prove that exactly one came up, or none.
    dispatchtest::Boxes boxes_;
};

TEST_F(ShopEditor, OpensOnTheRecordListsItsTradesAndStartsTheEntryRowAfresh) {
    // Set from inside the window's code. Without it the test would pass with no check made if the
    // window did not open.
    bool checked = false;
    OpenWith(ShopFields(), [&](forms::frmShopEditor& editor) {
        EXPECT_TRUE(editor.isModal());
        EXPECT_EQ(editor.Caption(), "Shop Editor");
        EXPECT_EQ(editor.txtName.Text(), "Corner shop");
        EXPECT_EQ(editor.txtJoinSay.Text(), "Welcome");
        EXPECT_EQ(editor.txtLeaveSay.Text(), "Bye");
        EXPECT_EQ(editor.chkFixesItems.Value(), 0);
        EXPECT_EQ(Lines(editor.lstTradeItem),
                  "Empty Trade Slot\n2: 3 Apple for 1 Sword\nEmpty Trade Slot\nEmpty Trade Slot\n"
                  "Empty Trade Slot\nEmpty Trade Slot\nEmpty Trade Slot\nEmpty Trade Slot\n");
        // The first slot is selected although the one filled trade sits in slot 2.
        EXPECT_EQ(editor.lstTradeItem.ListIndex(), 0);
        for (pf::ComboBox* list : {&editor.cmbItemGive, &editor.cmbItemGet}) {
            // "None" and 1500 items: with "None" at entry 0, an entry's index equals its item
            // number.
            EXPECT_EQ(list->ListCount(), 1501);
            EXPECT_EQ(list->List(0), "None");
            EXPECT_EQ(list->List(3), "3: Iron shield");
            EXPECT_EQ(list->List(1500), "1500: ");
            EXPECT_EQ(list->ListIndex(), 0);
        }
        EXPECT_EQ(editor.txtItemGiveValue.Text(), "1");
        EXPECT_EQ(editor.txtItemGetValue.Text(), "1");
        checked = true;
        editor.cmdCancel.PerformClick();
    });
    EXPECT_TRUE(checked);
}

TEST_F(ShopEditor, ChangingEveryControlAndOkSendsTheWholeShop) {
    OpenWith(ShopFields(), [](forms::frmShopEditor& editor) {
        Retype(editor.txtName, "Smithy");
        Retype(editor.txtJoinSay, "Hail");
        Retype(editor.txtLeaveSay, "Farewell");
        // Clicks near the left edge at half height, where the check box itself is drawn, since the
        // middle of the control may lie beside its label.
        QTest::mouseClick(&editor.chkFixesItems, Qt::LeftButton, {},
                          QPoint(6, editor.chkFixesItems.height() / 2));
        ClickLine(editor.lstTradeItem, 3);
        ChooseByKeys(editor.cmbItemGive, 3);
        // The same text goes into both amounts to show their different rounding: giving 2.9 rounds
        // down to 2, getting 2.9 rounds to 3. Slot 4 is then sent as 3, 2, 1, 3.
        Retype(editor.txtItemGiveValue, "2.9");
        ChooseByKeys(editor.cmbItemGet, 1);
        Retype(editor.txtItemGetValue, "2.9");
        QTest::mouseClick(&editor.cmdUpdate, Qt::LeftButton);
        EXPECT_EQ(editor.lstTradeItem.List(3), "4: 2 Iron shield for 3 Apple");
        // A second Update without a new selection would therefore write slot 1, not slot 4 again.
        EXPECT_EQ(editor.lstTradeItem.ListIndex(), 0) << "the selection goes back to slot 1";
        QTest::mouseClick(&editor.cmdOk, Qt::LeftButton);
    });
    std::string golden = "SAVESHOP" + kSep + "7" + kSep + "Smithy" + kSep + "Hail" + kSep +
                         "Farewell" + kSep + "1" + kSep;
    // The bars mark where zero bytes belong. A zero byte written in these literals would end the
    // text early, so the bars are exchanged once each trade is a std::string.
    const char* const trades[8] = {"0|0|0|0|", "1|3|2|1|", "0|0|0|0|", "3|2|1|3|",
                                   "0|0|0|0|", "0|0|0|0|", "0|0|0|0|", "0|0|0|0|"};
    for (const char* trade : trades) {
        std::string fields = trade;
        for (char& c : fields)
            if (c == '|') c = '\0';
        golden += fields;
    }
    golden += kEnd;
    // One message in all, so Update by itself sent nothing.
    EXPECT_EQ(SentMessages(1), std::vector<std::string>{golden});
    EXPECT_FALSE(ShopEditing);
    EXPECT_FALSE(pf::IsLoaded<forms::frmShopEditor>());
    // Ok writes the record here as well as sending it; the stored name is padded and needs
    // trimming to compare.
    EXPECT_EQ(rt::Trim(Shops(7).Name), "Smithy");
}

// Update writes the selected slot at once; Cancel neither sends nor takes it back.
TEST_F(ShopEditor, CancelSendsNothingAndKeepsWhatAnUpdateWrote) {
    OpenWith(ShopFields(), [](forms::frmShopEditor& editor) {
        Retype(editor.txtName, "Changed");
        ClickLine(editor.lstTradeItem, 0);
        ChooseByKeys(editor.cmbItemGive, 2);
        ChooseByKeys(editor.cmbItemGet, 2);
        QTest::mouseClick(&editor.cmdUpdate, Qt::LeftButton);
        QTest::mouseClick(&editor.cmdCancel, Qt::LeftButton);
    });
    EXPECT_EQ(SentMessages(0), std::vector<std::string>{});
    EXPECT_FALSE(ShopEditing);
    EXPECT_FALSE(pf::IsLoaded<forms::frmShopEditor>());
    // The name typed into its box is dropped by Cancel, unlike the trade, which Update had already
    // put into the record.
    EXPECT_EQ(rt::Trim(Shops(7).Name), "Corner shop");
    // Both amounts are the 1 that the entry row holds on opening, since the test chose only the
    // items.
    EXPECT_EQ(Shops(7).TradeItem(1), (ShopTrade{2, 1, 2, 1}));
    EXPECT_EQ(Shops(7).TradeItem(2), (ShopTrade{1, 3, 2, 1}));
}

struct AmountCase {
    std::string give;
    std::string get;
    std::int32_t storedGive;
    std::int32_t storedGet;
};

TEST_F(ShopEditor, UpdateRoundsTheGiveAmountDownAndTheGetAmountToEven) {
    // Give amounts round down, so -2.5 becomes -3. Get amounts round halves to even, 2.5 to 2 and
    // 3.5 to 4, and are read from the leading number: "25abc" gives 25, while "x9" and an empty
    // text give 0.
    const AmountCase cases[] = {
        {"2.9", "2.9", 2, 3}, {"-2.5", "2.5", -3, 2}, {" 7 ", "3.5", 7, 4},  {"1", "25abc", 1, 25},
        {"1", "", 1, 0},      {"1", "  12", 1, 12},   {"0.5", "-0.5", 0, 0}, {"1e3", "x9", 1000, 0},
    };
    OpenWith(ShopFields(), [&](forms::frmShopEditor& editor) {
        for (const AmountCase& c : cases) {
            SCOPED_TRACE(c.give + " / " + c.get);
            // Each Update moves the selection back to slot 1, so slot 5 has to be selected again
            // for every case.
            editor.lstTradeItem.SetListIndex(4);
            editor.cmbItemGive.SetListIndex(1);
            editor.cmbItemGet.SetListIndex(2);
            editor.txtItemGiveValue.SetText(c.give);
            editor.txtItemGetValue.SetText(c.get);
            editor.cmdUpdate.PerformClick();
            EXPECT_EQ(Shops(7).TradeItem(5), (ShopTrade{1, c.storedGive, 2, c.storedGet}));
        }
        editor.cmdCancel.PerformClick();
    });
    // No text in the table may raise a refusal, not even the get amounts that hold no number.
    EXPECT_EQ(boxes_.Calls().size(), 0u);
}

// A refused amount names its field and leaves the slot as it was.
TEST_F(ShopEditor, UpdateRefusesAnAmountThatIsNoNumberOrDoesNotFit) {
    struct Refusal {
        std::string give;
        std::string get;
        std::string text;
    };
    // The give amount must be a number as a whole, so "12abc" is refused here though a get amount
    // may end in letters. The limits are those of 32 bits: 2147483648 is one too high, and
    // -2147483648.5 rounds down to one too low.
    const Refusal cases[] = {
        {"", "1", "The Item Give Value must be a number."},
        {"12abc", "1", "The Item Give Value must be a number."},
        {"2147483648", "1", "The Item Give Value is too large."},
        {"-2147483648.5", "1", "The Item Give Value is too large."},
        {"1", "2147483648", "The Item Get Value is too large."},
        // Too large to hold at all: once read as 0 and stored.
        {"1", "1e999", "The Item Get Value is too large."},
    };
    OpenWith(ShopFields(), [&](forms::frmShopEditor& editor) {
        for (const Refusal& c : cases) {
            SCOPED_TRACE(c.give + " / " + c.get);
            boxes_.Clear();
            // Announced before Update is clicked, because the box appears during the click.
            testsupport::ExpectBox(c.text);
            editor.lstTradeItem.SetListIndex(1);
            // Item 3 on both sides differs from the stored trade of items 1 and 2, so even a
            // partly written slot would fail the comparison below.
            editor.cmbItemGive.SetListIndex(3);
            editor.cmbItemGet.SetListIndex(3);
            editor.txtItemGiveValue.SetText(c.give);
            editor.txtItemGetValue.SetText(c.get);
            editor.cmdUpdate.PerformClick();
            ASSERT_EQ(boxes_.Calls().size(), 1u);
            EXPECT_EQ(boxes_.Calls()[0].text, c.text);
            EXPECT_EQ(boxes_.Calls()[0].title, "Brindlewood");
            EXPECT_EQ(Shops(7).TradeItem(2), (ShopTrade{1, 3, 2, 1}));
        }
        editor.cmdCancel.PerformClick();
    });
}

TEST_F(ShopEditor, ASlotWithoutAGiveOrGetItemIsListedEmptyWhateverItsAmounts) {
    std::vector<std::string> fields = ShopFields();
    // Slot 3: no give item; slot 4: no get item; slot 5: an item number the lists cannot hold.
    const std::vector<std::string> trades[] = {{"0", "5", "1", "5"},
                                               {"1", "5", "0", "5"},
                                               {"1600", "2", "-4", "2"},
                                               {"1600", "2", "1", "2"}};
    // k = 0 writes slot 3 from index 13, and k = 3 writes slot 6 from index 25, following the
    // layout of ShopFields.
    for (std::size_t k = 0; k < 4; ++k)
        for (std::size_t f = 0; f < 4; ++f) fields[5 + 4 * (2 + k) + f] = trades[k][f];
    OpenWith(fields, [](forms::frmShopEditor& editor) {
        EXPECT_EQ(editor.lstTradeItem.List(2), "Empty Trade Slot");
        EXPECT_EQ(editor.lstTradeItem.List(3), "Empty Trade Slot");
        // The get item -4 counts as no item just as 0 does, so the slot reads empty although its
        // give item is 1600.
        EXPECT_EQ(editor.lstTradeItem.List(4), "Empty Trade Slot");
        // Item 1600 lies past the last list entry, 1500, so the line shows the bare number where a
        // name would be.
        EXPECT_EQ(editor.lstTradeItem.List(5), "6: 2 1600 for 2 Apple");
        editor.cmdOk.PerformClick();
    });
    const std::vector<std::string> sent = SentMessages(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(std::string("1600") + kSep + "2" + kSep + "1" + kSep + "2"),
              std::string::npos)
        << "a value the editor cannot show goes back unchanged";
}

// A flag the check box cannot show opens ticked or not and goes back as it came unless the user
// changes the box; changed and changed back, the box's own state is saved.
TEST_F(ShopEditor, AFlagOutsideTheBoxIsShownClampedAndKeptUnlessChanged) {
    struct FlagCase {
        std::string stored;
        int shown;
        int clicks;
        std::string sent;
    };
    // A stored 5 opens ticked. Untouched it goes back as 5, one click unticks it and sends 0, and
    // two clicks tick it again and send 1, not the old 5. For -1, which opens unticked, the clicks
    // give 1 and then 0.
    const FlagCase cases[] = {{"5", 1, 0, "5"},  {"-1", 0, 0, "-1"}, {"5", 1, 1, "0"},
                              {"-1", 0, 1, "1"}, {"5", 1, 2, "1"},   {"-1", 0, 2, "0"}};
    // Sent messages add up over the cases, so the expected number grows by one each time and the
    // newest is the last.
    std::size_t count = 0;
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.stored);
        // Ok ended the session in the case before, so the flag has to be raised again before the
        // next opening.
        ShopEditing = true;
        OpenWith(ShopFields(c.stored), [&](forms::frmShopEditor& editor) {
            EXPECT_EQ(editor.chkFixesItems.Value(), c.shown);
            for (int click = 0; click < c.clicks; ++click)
                QTest::mouseClick(&editor.chkFixesItems, Qt::LeftButton, {},
                                  QPoint(6, editor.chkFixesItems.height() / 2));
            editor.cmdOk.PerformClick();
        });
        std::vector<std::string> sent = SentMessages(++count);
        ASSERT_EQ(sent.size(), count);
        const std::string head = "SAVESHOP" + kSep + "7" + kSep + "Corner shop" + kSep + "Welcome" +
                                 kSep + "Bye" + kSep + c.sent + kSep;
        // Compares the start of the message up to the flag; the trades after it do not matter
        // here.
        EXPECT_EQ(sent.back().rfind(head, 0), 0u);
        EXPECT_EQ(Shops(7).FixesItems, std::stoi(c.sent));
    }
}

// Another shop chosen while the editor is open does not redirect its Update and Ok.
TEST_F(ShopEditor, SavesTheShopItOpenedEvenIfTheRecordNumberMoved) {
    OpenWith(ShopFields(), [](forms::frmShopEditor& editor) {
        // Moved while the window is open, after it has taken shop 7 from the message; both buttons
        // must keep to that shop.
        EditRecordNum = 9;
        editor.cmbItemGive.SetListIndex(1);
        editor.cmbItemGet.SetListIndex(1);
        editor.cmdUpdate.PerformClick();
        editor.cmdOk.PerformClick();
    });
    const std::vector<std::string> sent = SentMessages(1);
    ASSERT_EQ(sent.size(), 1u);
    // The separator after the 7 is part of the match, so a longer number beginning with 7 would
    // not pass.
    EXPECT_EQ(sent[0].rfind("SAVESHOP" + kSep + "7" + kSep, 0), 0u);
    EXPECT_EQ(Shops(7).TradeItem(1), (ShopTrade{1, 1, 1, 1}));
    // Shop 9 still equals an empty record, so neither Update nor Ok wrote to it.
    EXPECT_EQ(Shops(9), Shop{});
}

}  // namespace
