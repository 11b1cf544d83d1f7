// The bank, the drop and give dialogs and the quest board driven through real clicks and keys
// against the scripted server: round trips, guards, disabled buttons and boundaries.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <string>
#include <vector>

#include "core/content.h"
#include "core/link.h"
#include "core/players.h"
#include "platform/form.h"
#include "support/caption_room.h"
#include "support/message_boxes.h"
#include "support/play_sheets.h"
#include "support/pump.h"
#include "support/queued_click.h"
#include "support/text_box_menu.h"
#include "tryout/scripted_server.h"
#include "windows/frm_backpack.h"
#include "windows/frm_bank.h"
#include "windows/frm_chat.h"
#include "windows/frm_drop.h"
#include "windows/frm_give_gold.h"
#include "windows/frm_quest.h"
#include "windows/game_fixture.h"
#include "windows/inventory_panel.h"

using testsupport::Wire;

namespace {

// Shared ground for the storage, dialog and quest tests. A test fills the client's state with
// Deliver or Carry, scripts the answers to message boxes before the press that opens them, calls
// Mark, presses real buttons, and compares what NewSent returns with whole expected messages. Mark
// must come before the press, because NewSent reports what was sent after it.
class StorageWindowsTest : public testsupport::GameFixture {
protected:
    // The base set-up runs first, and the names are put on top of it. Item 5 is the sword that the
    // delivered slots hold, and item 1 is what Carry puts in the inventory, so its name turns up
    // in the drop and give captions.
    void SetUp() override {
        GameFixture::SetUp();
        Items(5).Name = rt::FixedText("Iron Sword", kNameLength);
        Items(1200).Name = rt::FixedText("Empty", kNameLength);
        Items(1).Name = rt::FixedText("Gold", kNameLength);
    }

    void Deliver(const std::string& name, const std::vector<std::string>& fields) {
        server_.Send(testsupport::ScriptedServer::Frame(name, fields));
        // The condition never holds, so the pump runs for its whole limit instead of stopping at a
        // first sign of the message. Nothing here reports whether the message arrived; the
        // caller's next expectation has to show it.
        testsupport::PumpUntil([&] { return false; }, 200);
    }

    // Keys reach a box through its active window, as the player's do.
    static void Type(QWidget& window, pf::TextBox& box, const char* text) {
        // Emptied first, so that the keys do not add to an amount left by an earlier case.
        box.SetText("");
        QApplication::setActiveWindow(&window);
        box.setFocus();
        // Activation and focus are handled before the first key goes out. The keys then arrive one
        // at a time, so a box that filters keys judges each character alone.
        QApplication::processEvents();
        QTest::keyClicks(&box, text);
    }
};

TEST_F(StorageWindowsTest, BankRoundTripWithGuardsAndButtonsEnabledAgain) {
    testsupport::ExpectBox("Can ONLY be set to Numbers!");
    forms::frmBank& bank = frmBank();
    bank.Show();
    // Seven slots, then the coins. The 5 is the second field, so the sword stands in row 1 of the
    // list and answers to cmdWithdrawItem2.
    Deliver("sendplayerbank", {"0", "5", "0", "0", "0", "0", "0", "12.5"});
    ASSERT_EQ(bank.lstItemBank.ListCount(), 7);
    EXPECT_EQ(bank.lstItemBank.List(0), "Empty");
    EXPECT_EQ(bank.lstItemBank.List(1), "Iron Sword");
    EXPECT_EQ(bank.txtBankGold.Text(), "12.5");
    // The box shows the amount as it was sent, 12.5, while the stored balance is the whole number
    // 12. The later redraw writes the stored one into the box.
    EXPECT_EQ(GetPlayerBankGold(OwnIndex), 12);

    Mark();
    Click(bank.cmdWithdrawItem2);
    // The item number comes first, then the bank slot counted from 1.
    EXPECT_EQ(NewSent(1), std::vector<std::string>{Wire("REQUESTWITHDRAWBANKITEM", {"5", "2"})});
    EXPECT_FALSE(bank.cmdWithdrawItem2.isEnabled());

    // An empty slot sends nothing and still goes grey; an empty selection leaves Deposit alone.
    Mark();
    Click(bank.cmdWithdrawItem1);
    // The selection counts from 0 while Carry counts from 1: index 3 is slot 4, which stays empty
    // until the Carry below.
    SelectedInvIndex = 3;
    Click(bank.cmdDepositItem);
    EXPECT_FALSE(bank.cmdWithdrawItem1.isEnabled());
    EXPECT_TRUE(bank.cmdDepositItem.isEnabled());

    Carry(4, 30);
    Click(bank.cmdDepositItem);
    // The x is refused with a box as it is typed, and the 7 after it is still taken.
    Type(bank, bank.txtDeposit, "x7");
    EXPECT_EQ(bank.txtDeposit.Text(), "7");
    EXPECT_EQ(boxes_.back().text, "Can ONLY be set to Numbers!");
    Click(bank.cmdDepositCoin);
    testsupport::ExpectBox("Are you sure you wish to delete everything in this bank account?",
                           pf::Answer::No);
    Click(bank.cmdCloseAccount);
    // These two must be all that was sent since the mark above cmdWithdrawItem1. That also covers
    // the empty bank slot, the deposit with nothing selected, and the account closing answered
    // with No.
    EXPECT_EQ(NewSent(2), (std::vector<std::string>{Wire("REQUESTDEPOSITBANKITEM", {"1", "2"}),
                                                    Wire("REQUESTDEPOSITBANKGOLD", {"7"})}));
    for (pf::CommandButton* pressed :
         {&bank.cmdDepositItem, &bank.cmdDepositCoin, &bank.cmdCloseAccount}) {
        // Close Account goes grey as well, although its question was answered with No.
        EXPECT_FALSE(pressed->isEnabled());
    }

    // The 51st tick brings every button back and shows the carried gold.
    for (int tick = 0; tick < 51; ++tick) bank.storage.Tick();
    for (pf::CommandButton* pressed :
         {&bank.cmdDepositItem, &bank.cmdDepositCoin, &bank.cmdCloseAccount, &bank.cmdWithdrawItem1,
          &bank.cmdWithdrawItem2}) {
        EXPECT_TRUE(pressed->isEnabled());
    }
    EXPECT_EQ(bank.txtTotalGold.Text(), "30");
    // The redraw takes the stored 12 and not the 12.5 first shown. The deposit of 7 has not been
    // added, since the server has sent no new balance.
    EXPECT_EQ(bank.txtBankGold.Text(), "12");
    pf::Unload(bank);
}

// A double click that came while the program was busy: the second press reaches the button inside
// the first one's send. Each button sends once, for the bank and the backpack alike.
TEST_F(StorageWindowsTest, ASecondPressQueuedBehindTheFirstSendsNothing) {
    testsupport::ExpectBox("Are you sure you wish to delete everything in this bank account?",
                           pf::Answer::Yes);
    testsupport::ExpectBox("Are you sure you wish to delete everything in this backpack?",
                           pf::Answer::Yes);
    Carry(4, 30);
    SelectedInvIndex = 3;
    // Each case has a button of its own, because a pressed button can stay grey until later ticks
    // and would then ignore another case.
    struct Case {
        const char* what;
        pf::CommandButton& button;
        std::string sent;
    };
    auto run = [&](StorageForm& store, const std::vector<Case>& cases) {
        // The amounts typed for both stores: 7 comes back in the deposit messages and 3 in the
        // withdrawals.
        store.txtDeposit.SetText("7");
        store.txtWithdraw.SetText("3");
        for (const Case& c : cases) {
            Mark();
            // Queued before the direct click, so it is already waiting if the first press handles
            // events while it sends. The processEvents call after the click delivers it if that
            // did not happen.
            testsupport::QueueClick(c.button);
            Click(c.button);
            QApplication::processEvents();
            // A last request behind them: whatever the presses sent has reached the server first.
            SendToServer(BuildMessage("marker", {}));
            // A second request would stand between the first one and the marker, and the
            // comparison would fail.
            EXPECT_EQ(NewSent(2), (std::vector<std::string>{c.sent, Wire("marker", {})}))
                << store.Name() << " " << c.what;
        }
        pf::Unload(store);
    };
    forms::frmBank& bank = frmBank();
    bank.Show();
    Deliver("sendplayerbank", {"0", "5", "0", "0", "0", "0", "0", "12"});
    run(bank,
        {{"summary", bank.cmdBankSummary, Wire("REQUESTPLAYERBANK", {"0"})},
         {"close", bank.cmdCloseAccount, Wire("REQUESTCLOSEBANK", {"0"})},
         {"deposit coins", bank.cmdDepositCoin, Wire("REQUESTDEPOSITBANKGOLD", {"7"})},
         {"withdraw coins", bank.cmdWithDrawCoin, Wire("REQUESTWITHDRAWBANKGOLD", {"3"})},
         {"deposit item", bank.cmdDepositItem, Wire("REQUESTDEPOSITBANKITEM", {"1", "2"})},
         {"withdraw item", bank.cmdWithdrawItem2, Wire("REQUESTWITHDRAWBANKITEM", {"5", "2"})}});
    Deliver("openbackpack", {});
    forms::frmBackpack& backpack = frmBackpack();
    // Here the sword is in the first slot, so the withdrawal case uses cmdWithdrawItem1 and
    // expects slot 1, where the bank case uses slot 2.
    Deliver("sendplayerbackpack", {"5", "0", "0", "0", "0", "40"});
    run(backpack,
        {{"summary", backpack.cmdBankSummary, Wire("REQUESTPLAYERBACKPACK", {"0"})},
         {"close", backpack.cmdCloseAccount, Wire("REQUESTCLOSEBACKPACK", {"0"})},
         {"deposit coins", backpack.cmdDepositCoin, Wire("REQUESTDEPOSITBACKPACKGOLD", {"7"})},
         {"withdraw coins", backpack.cmdWithDrawCoin, Wire("REQUESTWITHDRAWBACKPACKGOLD", {"3"})},
         {"deposit item", backpack.cmdDepositItem,
          Wire("REQUESTDEPOSITBACKPACKITEM", {"1", "30", "4"})},
         {"withdraw item", backpack.cmdWithdrawItem1,
          Wire("REQUESTWITHDRAWBACKPACKITEM", {"5", "1"})}});
}

// Covers the two things the backpack does differently from the bank: its deposit message carries
// the size of the stack, and the server's openbackpack message both shows and hides the window.
TEST_F(StorageWindowsTest, BackpackDepositsTheWholeStackAndDrawsAgainWhenShownAgain) {
    Deliver("openbackpack", {});
    forms::frmBackpack& backpack = frmBackpack();
    EXPECT_TRUE(backpack.Visible());
    Deliver("sendplayerbackpack", {"5", "0", "0", "0", "0", "40"});
    EXPECT_EQ(backpack.lstItemBank.List(0), "Iron Sword");
    Carry(6, 25);
    SelectedInvIndex = 5;
    Mark();
    Click(backpack.cmdDepositItem);
    Click(backpack.cmdWithdrawItem1);
    // The deposit names item 1, the whole stack of 25 and carried slot 6, which is selection index
    // 5.
    EXPECT_EQ(NewSent(2),
              (std::vector<std::string>{Wire("REQUESTDEPOSITBACKPACKITEM", {"1", "25", "6"}),
                                        Wire("REQUESTWITHDRAWBACKPACKITEM", {"5", "1"})}));
    // The same message that opened the window hides it when it is showing, and a third one brings
    // it back.
    Deliver("openbackpack", {});
    EXPECT_FALSE(backpack.Visible());
    backpack.storage.Tick();
    // The picture timer is off after a tick on the hidden window, so showing the window has to
    // start it again or the pictures would no longer be redrawn.
    EXPECT_FALSE(backpack.tmrPic.Enabled());
    Deliver("openbackpack", {});
    EXPECT_TRUE(backpack.tmrPic.Enabled());
    pf::Unload(backpack);
}

// The store's pictures draw every icon row the sheet holds whole, and nothing of a row it cuts.
TEST_F(StorageWindowsTest, StorePicturesFollowTheSheetsIconRule) {
    frmChat().picItems.SetPicture(testsupport::MakeTallItemSheet());
    forms::frmBank& bank = frmBank();
    bank.Show();
    Deliver("sendplayerbank", {"5", "0", "0", "0", "0", "0", "0", "0"});
    // The tick draws whatever the slots hold, so the sword must be in the first row before it. The
    // count is tested first so that row 0 is not read from an empty list.
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        return bank.lstItemBank.ListCount() > 0 && bank.lstItemBank.List(0) == "Iron Sword";
    }));
    // Setting the alpha byte makes the pixel opaque, so only its red, green and blue decide the
    // comparison.
    auto top = [&] { return bank.picPicItem1.Picture().pixel(4, 4) | 0xff000000u; };
    const pf::Colour tall = testsupport::TallItemColour(testsupport::kTallRow);
    Items(5).Pic = testsupport::kTallRow;
    bank.storage.Tick();
    EXPECT_EQ(top(), tall);
    // The whole row is drawn before the cut one, so a known colour is there to be kept. A blank or
    // partly drawn picture would change it.
    Items(5).Pic = testsupport::kCutRow;
    bank.storage.Tick();
    EXPECT_EQ(top(), tall) << "left as it was";
    pf::Unload(bank);
}

TEST_F(StorageWindowsTest, DropAndGiveBoundaries) {
    // Expected twice: once for the typed 40 and once for Drop All, which asks about the same
    // stack.
    testsupport::ExpectBox("Are you sure you want to drop 40 Gold?", pf::Answer::Yes, 2);
    testsupport::ExpectBox("You can only give an integer amount!");
    testsupport::ExpectBox("Are you sure you want to give 40 Gold?", pf::Answer::Yes);
    Carry(2, 40);
    SelectedInvIndex = 1;
    forms::frmDrop& drop = frmDrop();
    drop.Show();
    // With 40 carried, 41 is one too many, 0 is one below the smallest valid amount, and 40 is the
    // whole stack.
    struct Case {
        const char* typed;
        const char* outcome;
        bool sent;
    } cases[] = {
        {"41", "You don't have that many Gold to drop!", false},
        {"0", "Please enter a valid amount you would like to drop.", false},
        {"40", "40 Gold have been dropped.", true},
    };
    for (const Case& c : cases) {
        Type(drop, drop.GoldAmmount, c.typed);
        Mark();
        Click(drop.cmdOk);
        EXPECT_EQ(drop.lblName.Caption(), c.outcome) << c.typed;
        if (c.sent) {
            // The inventory slot counted from 1, then the amount. The client does not take the 40
            // away itself, so Drop All below still finds the full stack.
            EXPECT_EQ(NewSent(1), std::vector<std::string>{Wire("MAPDROPITEM", {"2", "40"})});
        }
    }
    // Drop All takes the selected stack, not a larger one elsewhere.
    Carry(7, 90);
    Mark();
    Click(drop.Command1);
    EXPECT_EQ(NewSent(1), std::vector<std::string>{Wire("MAPDROPITEM", {"2", "40"})});
    pf::Unload(drop);

    forms::frmGiveGold& give = frmGiveGold();
    give.Show();
    Type(give, give.GoldAmmount, "a");
    // The box answers the key itself, before OK is pressed.
    EXPECT_EQ(boxes_.back().text, "You can only give an integer amount!");
    Type(give, give.GoldAmmount, "40");
    Mark();
    Click(give.cmdOk);
    EXPECT_EQ(NewSent(1), std::vector<std::string>{Wire("GIVEITEM", {"1", "40", "0", "0"})});
    EXPECT_EQ(give.lblName.Caption(), "40 Gold have been given.");
    pf::Unload(give);
}

// The outcome line takes the refusals too, and the longest of them, with the longest name an item
// has, runs to two lines: each is shown whole, in both dialogs.
TEST_F(StorageWindowsTest, TheDropAndGiveLinesShowTheirWholeText) {
    Items(1).Name = rt::FixedText("Sovereign Gold Coins", kNameLength);
    testsupport::ExpectBox("Are you sure you want to drop 400000000 Sovereign Gold Coins?",
                           pf::Answer::Yes);
    testsupport::ExpectBox("Are you sure you want to give 400000000 Sovereign Gold Coins?",
                           pf::Answer::Yes);
    Carry(2, 400000000);
    // The selection belongs to the case because one case needs an empty slot: index 4 is slot 5,
    // while the coins are in slot 2 at index 1.
    struct Case {
        long selected;
        const char* typed;
        const char* outcome;
    };
    auto run = [&](pf::Form& dialog, pf::TextBox& amount, pf::CommandButton& ok, pf::Label& line,
                   const std::vector<Case>& cases) {
        dialog.Show();
        for (const Case& c : cases) {
            SelectedInvIndex = c.selected;
            Type(dialog, amount, c.typed);
            Click(ok);
            EXPECT_EQ(line.Caption(), c.outcome);
            // Checked for refusals and successes alike, since comparing the caption's text alone
            // would not notice a line cut off by the label's height.
            EXPECT_TRUE(testsupport::CaptionFits(line))
                << c.outcome << " needs "
                << testsupport::CaptionRoom(line, line.text(), true, 0).height() << " in "
                << line.height();
        }
        pf::Unload(dialog);
    };
    forms::frmDrop& drop = frmDrop();
    run(drop, drop.GoldAmmount, drop.cmdOk, drop.lblName,
        {{1, "0", "Please enter a valid amount you would like to drop."},
         {1, "999999999", "You don't have that many Sovereign Gold Coins to drop!"},
         {4, "1", "You don't have anything selected to drop!"},
         {1, "400000000", "400000000 Sovereign Gold Coins have been dropped."}});
    forms::frmGiveGold& give = frmGiveGold();
    // 999999999 is more than the 400000000 carried but still fits a 32-bit long, whose limit is
    // 2147483647. It is therefore refused as too many and not as an invalid amount.
    run(give, give.GoldAmmount, give.cmdOk, give.lblName,
        {{1, "0", "Please enter a valid amount you would like to give."},
         {1, "999999999", "You don't have that many Sovereign Gold Coins to give!"},
         {4, "1", "You don't have anything selected to give!"},
         {1, "400000000", "400000000 Sovereign Gold Coins have been given."}});
}

// The coin boxes take digits from the keys; whatever else their menu pastes is no amount, a
// number too large to hold as any other.
TEST_F(StorageWindowsTest, PastedAmountsOfEverySizeAreNoAmount) {
    // With 40 carried, reading 12abc as 12 would make a valid drop, so a reader that stops at the
    // first letter would be caught by the message it sends.
    Carry(2, 40);
    SelectedInvIndex = 1;
    forms::frmDrop& drop = frmDrop();
    forms::frmGiveGold& give = frmGiveGold();
    forms::frmBank& bank = frmBank();
    bank.Show();
    struct Box {
        pf::Form& window;
        pf::TextBox& box;
        pf::CommandButton& button;
        // Null for the two bank boxes, which have no outcome line to check; the loop tests it
        // before each use.
        pf::Label* outcome;
        const char* refusal;
    } const boxes[] = {
        {drop, drop.GoldAmmount, drop.cmdOk, &drop.lblName,
         "Please enter a valid amount you would like to drop."},
        {give, give.GoldAmmount, give.cmdOk, &give.lblName,
         "Please enter a valid amount you would like to give."},
        {bank, bank.txtDeposit, bank.cmdDepositCoin, nullptr, nullptr},
        {bank, bank.txtWithdraw, bank.cmdWithDrawCoin, nullptr, nullptr},
    };
    for (const Box& b : boxes) {
        b.window.Show();
        // 1e999 lies beyond the range of a double, which ends near 1.8e308. The empty text checks
        // that a box with nothing in it is refused in the same way.
        for (const char* pasted : {"1e999", "-1e999", "1d999", "&HFFFF", "12abc", ""}) {
            SCOPED_TRACE(b.box.objectName().toStdString() + " " + pasted);
            // Cleared each time, so the refusal found afterwards comes from this press and not
            // from the paste before.
            if (b.outcome) b.outcome->SetCaption("");
            b.box.SetText("");
            QApplication::clipboard()->setText(pasted);
            testsupport::PasteFromTheBoxsMenu(b.box);
            // Proves that the paste got past the filter on typed keys. If the box had dropped the
            // text, the checks below would only be testing an empty box.
            ASSERT_EQ(b.box.Text(), pasted);
            Mark();
            Click(b.button);
            EXPECT_TRUE(NewSent(0).empty());
            if (b.outcome) {
                EXPECT_EQ(b.outcome->Caption(), b.refusal);
            }
            // A refused amount leaves the button enabled, unlike a request that was sent, and the
            // next paste needs to press it again.
            EXPECT_TRUE(b.button.isEnabled());
        }
    }
    pf::Unload(drop);
    pf::Unload(give);
    pf::Unload(bank);
}

TEST_F(StorageWindowsTest, QuestBoardPagesAndRequests) {
    forms::frmQuest& quest = frmQuest();
    quest.Show();
    quest.scrlPages.SetValue(2);
    // isVisibleTo asks whether the frame would show along with its window, so the result does not
    // depend on the window being on screen.
    EXPECT_FALSE(quest.frmQuest1.isVisibleTo(&quest));
    EXPECT_TRUE(quest.frmQuest2.isVisibleTo(&quest));
    Mark();
    Click(quest.Command8);
    Click(quest.Command8);
    std::string tuple =
        Wire("PLAYERSENDQUESTITEM", {"10", "1", "1", "1", "1", "22", "1", "1", "234", "3"});
    // Two presses send two equal messages: this button does not go grey after a request as the
    // storage buttons do.
    EXPECT_EQ(NewSent(2), (std::vector<std::string>{tuple, tuple}));
    // Moving on to page 5 must update the caption and also hide the frame that page 2 had shown.
    quest.scrlPages.SetValue(5);
    EXPECT_EQ(quest.lblPages.Caption(), "5");
    EXPECT_FALSE(quest.frmQuest2.isVisibleTo(&quest));
    pf::Unload(quest);
}

}  // namespace
