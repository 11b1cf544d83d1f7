// Trading between players, the player stall and the item combine, played against the scripted
// server and driven by clicks on the real windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "core/content.h"
#include "core/link.h"
#include "core/players.h"
#include "core/trade_state.h"
#include "dispatch/dispatch_fixture.h"
#include "platform/msgbox.h"
#include "support/message_boxes.h"
#include "support/play_fixture.h"
#include "support/play_sheets.h"
#include "support/pump.h"
#include "support/queued_click.h"
#include "windows/frm_chat.h"
#include "windows/frm_rune_forge.h"
#include "windows/frm_shop.h"
#include "windows/frm_trade.h"
#include "windows/inventory_panel.h"

namespace {

using testsupport::ScriptedServer;
using testsupport::Wire;

class Exchange : public testsupport::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Items(3).Name = rt::FixedText("Short Sword", kNameLength);
        Items(5).Name = rt::FixedText("Iron Shield", kNameLength);
        Items(9).Name = rt::FixedText("Apple", kNameLength);
        Items(1200).Name = rt::FixedText("Empty", kNameLength);
        PlacePlayer(2, 11, 6);
        SetPlayerName(2, "Rowan");
        Own().Inventory(1).ItemNum = 3;
        SelectedInvIndex = 0;
        seen_ = Sent().size();
    }

    void Serve(const std::string& name, const std::vector<std::string>& fields) {
        ASSERT_TRUE(server_.Send(ScriptedServer::Frame(name, fields)));
    }

    static void Click(QWidget& control) { QTest::mouseClick(&control, Qt::LeftButton); }
    static void ClickRow(pf::ListBox& list, long row, Qt::MouseButton button = Qt::LeftButton) {
        QPoint at = list.visualRect(list.Entry(row)).center();
        QTest::mouseClick(list.viewport(), button, {}, at);
    }

    // Messages sent since the last call, whole.
    std::vector<std::string> NewlySent(std::size_t expected = 0) {
        std::vector<std::string> sent = Sent(seen_ + expected);
        std::vector<std::string> fresh(sent.begin() + static_cast<long>(seen_), sent.end());
        seen_ = sent.size();
        return fresh;
    }

    // The partner's slots: Iron Shield in the first, Apple in the third, the rest empty.
    void OfferFromRowan() {
        std::vector<std::string> fields = {"  Rowan ", "2"};
        for (int i = 1; i <= 25; ++i) fields.push_back(i == 1 ? "5" : i == 3 ? "9" : "0");
        Serve("opennewtrade", fields);
    }

    std::size_t seen_ = 0;
};

TEST_F(Exchange, AWholeTradeIsProposedAskedAndAnswered) {
    // Picks left from an earlier trade do not go out with a new one.
    TradeWantItem = 9;
    TradeGiveItem = 9;
    TradePartner = 2;
    OfferFromRowan();
    ASSERT_TRUE(testsupport::PumpUntil([] {
        return pf::IsLoaded<forms::frmTrade>() && frmTrade().lstInvOther.ListCount() == 25;
    }));
    forms::frmTrade& trade = frmTrade();
    EXPECT_TRUE(trade.Visible());
    EXPECT_EQ(trade.lblTarget.Caption(), "Rowan's Inventory");
    EXPECT_EQ(trade.lstInvOther.List(0), Items(5).Name);
    EXPECT_EQ(trade.lstInvOther.List(1), "< No Item >");
    EXPECT_EQ(TradePartner, 2);
    Click(trade.Command2);
    EXPECT_TRUE(boxes_.empty());

    // An empty partner slot and an empty own slot offer nothing.
    ClickRow(trade.lstInvOther, 1);
    EXPECT_EQ(trade.lstInvWant.ListCount(), 0);
    SelectedInvIndex = 4;
    Click(trade.Command1);
    EXPECT_EQ(trade.lstInv.ListCount(), 0);
    Click(trade.Command2);
    EXPECT_TRUE(boxes_.empty());

    ClickRow(trade.lstInvOther, 0);
    EXPECT_EQ(trade.lstInvWant.List(0), "Iron Shield");
    SelectedInvIndex = 0;
    Click(trade.Command1);
    Click(trade.Command1);
    ASSERT_EQ(trade.lstInv.ListCount(), 1);
    EXPECT_EQ(trade.lstInv.List(0), "Short Sword");

    // The arrows' box names the swap and offers no choice; the proposal goes when it is closed.
    testsupport::ExpectBox("You want the Iron Shield and will give your Short Sword for it?");
    Click(trade.Command2);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "You want the Iron Shield and will give your Short Sword for it?");
    EXPECT_EQ(boxes_[0].buttons, pf::Buttons::Ok);
    EXPECT_EQ(boxes_[0].icon, pf::Icon::None);
    EXPECT_EQ(boxes_[0].title, "");
    EXPECT_EQ(NewlySent(1), std::vector<std::string>{Wire("dotrade", {"1", "2", "5", "3"})});
    EXPECT_FALSE(pf::IsLoaded<forms::frmTrade>());

    // The partner's counter-offer arrives; while it is asked a new trade window opens, and the
    // answer still carries the question's own fields and closes that window.
    boxes_.clear();
    testsupport::ExpectBox(
        "Do you wish to accept Rowan's offer of Apple for a Short Sword?",
        [this](const pf::MsgBoxCall&) {
            OfferFromRowan();
            EXPECT_TRUE(testsupport::PumpUntil([] { return pf::IsLoaded<forms::frmTrade>(); }));
            return pf::Answer::Yes;
        });
    Serve("asktrade", {"2", "009", "3"});
    ASSERT_TRUE(testsupport::PumpUntil([this] { return boxes_.size() == 1; }));
    EXPECT_EQ(boxes_[0].text, "Do you wish to accept Rowan's offer of Apple for a Short Sword?");
    EXPECT_EQ(boxes_[0].title, "Trade Offer..");
    EXPECT_EQ(boxes_[0].buttons, pf::Buttons::YesNo);
    EXPECT_EQ(NewlySent(1),
              std::vector<std::string>{Wire("WILLTRADE", {"1", "True", "2", "9", "3"})});
    EXPECT_FALSE(pf::IsLoaded<forms::frmTrade>());

    testsupport::ExpectBox("Do you wish to accept Rowan's offer of Apple?", pf::Answer::No);
    Serve("asktrade", {"2", "9", "0"});
    ASSERT_TRUE(testsupport::PumpUntil([this] { return boxes_.size() == 2; }));
    EXPECT_EQ(boxes_[1].text, "Do you wish to accept Rowan's offer of Apple?");
    EXPECT_EQ(NewlySent(1),
              std::vector<std::string>{Wire("WILLTRADE", {"1", "False", "2", "9", "0"})});

    // The server calls the trade off.
    OfferFromRowan();
    ASSERT_TRUE(testsupport::PumpUntil([] { return pf::IsLoaded<forms::frmTrade>(); }));
    Serve("opennewtrade", {" notrade ", "0"});
    ASSERT_TRUE(testsupport::PumpUntil([] { return !frmTrade().Visible(); }));
}

// The arrows' box yields, and an offer from another player arriving meanwhile makes the window a
// different trade: the swap the player agreed to is not the one that would go out.
TEST_F(Exchange, TheArrowsSendNothingWhenTheTradeChangedUnderTheirBox) {
    PlacePlayer(3, 12, 6);
    SetPlayerName(3, "Ash");
    OfferFromRowan();
    ASSERT_TRUE(testsupport::PumpUntil([] {
        return pf::IsLoaded<forms::frmTrade>() && frmTrade().lstInvOther.ListCount() == 25;
    }));
    forms::frmTrade& trade = frmTrade();
    ClickRow(trade.lstInvOther, 0);
    Click(trade.Command1);
    testsupport::ExpectBox("You want the Iron Shield and will give your Short Sword for it?",
                           [this](const pf::MsgBoxCall&) {
                               std::vector<std::string> fields = {"Ash", "3"};
                               for (int i = 1; i <= 25; ++i) fields.push_back(i == 1 ? "9" : "0");
                               Serve("opennewtrade", fields);
                               EXPECT_TRUE(testsupport::PumpUntil([] {
                                   return frmTrade().lblTarget.Caption() == "Ash's Inventory";
                               }));
                               return pf::Answer::Ok;
                           });
    std::size_t lines = ChatLines().size();
    Click(trade.Command2);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "You want the Iron Shield and will give your Short Sword for it?");
    EXPECT_TRUE(NewlySent().empty());
    ASSERT_EQ(ChatLines().size(), lines + 1);
    EXPECT_EQ(ChatLines().back().text,
              "The trade changed while you were deciding; no offer was sent.");
    EXPECT_TRUE(pf::IsLoaded<forms::frmTrade>());
}

// The partner's list taking the focus picks nothing: not when the player tabs to it, nor when the
// player comes back to the window from the game after a new offer cleared the picks. Only the
// player's own choice is the wanted item, so the arrows send nothing.
TEST_F(Exchange, ThePartnersListPicksNothingWhenItTakesTheFocus) {
    OfferFromRowan();
    ASSERT_TRUE(testsupport::PumpUntil([] {
        return pf::IsLoaded<forms::frmTrade>() && frmTrade().lstInvOther.ListCount() == 25;
    }));
    forms::frmTrade& trade = frmTrade();
    QApplication::setActiveWindow(&trade);
    trade.lstInvWant.setFocus();
    QTest::keyClick(&trade.lstInvWant, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &trade.lstInvOther);
    EXPECT_EQ(trade.lstInvOther.ListIndex(), -1);
    EXPECT_EQ(trade.lstInvWant.ListCount(), 0);
    EXPECT_EQ(TradeWantItem, 0);

    // The Apple picked, then a new offer of Rowan's clears the picks; the sword is added to it.
    ClickRow(trade.lstInvOther, 2);
    ASSERT_EQ(TradeWantItem, 9);
    OfferFromRowan();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return trade.lstInvWant.ListCount() == 0; }));
    Click(trade.Command1);
    ASSERT_EQ(TradeGiveItem, 3);
    QApplication::setActiveWindow(&frmVX());
    QApplication::setActiveWindow(&trade);
    ASSERT_EQ(QApplication::focusWidget(), &trade.lstInvOther);
    EXPECT_EQ(trade.lstInvOther.ListIndex(), -1);
    EXPECT_EQ(trade.lstInvWant.ListCount(), 0);
    EXPECT_EQ(TradeWantItem, 0);

    Click(trade.Command2);
    EXPECT_TRUE(boxes_.empty()) << boxes_.front().text;
    QCoreApplication::processEvents();
    EXPECT_TRUE(NewlySent().empty());
}

// A right click on the partner's list picks nothing: neither on a list with nothing picked, nor
// over the player's own pick.
TEST_F(Exchange, ARightClickOnThePartnersListPicksNothing) {
    OfferFromRowan();
    ASSERT_TRUE(testsupport::PumpUntil([] {
        return pf::IsLoaded<forms::frmTrade>() && frmTrade().lstInvOther.ListCount() == 25;
    }));
    forms::frmTrade& trade = frmTrade();
    ClickRow(trade.lstInvOther, 0, Qt::RightButton);
    EXPECT_EQ(trade.lstInvOther.ListIndex(), -1);
    EXPECT_TRUE(trade.lstInvOther.selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(trade.lstInvWant.ListCount(), 0);
    EXPECT_EQ(TradeWantItem, 0);

    ClickRow(trade.lstInvOther, 2);
    ASSERT_EQ(TradeWantItem, 9);
    ClickRow(trade.lstInvOther, 0, Qt::RightButton);
    EXPECT_EQ(trade.lstInvOther.ListIndex(), 2);
    EXPECT_TRUE(trade.lstInvOther.selectionModel()->isRowSelected(2));
    EXPECT_FALSE(trade.lstInvOther.selectionModel()->isRowSelected(0));
    EXPECT_EQ(trade.lstInvWant.List(0), "Apple");
    EXPECT_EQ(TradeWantItem, 9);
}

// An offer naming an item the item table does not hold is refused whole: the window, its picks
// and the partner stay those of the trade before it, so the next proposal goes where it shows.
TEST_F(Exchange, AnOfferWithAnItemBeyondTheTableLeavesTheTradeAsItWas) {
    OfferFromRowan();
    ASSERT_TRUE(testsupport::PumpUntil([] {
        return pf::IsLoaded<forms::frmTrade>() && frmTrade().lstInvOther.ListCount() == 25;
    }));
    forms::frmTrade& trade = frmTrade();
    ClickRow(trade.lstInvOther, 0);
    Click(trade.Command1);

    std::vector<std::string> fields = {"Ash", "3"};
    for (int i = 1; i <= 25; ++i) fields.push_back(i == 1 ? "9" : i == 2 ? "1501" : "0");
    dispatchtest::ExpectErrorReports({rt::kSubscript});
    testsupport::ExpectBox("You want the Iron Shield and will give your Short Sword for it?");
    Serve("opennewtrade", fields);
    // The dispatcher's report: its notice, then the error itself.
    ASSERT_TRUE(testsupport::PumpUntil([this] { return boxes_.size() == 2; }));
    EXPECT_NE(boxes_[1].text.find("Subscript out of range"), std::string::npos) << boxes_[1].text;
    EXPECT_EQ(TradePartner, 2);
    EXPECT_EQ(trade.lblTarget.Caption(), "Rowan's Inventory");
    EXPECT_EQ(trade.lstInvOther.List(0), Items(5).Name);
    EXPECT_EQ(trade.lstInvWant.List(0), "Iron Shield");

    boxes_.clear();
    Click(trade.Command2);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "You want the Iron Shield and will give your Short Sword for it?");
    EXPECT_EQ(NewlySent(1), std::vector<std::string>{Wire("dotrade", {"1", "2", "5", "3"})});
}

// An item number outside the item table is a free slot, on either side of the trade.
TEST_F(Exchange, AnItemNumberBeyondTheTableIsAFreeSlotInTheTradeWindow) {
    OfferFromRowan();
    ASSERT_TRUE(testsupport::PumpUntil([] {
        return pf::IsLoaded<forms::frmTrade>() && frmTrade().lstInvOther.ListCount() == 25;
    }));
    forms::frmTrade& trade = frmTrade();
    for (std::int32_t number : {1501, 40000}) {
        Own().Inventory(2).ItemNum = number;
        SelectedInvIndex = 1;
        Click(trade.Command1);
        EXPECT_EQ(trade.lstInv.ListCount(), 0) << number;
        EXPECT_EQ(TradeGiveItem, 0) << number;
        TradeOfferItems(2) = number;
        ClickRow(trade.lstInvOther, 1);
        EXPECT_EQ(trade.lstInvWant.ListCount(), 0) << number;
        EXPECT_EQ(TradeWantItem, 0) << number;
    }
    EXPECT_TRUE(boxes_.empty()) << boxes_.front().text;
}

TEST_F(Exchange, TheStallIsSetUpBoughtFromAndClearedByItsOwner) {
    // The player's own stall: Short Sword for 50 in the first slot.
    Serve("sendplayershop", {"3", "0", "0", "0", "0", "50", "0", "0", "0", "0", "1"});
    forms::frmShop& shop = frmShop();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return shop.ShopInfo(0).Text() != "Info"; }));
    EXPECT_EQ(shop.ShopInfo(0).Text(), "Short Sword\r\nPRICE: 50");
    EXPECT_EQ(shop.ShopInfo(1).Text(), "Empty\r\nPRICE: 0");
    EXPECT_EQ(Own().StallItem(1), 3);
    EXPECT_EQ(Own().StallItem(2), 0);
    EXPECT_EQ(Own().StallPrice(1), 50);

    Serve("sendplayershoptarget", {"3", "0", "0", "0", "0", "50", "0", "0", "0", "0", "4", "1200",
                                   "1200", "1200", "1200", "1", "1"});
    ASSERT_TRUE(testsupport::PumpUntil([&] { return shop.cmdClearItem(0).isVisibleTo(&shop); }));
    EXPECT_EQ(Own().StallPic(0), 4);
    shop.Show();
    Click(shop.cmdClearItem(2));
    EXPECT_EQ(NewlySent(1), std::vector<std::string>{Wire("PLAYERSHOPCLEARITEM", {"1", "3"})});
    EXPECT_EQ(Own().StallPic(2), 1003);
    EXPECT_TRUE(shop.tmrPic.Enabled());

    // A visitor's view: the same figures in another text hide the Clear buttons.
    Serve("sendplayershoptarget", {"9", "0", "0", "0", "0", "7", "0", "0", "0", "0", "9", "1200",
                                   "1200", "1200", "1200", "1", "01"});
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !shop.cmdClearItem(0).isVisibleTo(&shop); }));
    EXPECT_EQ(shop.ShopInfo(0).Text(), "Apple\r\nPRICE: 7");
    Click(shop.cmdWithdrawItem(0));
    EXPECT_EQ(NewlySent(1), std::vector<std::string>{Wire("PLAYERSHOPBUYITEM", {"1", "1"})});

    // Out of play a stall's contents are not taken in.
    GameActive = 0;
    Serve("sendplayershop", {"9", "0", "0", "0", "0", "8", "0", "0", "0", "0", "1"});
    Serve("sendplayershoptarget", {"5", "0", "0", "0", "0", "2", "0", "0", "0", "0", "9", "1200",
                                   "1200", "1200", "1200", "1", "1"});
    ASSERT_TRUE(testsupport::PumpUntil([&] { return shop.cmdClearItem(0).isVisibleTo(&shop); }));
    EXPECT_EQ(Own().StallItem(1), 3);
    EXPECT_EQ(shop.ShopInfo(0).Text(), "Iron Shield\r\nPRICE: 2");
}

TEST_F(Exchange, CombinePlacesClearsCombinesAndRefuses) {
    CombineSlot(0) = CombineSlot(1) = CombineSlot(2) = CombineSlot(3) = 0;
    Serve("playercombine", {"0"});
    ASSERT_TRUE(testsupport::PumpUntil([] { return frmRuneForge().Visible(); }));
    forms::frmRuneForge& forge = frmRuneForge();

    Click(forge.cmdPlace(0));
    EXPECT_EQ(NewlySent(1), std::vector<std::string>{Wire("REQUESTDEPOSITCOMBINEITEM", {"3"})});
    EXPECT_EQ(CombineSlot(0), 3);
    // A filled place and an empty place's Clear send nothing.
    Click(forge.cmdPlace(0));
    Click(forge.cmdClear(2));
    // An empty inventory slot is still told to the server, and the place stays empty.
    SelectedInvIndex = 1;
    Click(forge.cmdPlace(1));
    EXPECT_EQ(NewlySent(1), std::vector<std::string>{Wire("REQUESTDEPOSITCOMBINEITEM", {"0"})});
    EXPECT_EQ(CombineSlot(1), 0);

    Click(forge.cmdClear(0));
    EXPECT_EQ(NewlySent(1), std::vector<std::string>{Wire("REQUESTWITHDRAWCOMBINEITEM", {"3"})});
    EXPECT_EQ(CombineSlot(0), 0);
    SelectedInvIndex = 0;
    Click(forge.cmdPlace(3));
    NewlySent(1);

    Click(forge.cmdCombine);
    EXPECT_EQ(NewlySent(1),
              std::vector<std::string>{Wire("SENDPLAYERCOMBINE", {"1", "0", "0", "0", "3"})});
    EXPECT_FALSE(forge.cmdCombine.Enabled());
    Click(forge.cmdCombine);

    Serve("combinemessege", {"0", "  Success  ", "65280"});
    ASSERT_TRUE(testsupport::PumpUntil([&] { return forge.lblCombine.Caption() == "Success"; }));
    EXPECT_EQ(forge.lblCombine.ForeColor(), QColor(0, 255, 0));
    EXPECT_EQ(CombineSlot(3), 0);
    // A second opening leaves the verdict as it is.
    Serve("playercombine", {"0"});
    Serve("combinemessege", {"0", "Lost", "255"});
    ASSERT_TRUE(testsupport::PumpUntil([&] { return forge.lblCombine.Caption() == "Lost"; }));
    EXPECT_EQ(forge.lblCombine.ForeColor(), QColor(255, 0, 0));
    // The disabled Combine sent nothing more.
    EXPECT_TRUE(NewlySent().empty());
}

// A double click that came while the program was busy: the second press reaches the button inside
// the first one's send. On Combine it would have the server consume a second set of items; on a
// place's Clear, hand the place's item back twice.
TEST_F(Exchange, ASecondPressOfCombineOrClearQueuedBehindTheFirstSendsNothing) {
    struct Case {
        const char* button;
        std::function<pf::CommandButton&(forms::frmRuneForge&)> of;
        std::string sent;
    } cases[] = {
        {"Combine", [](forms::frmRuneForge& f) -> pf::CommandButton& { return f.cmdCombine; },
         Wire("SENDPLAYERCOMBINE", {"1", "3", "0", "0", "0"})},
        {"Clear", [](forms::frmRuneForge& f) -> pf::CommandButton& { return f.cmdClear(0); },
         Wire("REQUESTWITHDRAWCOMBINEITEM", {"3"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        CombineSlot(0) = 3;
        CombineSlot(1) = CombineSlot(2) = CombineSlot(3) = 0;
        Serve("playercombine", {"0"});
        ASSERT_TRUE(testsupport::PumpUntil([] { return frmRuneForge().Visible(); }));
        forms::frmRuneForge& forge = frmRuneForge();
        NewlySent();
        testsupport::QueueClick(c.of(forge));
        Click(c.of(forge));
        QApplication::processEvents();
        // A last request behind them: whatever the presses sent has reached the server before it.
        SendToServer(BuildMessage("marker", {}));
        EXPECT_EQ(NewlySent(2), (std::vector<std::string>{c.sent, Wire("marker", {})}));
        EXPECT_EQ(CombineSlot(0), std::string(c.button) == "Clear" ? 0 : 3);
    }
}

TEST_F(Exchange, PurchaseOnASlotWithNothingOfferedSendsNothing) {
    forms::frmShop& shop = frmShop();
    shop.Show();
    // Before any stall has been shown, and on the empty slots of a shown one.
    Click(shop.cmdWithdrawItem(0));
    Serve("sendplayershoptarget", {"9", "0", "0", "0", "0", "7", "0", "0", "0", "0", "9", "1200",
                                   "1200", "1200", "1200", "1", "2"});
    ASSERT_TRUE(testsupport::PumpUntil([&] { return shop.ShopInfo(0).Text() != "Info"; }));
    shop.tmrPic.SetEnabled(false);
    for (long slot : {1, 4}) Click(shop.cmdWithdrawItem(slot));
    EXPECT_TRUE(NewlySent().empty());
    EXPECT_FALSE(shop.tmrPic.Enabled());
    Click(shop.cmdWithdrawItem(0));
    EXPECT_EQ(NewlySent(1), std::vector<std::string>{Wire("PLAYERSHOPBUYITEM", {"1", "1"})});
}

}  // namespace

// Both windows draw every icon row the sheet holds whole, past the 1023rd too, and nothing of a
// row the sheet cuts off.
TEST_F(Exchange, StallAndCombinePicturesFollowTheSheetsIconRule) {
    ::frmChat().picItems.SetPicture(testsupport::MakeTallItemSheet());
    auto top = [](const pf::PictureBox& box) { return box.Picture().pixel(4, 4) | 0xff000000u; };
    auto bottom = [](const pf::PictureBox& box) {
        return box.Picture().pixel(28, 28) | 0xff000000u;
    };
    const pf::Colour tall = testsupport::TallItemColour(testsupport::kTallRow);

    forms::frmShop& shop = frmShop();
    Own().StallPic(1) = testsupport::kTallRow;
    shop.tmrPic_Timer();
    EXPECT_EQ(top(shop.picPicItem(1)), tall);
    Own().StallPic(1) = testsupport::kCutRow;
    shop.tmrPic_Timer();
    EXPECT_EQ(top(shop.picPicItem(1)), tall) << "the stall picture was left as it was";

    Items(3).Pic = testsupport::kTallRow;
    CombineSlot(0) = 3;
    forms::frmRuneForge& forge = frmRuneForge();
    forge.tmrPic_Timer();
    EXPECT_EQ(bottom(forge.picItem(0)), tall);
    Items(3).Pic = testsupport::kCutRow;
    forge.tmrPic_Timer();
    EXPECT_EQ(top(forge.picItem(0)), tall) << "the combine picture was left as it was";
    EXPECT_EQ(bottom(forge.picItem(0)), tall);
}

// Both windows draw from the game's item sheet, not from a sheet of their own.
TEST_F(Exchange, StallAndCombinePicturesComeFromTheGamesItemSheet) {
    ::frmChat().picItems.LoadPicture("graphics\\Items.bmp");
    auto centre = [](const pf::PictureBox& box) {
        return box.Picture().pixel(16, 16) | 0xff000000u;
    };
    forms::frmShop& shop = frmShop();
    Own().StallPic(1) = 4;
    shop.tmrPic_Timer();
    EXPECT_EQ(centre(shop.picPicItem(1)), testsupport::ItemColour(4));

    Items(3).Pic = 7;
    CombineSlot(0) = 3;
    forms::frmRuneForge& forge = frmRuneForge();
    forge.tmrPic_Timer();
    EXPECT_EQ(centre(forge.picItem(0)), testsupport::ItemColour(7));
}
