// The try-out world's staff side, as the program takes it in: the character is the world's owner,
// and the record lists and loads fill the chooser and the records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <string>

#include "core/content.h"
#include "core/players.h"
#include "dispatch/dispatch_fixture.h"
#include "dispatch/dispatcher.h"
#include "editors/frm_index.h"
#include "editors/frm_map_list.h"
#include "editors/frm_shop_editor.h"
#include "frontend/startup.h"
#include "platform/form.h"
#include "support/modal_window.h"
#include "tryout/tryout_world.h"
#include "windows/frm_vx.h"

namespace {

// Hands each framed message to the dispatcher, as the link does.
void Dispatch(const std::string& frames) {
    std::size_t start = 0;
    for (std::size_t end;
         (end = frames.find(testsupport::ScriptedServer::kEnd, start)) != std::string::npos;
         start = end + 1) {
        HandleServerMessage(frames.substr(start, end - start));
    }
}

TEST(TryoutWorld, ItsStaffToolsFillTheChooserTheRecordsAndTheMapList) {
    // In play the game window, which owns the chooser, is up before any editor message; its skin
    // warnings here are not the staff tools'.
    frmVX();
    dispatchtest::Boxes boxes;
    testsupport::TryoutWorld world;
    Dispatch(world.PlayerData(3, 4, 0));
    EXPECT_EQ(Players(testsupport::TryoutWorld::kOwnRow).Access, 6);

    Dispatch(testsupport::TryoutWorld::Definitions());
    Dispatch(testsupport::TryoutWorld::RecordList("requestedititem"));
    EXPECT_TRUE(ItemEditing);
    EXPECT_EQ(frmIndex().lstIndex.List(0), "1: Gold");
    Dispatch(testsupport::TryoutWorld::RecordList("requesteditsign"));
    EXPECT_EQ(frmIndex().lstIndex.List(0), "1: Welcome to the meadow");
    for (const char* request : {"requesteditnpc", "requesteditshop", "requesteditspell"})
        EXPECT_FALSE(testsupport::TryoutWorld::RecordList(request).empty()) << request;

    EditRecordNum = 1;
    // The record editors open modal: close each one as soon as it shows, so the loads go on.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* modal = dynamic_cast<pf::Form*>(QApplication::activeModalWidget()))
            pf::Unload(*modal);
    });
    closer.start(10);
    for (const char* choice : {"edititem", "editnpc", "editshop", "editspell", "editsign"})
        Dispatch(testsupport::TryoutWorld::RecordLoad(choice, 1));
    closer.stop();
    EXPECT_EQ(rt::Trim(Items(1).Name), "Gold");
    EXPECT_EQ(rt::Trim(Npcs(1).Name), "Meadow Wolf");
    EXPECT_EQ(rt::Trim(Spells(1).Name), "Spark");
    EXPECT_EQ(Signs(1).Num, 1);

    Dispatch(testsupport::TryoutWorld::MapList());
    EXPECT_TRUE(frmMapList().Visible());
    EXPECT_EQ(frmMapList().lstMaps.List(0), "1: Tryout Meadow");
    EXPECT_TRUE(boxes.Calls().empty());
}

// The Shop Editor shows the Meadow Trader with the offers and repairs its shop panel shows.
TEST(TryoutWorld, TheShopRecordHoldsTheOffersOfTheShopPanel) {
    Dispatch(testsupport::TryoutWorld::Definitions());
    // The editor shows the record the chooser picked: its Ok leaves the shop's row and flag so.
    EditRecordNum = 1;
    ShopEditing = true;
    testsupport::InModal(
        "frmShopEditor", [] { Dispatch(testsupport::TryoutWorld::RecordLoad("editshop", 1)); },
        [] {
            forms::frmShopEditor& editor = frmShopEditor();
            EXPECT_EQ(editor.txtName.Text(), "Meadow Trader");
            EXPECT_EQ(editor.chkFixesItems.Value(), 1);
            ASSERT_EQ(editor.lstTradeItem.ListCount(), ShopTradeSlots);
            for (long k = 1; k <= ShopTradeSlots; ++k) {
                const std::string line = editor.lstTradeItem.List(k - 1);
                if (testsupport::records::FindOffer(testsupport::records::kMeadowTrader, k))
                    EXPECT_EQ(line.rfind(std::to_string(k) + ": ", 0), 0u) << line;
                else
                    EXPECT_EQ(line, "Empty Trade Slot") << k;
            }
            editor.cmdCancel.PerformClick();
        });
    EXPECT_FALSE(ShopEditing) << "Cancel ends the editing";
    const Shop& shop = Shops(1);
    EXPECT_EQ(rt::Trim(shop.Name), "Meadow Trader");
    EXPECT_EQ(shop.FixesItems, 1);
    for (long k = 1; k <= ShopTradeSlots; ++k) {
        const testsupport::records::ShopOffer* offer =
            testsupport::records::FindOffer(testsupport::records::kMeadowTrader, k);
        const ShopTrade& trade = shop.TradeItem(k);
        EXPECT_EQ(trade.GiveItem, offer ? testsupport::TryoutWorld::kGoldItem : 0) << k;
        EXPECT_EQ(trade.GiveValue, offer ? offer->giveValue : 0) << k;
        EXPECT_EQ(trade.GetItem, offer ? offer->getItem : 0) << k;
        EXPECT_EQ(trade.GetValue, offer ? 1 : 0) << k;
    }
}

}  // namespace
